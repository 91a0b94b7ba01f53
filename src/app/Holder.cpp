/*
 * Builds the hidden holder window: three radio groups, three text boxes and the skin picture
 * labels, and reads or sets the interface language from its group. One table of member pointers
 * drives the skin pictures, so the constructor and loadSkinPictures fill the same labels from the
 * same resources. Adding a picture takes a table row and a member. Radio buttons group by parent,
 * which is why accent and screen options each sit in a frame of their own.
 */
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

// The skin pictures: where each is kept, its object name and its resource.
struct SkinPicture {
    // The Holder member that receives the label, so one loop can create and store every picture.
    QLabel* Holder::*label;
    const char* name;
    const char* resource;
};
constexpr SkinPicture skinPictures[] = {
    {&Holder::darkBackground, "darkBackground", ":/skin/dark_big_background.pgm"},
    {&Holder::greyPaper, "greyPaper", ":/skin/grey_big.pgm"},
    {&Holder::greyPanel, "greyPanel", ":/skin/grey_big_panel.pgm"},
    {&Holder::sandPanel, "sandPanel", ":/skin/sand_mid_panel.ppm"},
    {&Holder::buttonPicture, "buttonPicture", ":/skin/cmd_grey.pgm"},
    {&Holder::buttonPressedPicture, "buttonPressedPicture", ":/skin/cmd_grey_down.pgm"},
    {&Holder::buttonDisabledPicture, "buttonDisabledPicture", ":/skin/cmd_grey_disabled.pgm"},
};

// The parent passed here decides which exclusive group the button joins.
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

    // Qt's radio buttons are exclusive among siblings, so without this frame choosing British or
    // American would clear the language choice.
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

    for (const SkinPicture& skin : skinPictures) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(skin.name));
        // At construction the label's own pixel ratio is used and no zoom is given;
        // loadSkinPictures replaces these later.
        label->setPixmap(
            resourcePicture(QString::fromLatin1(skin.resource), label->devicePixelRatioF()));
        // Stores the new label in the field the row names.
        this->*skin.label = label;
    }
}

void Holder::loadSkinPictures(qreal devicePixelRatio, qreal zoom)
{
    for (const SkinPicture& skin : skinPictures)
        (this->*skin.label)
            ->setPixmap(
                resourcePicture(QString::fromLatin1(skin.resource), devicePixelRatio, zoom));
}

// Czech is checked first, then Slovak; anything else, English included, gives English.
Language Holder::language() const
{
    if (czechOption->isChecked())
        return Language::Czech;
    if (slovakOption->isChecked())
        return Language::Slovak;
    return Language::English;
}

// Checking one option clears the other two through the exclusive group, so nothing is unchecked by
// hand.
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
