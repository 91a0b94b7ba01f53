/*
 * Builds the frameless splash window: a fixed size set with px, a painted background picture, and
 * labels and a logo placed at twip rectangles. A single-shot precise timer starts at the end of
 * construction. On its one timeout the timer stops itself and then calls onTick, through which the
 * owner goes on. Painting fills white and then draws the background picture at the origin.
 */
#include "app/SplashWindow.h"

#include "ui/Captions.h"
#include "ui/ClickLabel.h"
#include "ui/Colours.h"
#include "ui/Credits.h"
#include "ui/OnScreen.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"

#include <QIcon>
#include <QPainter>
#include <QTimer>

namespace
{

// Each label gets a named font family and point size. Its alignment always includes the top, so
// text hangs from the label's upper edge.
QLabel* splashLabel(QWidget* parent, const char* name, QRect where, const char* family,
                    double points, bool bold, Qt::Alignment align)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(where);
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(align | Qt::AlignTop);
    return label;
}

} // namespace

SplashWindow::SplashWindow(std::function<void()> onTick, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_background(resourcePicture(QStringLiteral(":/splash/background.ppm"), devicePixelRatioF())),
      m_onTick(std::move(onTick))
{
    setObjectName(QStringLiteral("splash"));
    setFixedSize(px(4530), px(2175));
    setWindowIcon(QIcon(QStringLiteral(":/icons/splash.ico")));

    titleLabel = splashLabel(this, "titleLabel", twipsRect(1800, 120, 2655, 375), "Arial", 15.75,
                             true, Qt::AlignHCenter);
    titleLabel->setText(QStringLiteral("Korvanta"));
    setTextColour(titleLabel, rgb(0x404000));

    editionLabel = splashLabel(this, "editionLabel", twipsRect(2040, 480, 2295, 255), "Arial", 9.75,
                               false, Qt::AlignHCenter);
    makerLabel = splashLabel(this, "makerLabel", twipsRect(3120, 1880, 855, 255), "Small Fonts",
                             6.75, true, Qt::AlignLeft);
    makerLabel->setText(QString::fromUtf8(credits::maker));
    logoPicture = new ClickLabel(this);
    logoPicture->setObjectName(QStringLiteral("logoPicture"));
    logoPicture->setGeometry(twipsRect(2550, 1440, 1425, 660));
    logoPicture->setPicture(
        resourcePicture(QStringLiteral(":/splash/logo.png"), logoPicture->devicePixelRatioF()),
        false);
    yearsLabel = splashLabel(this, "yearsLabel", twipsRect(2040, 1200, 2295, 255), "Arial", 9.75,
                             true, Qt::AlignHCenter);
    yearsLabel->setText(QString::fromUtf8(credits::years));
    authorLabel = splashLabel(this, "authorLabel", twipsRect(2040, 840, 2295, 255), "Arial", 9.75,
                              true, Qt::AlignHCenter);
    authorLabel->setText(QString::fromUtf8(credits::author));

    // Topmost first, as the window's controls lie over one another.
    QWidget* topFirst[] = {authorLabel, yearsLabel,   logoPicture,
                           makerLabel,  editionLabel, titleLabel};
    // Raising from the end of the list back to its start leaves the first entry, the author label,
    // above all the others.
    for (auto it = std::rbegin(topFirst); it != std::rend(topFirst); ++it)
        (*it)->raise();

    tickTimer = new QTimer(this);
    tickTimer->setObjectName(QStringLiteral("tickTimer"));
    tickTimer->setInterval(1000);
    tickTimer->setSingleShot(true);
    tickTimer->setTimerType(Qt::PreciseTimer); // a coarse timer may end the splash 5% early or late
    connect(tickTimer, &QTimer::timeout, this, [this] {
        tickTimer->stop();
        // An empty callback makes the tick only stop the timer.
        if (m_onTick)
            m_onTick();
    });

    // The load.
    editionLabel->setText(QString::fromUtf8(credits::edition));
    // The one-second wait counts from here, at the end of construction, not from when the owner
    // shows the window.
    tickTimer->start();

    centreOnScreen(this);
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // White first, so whatever the background picture does not cover is not left unpainted.
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(0, 0, m_background);
}
