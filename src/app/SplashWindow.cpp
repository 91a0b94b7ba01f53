#include "app/SplashWindow.h"

#include "ui/Colors.h"
#include "ui/Credits.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace
{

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
      m_background(resourcePicture(QStringLiteral(":/splash/background.png"), devicePixelRatioF())),
      m_onTick(std::move(onTick))
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(px(4530), px(2175));
    setWindowIcon(QIcon(QStringLiteral(":/icons/splash.ico")));

    Label2 = splashLabel(this, "Label2", twipsRect(1800, 120, 2655, 375), "Arial", 15.75, true,
                         Qt::AlignHCenter);
    Label2->setText(QStringLiteral("Korvanta"));
    setTextColor(Label2, vbColor(0x4040));

    Label3[0] = splashLabel(this, "Label3(0)", twipsRect(2040, 480, 2295, 255), "Arial", 9.75,
                            false, Qt::AlignHCenter);
    Label8_1 = splashLabel(this, "Label8(1)", twipsRect(3120, 1880, 855, 255), "Small Fonts", 6.75,
                           true, Qt::AlignLeft);
    Label8_1->setText(QString::fromUtf8(credits::maker));
    Image2 = new ClickLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(twipsRect(2550, 1440, 1425, 660));
    Image2->setPicture(
        resourcePicture(QStringLiteral(":/splash/logo.png"), Image2->devicePixelRatioF()), false);
    Label3[1] = splashLabel(this, "Label3(1)", twipsRect(2040, 1200, 2295, 255), "Arial", 9.75,
                            true, Qt::AlignHCenter);
    Label3[1]->setText(QString::fromUtf8(credits::years));
    Label3[2] = splashLabel(this, "Label3(2)", twipsRect(2040, 840, 2295, 255), "Arial", 9.75, true,
                            Qt::AlignHCenter);
    Label3[2]->setText(QString::fromUtf8(credits::author));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(3960, 2280, 615, 285));
    Text1->hide();

    // Topmost first, as the window's controls lie over one another.
    QWidget* topFirst[] = {Text1, Label3[2], Label3[1], Image2, Label8_1, Label3[0], Label2};
    for (auto it = std::rbegin(topFirst); it != std::rend(topFirst); ++it)
        (*it)->raise();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer); // a coarse timer may end the splash 5% early or late
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        if (m_onTick)
            m_onTick();
    });

    // The load.
    m_version = QString::fromLatin1(credits::version);
    Label3[0]->setText(QString::fromUtf8(credits::edition));
    Text1->clear();
    Timer1->start();

    centreOnScreen(this);
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(0, 0, m_background);
}
