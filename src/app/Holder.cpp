#include "app/Holder.h"

#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace
{

QLabel* picture(QWidget* parent, const char* name, const char* resource)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(resourcePicture(QString::fromLatin1(resource), label->devicePixelRatioF()));
    return label;
}

QRadioButton* option(QWidget* parent, const char* name, const char* caption, bool selected)
{
    auto* button = new QRadioButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setChecked(selected);
    return button;
}

QLineEdit* textBox(QWidget* parent, const char* name, const char* text)
{
    auto* box = new QLineEdit(QString::fromLatin1(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Options in a borderless frame of their own form a group apart from the others.
QFrame* optionFrame(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

} // namespace

Holder::Holder(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmControl"));
    setFixedSize(px(12045), px(10230));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setWindowIcon(QIcon(QStringLiteral(":/icons/korvanta.ico")));

    // The design state selects English; start-up switches to Czech.
    optCze = option(this, "optCze", "Czech", false);
    optEng = option(this, "optEng", "English", true);
    optSk = option(this, "optSk", "Slovakian", false);

    QFrame* accent = optionFrame(this);
    optBr = option(accent, "optBr", "British", true);
    optAm = option(accent, "optAm", "American", false);

    QFrame* screen = optionFrame(this);
    optWin = option(screen, "optWin", "Windowed", false);
    optFull = option(screen, "optFull", "Full Screen", true);

    txtVersion = textBox(this, "txtVersion", "Text3");
    Text1 = textBox(this, "Text1", "");
    Text2 = textBox(this, "Text2", "");
    Text1->hide();
    Text2->hide();

    picDarkBig = picture(this, "picDarkBig", ":/skin/dark_big_background.pgm");
    picGreyBig = picture(this, "picGreyBig", ":/skin/grey_big.pgm");
    picGreyBigPanel = picture(this, "picGreyBigPanel", ":/skin/grey_big_panel.pgm");
    PicSandMid = picture(this, "PicSandMid", ":/skin/sand_mid_panel.ppm");
    picCmdGrey = picture(this, "picCmdGrey", ":/skin/cmd_grey.png");
    picCmdGreyDown = picture(this, "picCmdGreyDown", ":/skin/cmd_grey_down.png");
    picCmdGreyDisabled = picture(this, "picCmdGreyDisabled", ":/skin/cmd_grey_disabled.png");
}

Language Holder::language() const
{
    if (optCze->isChecked())
        return Language::Czech;
    if (optSk->isChecked())
        return Language::Slovak;
    return Language::English;
}

void Holder::select(Language language)
{
    switch (language) {
    case Language::Czech:
        optCze->setChecked(true);
        break;
    case Language::English:
        optEng->setChecked(true);
        break;
    case Language::Slovak:
        optSk->setChecked(true);
        break;
    }
}
