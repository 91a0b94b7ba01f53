#pragma once

// splash: shows for one tick of its timer while the program starts.

#include <QWidget>
#include <array>
#include <functional>

class ClickLabel;
class QLabel;
class QLineEdit;
class QTimer;

class SplashWindow : public QWidget
{
public:
    // The load: edition label, empty text box, timer enabled. `onTick` runs at
    // the timer's one tick, after the timer has disabled itself.
    explicit SplashWindow(std::function<void()> onTick, QWidget* parent = nullptr);

    QString version() const { return m_version; }

    QLineEdit* hiddenBox;
    QTimer* tickTimer;
    QLabel* editionLabel;
    QLabel* yearsLabel;
    QLabel* authorLabel;
    ClickLabel* logoPicture;
    QLabel* makerLabel;
    QLabel* titleLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_version;
    QPixmap m_background;
    std::function<void()> m_onTick;
};
