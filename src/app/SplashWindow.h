#pragma once

// frmSplash: shows for one tick of its timer while the program starts.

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

    QLineEdit* Text1;
    QTimer* Timer1;
    std::array<QLabel*, 3> Label3{};
    ClickLabel* Image2;
    QLabel* Label8_1;
    QLabel* Label2;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_version;
    QPixmap m_background;
    std::function<void()> m_onTick;
};
