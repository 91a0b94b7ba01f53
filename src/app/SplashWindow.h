#pragma once

// splash: shows for one tick of its timer while the program starts.

#include <QWidget>
#include <array>
#include <functional>

class ClickLabel;
class QLabel;
class QTimer;

class SplashWindow : public QWidget
{
public:
    // The load: edition label, timer enabled. `onTick` runs at the timer's one
    // tick, after the timer has disabled itself.
    explicit SplashWindow(std::function<void()> onTick, QWidget* parent = nullptr);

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
    QPixmap m_background;
    std::function<void()> m_onTick;
};
