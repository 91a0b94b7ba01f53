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
    setObjectName(QStringLiteral("holder"));
    setFixedSize(px(12045), px(10230));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setWindowIcon(QIcon(QStringLiteral(":/icons/korvanta.ico")));

    // The design state selects English; start-up switches to Czech.
    czechOption = option(this, "czechOption", "Czech", false);
    englishOption = option(this, "englishOption", "English", true);
    slovakOption = option(this, "slovakOption", "Slovakian", false);

    QFrame* accent = optionFrame(this);
    britishOption = option(accent, "britishOption", "British", true);
    americanOption = option(accent, "americanOption", "American", false);

    QFrame* screen = optionFrame(this);
    windowedOption = option(screen, "windowedOption", "Windowed", false);
    fullScreenOption = option(screen, "fullScreenOption", "Full Screen", true);

    versionBox = textBox(this, "versionBox", "Text3");
    programNameBox = textBox(this, "programNameBox", "");
    emptiedBox = textBox(this, "emptiedBox", "");
    programNameBox->hide();
    emptiedBox->hide();

    darkBackground = picture(this, "darkBackground", ":/skin/dark_big_background.pgm");
    greyPaper = picture(this, "greyPaper", ":/skin/grey_big.pgm");
    greyPanel = picture(this, "greyPanel", ":/skin/grey_big_panel.pgm");
    sandPanel = picture(this, "sandPanel", ":/skin/sand_mid_panel.ppm");
    buttonPicture = picture(this, "buttonPicture", ":/skin/cmd_grey.pgm");
    buttonPressedPicture = picture(this, "buttonPressedPicture", ":/skin/cmd_grey_down.pgm");
    buttonDisabledPicture = picture(this, "buttonDisabledPicture", ":/skin/cmd_grey_disabled.pgm");
}

Language Holder::language() const
{
    if (czechOption->isChecked())
        return Language::Czech;
    if (slovakOption->isChecked())
        return Language::Slovak;
    return Language::English;
}

void Holder::select(Language language)
{
    switch (language) {
    case Language::Czech:
        czechOption->setChecked(true);
        break;
    case Language::English:
        englishOption->setChecked(true);
        break;
    case Language::Slovak:
        slovakOption->setChecked(true);
        break;
    }
}
