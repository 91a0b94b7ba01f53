#include "ui/Layout.h"

#include "ui/Captions.h"
#include "ui/ClickLabel.h"
#include "ui/Colours.h"
#include "ui/Credits.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/HandPointer.h"
#include "ui/LetterTile.h"
#include "ui/RectShape.h"
#include "ui/SpokenNotice.h"
#include "ui/Texts.h"
#include "ui/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace
{

QFont makeFont(const char* family, double points, bool bold, bool underline = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void setBack(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    setColour(widget, QPalette::Window, colour);
    setColour(widget, QPalette::Button, colour);
}

template <typename W> W* place(W* widget, const char* name, QRect twips)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(twips);
    return widget;
}

ClickLabel* label(QWidget* parent, const char* name, QRect where, const QFont& font,
                  Qt::Alignment align = Qt::AlignLeft)
{
    auto* l = place(new ClickLabel(parent), name, where);
    l->setFont(font);
    l->setAlignment(align | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}

ClickLabel* picture(QWidget* parent, const char* name, QRect where, const char* resource = nullptr,
                    bool stretched = false)
{
    auto* p = place(new ClickLabel(parent), name, where);
    if (resource)
        p->setResourcePicture(QString::fromLatin1(resource), stretched);
    return p;
}

// A picture that acts when pressed, shown at natural size.
FlatButton* pictureButton(QWidget* parent, const char* name, QRect where,
                          const char* resource = nullptr)
{
    auto* p = place(new FlatButton(parent), name, where);
    if (resource)
        p->setResourcePicture(QString::fromLatin1(resource));
    return p;
}

GraphicalButton* button(QWidget* parent, const char* name, const char* caption, QRect where,
                        const QFont& font, const QColor& back)
{
    auto* b = place(new GraphicalButton(QString::fromUtf8(caption), parent), name, where);
    b->setFont(font);
    b->setBackColour(back);
    return b;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption, QRect where,
                    bool checked, double points = 9.75)
{
    auto* box = place(new QCheckBox(QString::fromUtf8(caption), parent), name, where);
    box->setFont(makeFont("Georgia", points, true));
    setBack(box, rgb(0xE0E0E0));
    box->setChecked(checked);
    box->setCursor(handCursor());
    return box;
}

// Within a container the first control lies on top; buttons and boxes always
// lie above labels and pictures, which the order of each list respects.
void stackTopFirst(const std::vector<QWidget*>& topFirst)
{
    for (auto it = std::rbegin(topFirst); it != std::rend(topFirst); ++it)
        (*it)->raise();
}

// The controls that the window does not show when it opens.
void hideAtStart(std::initializer_list<QWidget*> hidden)
{
    for (QWidget* widget : hidden)
        widget->hide();
}

void buildWindowControls(QWidget* window, Controls& c)
{
    const QColor lightGrey = rgb(0xE0E0E0);

    c.exitButton = button(window, "exitButton", "Exit", twipsRect(9960, 1095, 510, 300),
                          makeFont("Arial", 9.75, true), lightGrey);

    c.menuFrame = place(new QFrame(window), "menuFrame", twipsRect(1320, 1320, 8895, 5895));
    c.menuFrame->setFrameShape(QFrame::NoFrame);
    setBack(c.menuFrame, rgb(0xC0C0C0));

    c.practiceFrame = place(new QFrame(window), "practiceFrame", twipsRect(1320, 1320, 8895, 5895));
    c.practiceFrame->setFrameShape(QFrame::NoFrame);
    setBack(c.practiceFrame, systemColour(SystemColour::ScrollBars));

    c.editionLabel = label(window, "editionLabel", twipsRect(8880, 240, 3015, 375),
                           makeFont("Georgia", 15.75, true), Qt::AlignHCenter);
    c.editionLabel->setText(credits::editionLabel.in(Language::English));
    setTextColour(c.editionLabel, rgb(0x404040));

    c.titleLabel = label(window, "titleLabel", twipsRect(1080, 240, 9375, 1215),
                         makeFont("Georgia", 48, true), Qt::AlignHCenter);
    c.titleLabel->setText(QStringLiteral("Korvanta"));

    c.panelPicture = picture(window, "panelPicture", twipsRect(1080, 1080, 9375, 6375));

    c.makerLabel = label(window, "makerLabel", twipsRect(10440, 7920, 1095, 255),
                         makeFont("Small Fonts", 6.75, true));
    c.makerLabel->setText(QString::fromUtf8(credits::makerAndYear));
    c.makerLabel->setWordWrap(false);

    // The hot spot that acts is named as the button it stands for; the mouse
    // alone reaches it, as the Exit button is there for the keyboard.
    c.exitHotSpot = pictureButton(window, "exitHotSpot", twipsRect(11520, 75, 300, 285));
    c.exitHotSpot->setFocusPolicy(Qt::NoFocus);
    c.exitHotSpot->setCursor(handCursor());
    c.exitHotSpot->setAccessibleName(QStringLiteral("Exit"));
    c.idleHotSpot = picture(window, "idleHotSpot", twipsRect(11190, 75, 300, 285));
    c.idleHotSpot->setCursor(handCursor());

    c.gradeLabel = label(window, "gradeLabel", twipsRect(10440, 1800, 1335, 1095),
                         makeFont("Times New Roman", 48, true), Qt::AlignHCenter);
    setTextColour(c.gradeLabel, lightGrey);

    // The caption of the grade area starts where the grey panel ends, left of
    // its design place (10560), where "Your grade:" ran past the window's edge.
    c.gradeCaption = label(window, "gradeCaption", twipsRect(10455, 1560, 1365, 375),
                           makeFont("Arial", 12, true));
    c.gradeCaption->setText(QStringLiteral("Your grade:"));
    setTextColour(c.gradeCaption, lightGrey);

    c.logoPicture =
        picture(window, "logoPicture", twipsRect(10080, 7440, 1530, 855), ":/main/logo.png");
    c.windowBackground = picture(window, "windowBackground", twipsRect(0, -60, 11895, 8445));

    // A small loudspeaker that replays like the large one but is never shown.
    c.smallLoudspeaker = picture(window, "smallLoudspeaker", twipsRect(9360, 2040, 360, 405),
                                 ":/main/speaker_small.png", true);
    c.smallLoudspeaker->setCursor(handCursor());
    c.smallLoudspeaker->hide();

    stackTopFirst({c.exitButton, c.menuFrame, c.practiceFrame, c.editionLabel, c.titleLabel,
                   c.panelPicture, c.makerLabel, c.exitHotSpot, c.idleHotSpot, c.gradeLabel,
                   c.gradeCaption, c.logoPicture, c.smallLoudspeaker, c.windowBackground});
}

void buildMenu(QFrame* menu, Controls& c, const std::vector<ModeButton>& modes)
{
    const QFont modeFont = makeFont("Georgia", 15.75, true);
    const QColor modeBack = systemColour(SystemColour::InactiveBorder);
    const QFont creditFont = makeFont("Georgia", 8.25, false);

    // The panel is 600 twips taller than first drawn, so that all four mode
    // buttons stand in it at one left edge and one pitch; the check boxes and
    // the credits below it move down by the same 600.
    c.numbersBox =
        checkBox(menu, "numbersBox", "Numbers (0-9)", twipsRect(4440, 3360, 2775, 450), false);
    c.lettersBox = checkBox(menu, "lettersBox", "Letters", twipsRect(1800, 3360, 2655, 450), true);

    // The mode buttons stand in the panel at one left edge, a row apart; a
    // panel of more than four rows keeps its height and brings them closer.
    const int rows = std::max(4, static_cast<int>(modes.size()));
    const int pitch = std::min(600, 1800 / (rows - 1));
    int row = 0;
    for (const ModeButton& mode : modes) {
        GraphicalButton* start =
            button(menu, mode.name, mode.designCaption,
                   twipsRect(2520, 720 + pitch * row++, 3975, 435), modeFont, modeBack);
        start->setCursor(handCursor());
        c.modeButtons.push_back(start);
    }
    // In a group of buttons, Up and Down move the focus to the button above
    // or below; the group checks none of them.
    auto* modeGroup = new QButtonGroup(menu);
    modeGroup->setExclusive(false);
    for (GraphicalButton* start : c.modeButtons)
        modeGroup->addButton(start);

    // The way to the options that narrow the set and choose the voice: at the
    // end of the row of check boxes, clear of the panel.
    c.optionsButton = button(menu, "optionsButton", "Options…", twipsRect(7335, 3360, 1335, 450),
                             makeFont("Georgia", 9.75, true), rgb(0xE0E0E0));
    c.optionsButton->setCursor(handCursor());
    c.optionsButton->setAccessibleName(speakable(c.optionsButton->text()));
    // The way to the learner's letters stands just above it, right of the
    // panel, where the menu had nothing; wider than Options, so that "Moje
    // písmena" fits.
    c.myLettersButton =
        button(menu, "myLettersButton", "My letters", twipsRect(7260, 2790, 1575, 450),
               makeFont("Georgia", 9.75, true), rgb(0xE0E0E0));
    c.myLettersButton->setCursor(handCursor());
    c.myLettersButton->setAccessibleName(speakable(c.myLettersButton->text()));
    c.myLettersButton->setToolTip(texts::myLettersTip.in(Language::English));

    c.englishFlag =
        pictureButton(menu, "englishFlag", twipsRect(6240, 120, 240, 150), ":/main/flag_en.png");
    c.slovakFlag =
        pictureButton(menu, "slovakFlag", twipsRect(6960, 120, 225, 150), ":/main/flag_sk.png");
    c.czechFlag =
        pictureButton(menu, "czechFlag", twipsRect(6600, 120, 225, 150), ":/main/flag_cz.png");
    // Each flag names its language in that language, whatever the interface
    // speaks at the moment: the learner who needs it can read it.
    for (auto [flag, name] :
         {std::pair{c.englishFlag, "English"}, std::pair{c.czechFlag, "Čeština"},
          std::pair{c.slovakFlag, "Slovenčina"}}) {
        flag->setAccessibleName(QString::fromUtf8(name));
        flag->setToolTip(QString::fromUtf8(name));
    }

    // Under the check boxes: what a narrowed set holds, shown only then. It is
    // wider than the panel, since an own selection may name all 36 characters.
    c.practisingLine = label(menu, "practisingLine", twipsRect(240, 3840, 8415, 255),
                             makeFont("Georgia", 8.25, true), Qt::AlignHCenter);
    c.practisingLine->setWordWrap(false);
    // In the line's place, with room for a second line: what to do when a
    // mode button found nothing to practise. It stands for the line while
    // shown, in the dark red of the practice screen's notice.
    c.nothingToPractiseNotice =
        label(menu, "nothingToPractiseNotice", twipsRect(240, 3840, 8415, 480),
              makeFont("Arial", 9.75, true), Qt::AlignHCenter);
    c.nothingToPractiseNotice->setText(texts::nothingToPractise.in(Language::English));
    setTextColour(c.nothingToPractiseNotice, rgb(0x800000));
    // The practice screen's spoken notice is hidden with its frame under the
    // menu, so the menu has one of its own.
    c.menuSpokenNotice = place(new SpokenNotice(menu), "menuSpokenNotice", twipsRect(0, 0, 15, 15));
    c.menuSpokenNotice->lower();

    // The credits span the panel above them, about the same centre as their
    // design places (2160, 4695 wide), so that the recordings' credit, which
    // names both voices, stays on one line. They stand 240 twips lower than
    // the line above would need, to leave the notice its second line.
    c.webLink = place(new LinkButton(menu), "webLink", twipsRect(1800, 5520, 5415, 255));
    c.webLink->setFont(makeFont("Georgia", 8.25, false, true));
    c.webLink->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c.webLink->setText(QString::fromUtf8(credits::webHost));
    setTextColour(c.webLink, rgb(0x0000FF));
    c.noticeCredit =
        label(menu, "noticeCredit", twipsRect(1800, 5160, 5415, 255), creditFont, Qt::AlignHCenter);
    c.noticeCredit->setText(credits::notice.in(Language::English));
    c.recordingsCredit = label(menu, "recordingsCredit", twipsRect(1800, 4800, 5415, 255),
                               creditFont, Qt::AlignHCenter);
    c.recordingsCredit->setText(credits::recordings.in(Language::English));
    c.programmingCredit = label(menu, "programmingCredit", twipsRect(1800, 4440, 5415, 255),
                                creditFont, Qt::AlignHCenter);
    c.programmingCredit->setText(credits::programming.in(Language::English));

    c.panelOutline = place(new RectShape(menu), "panelOutline", twipsRect(1800, 480, 5415, 2775));
    c.modePanel = picture(menu, "modePanel", twipsRect(1800, 480, 5415, 2775));
    c.menuBackground = picture(menu, "menuBackground", twipsRect(0, 0, 12780, 8745));

    std::vector<QWidget*> topFirst{c.numbersBox, c.lettersBox};
    topFirst.insert(topFirst.end(), c.modeButtons.begin(), c.modeButtons.end());
    topFirst.insert(topFirst.end(),
                    {c.optionsButton, c.myLettersButton, c.englishFlag, c.slovakFlag, c.czechFlag,
                     c.practisingLine, c.nothingToPractiseNotice, c.webLink, c.noticeCredit,
                     c.recordingsCredit, c.programmingCredit, c.panelOutline, c.modePanel,
                     c.menuBackground});
    stackTopFirst(topFirst);
    hideAtStart({c.practisingLine, c.nothingToPractiseNotice, c.menuSpokenNotice});
}

void buildPractice(QFrame* practice, Controls& c)
{
    const QColor lightGrey = rgb(0xE0E0E0);
    const QFont promptFont = makeFont("Arial", 14.25, true);

    c.okButton = button(practice, "okButton", "OK", twipsRect(6960, 3600, 735, 495),
                        makeFont("Arial", 13.5, true), lightGrey);
    c.okButton->setCursor(handCursor());

    c.answerBox = place(new QLineEdit(practice), "answerBox", twipsRect(1320, 3600, 5655, 525));
    c.answerBox->setFont(makeFont("MS Sans Serif", 17.25, false));
    setColour(c.answerBox, QPalette::Base, rgb(0xFFFFC0));
    setColour(c.answerBox, QPalette::Text, rgb(0x808000));
    c.answerBox->setAccessibleName(texts::answerBox.in(Language::English));

    // The Right and Wrong buttons show their plain back colours, without skin pictures.
    c.correctButton = button(practice, "correctButton", "Right", twipsRect(3360, 4560, 1095, 315),
                             makeFont("Arial", 9.75, true), rgb(0x80FF80));
    c.wrongButton = button(practice, "wrongButton", "Wrong", twipsRect(4680, 4560, 1095, 315),
                           makeFont("Arial", 9.75, true), rgb(0xFF8080));
    c.correctButton->setCursor(handCursor());
    c.wrongButton->setCursor(handCursor());

    c.repeatButton = button(practice, "repeatButton", "Repeat", twipsRect(3840, 3120, 1215, 255),
                            makeFont("MS Sans Serif", 8.25, true), QColor());
    c.nextButton = button(practice, "nextButton", "NEXT >>", twipsRect(6840, 5040, 1815, 495),
                          makeFont("Arial", 13.5, true), lightGrey);
    c.nextButton->setCursor(handCursor());

    const QFont plain = QFont();
    c.spelledPositionLabel =
        label(practice, "spelledPositionLabel", twipsRect(1080, 4320, 255, 255), plain);
    c.spelledPositionLabel->setText(QStringLiteral("0"));
    c.groupLabel = label(practice, "groupLabel", twipsRect(120, 4080, 1215, 255), plain);
    c.groupsPrompt = label(practice, "groupsPrompt", twipsRect(120, 1920, 8655, 495), promptFont,
                           Qt::AlignHCenter);
    c.largeLetter = label(practice, "largeLetter", twipsRect(3360, 3000, 2415, 2535),
                          makeFont("Georgia", 99.75, true), Qt::AlignHCenter);
    setTextColour(c.largeLetter, rgb(0x004000));
    c.largeLetter->setWordWrap(false);
    c.largeLetter->setCursor(handCursor());
    // Reading's verdict buttons stand below the large letter, whose lower part
    // they would otherwise cover (E would read as F).
    for (GraphicalButton* verdict : {c.correctButton, c.wrongButton})
        verdict->move(verdict->x(), readingButtonsTop(c.largeLetter));
    c.checkPrompt = label(practice, "checkPrompt", twipsRect(600, 2160, 7695, 495), promptFont,
                          Qt::AlignHCenter);
    c.checkPrompt->setText(QStringLiteral("Check your answers and press NEXT>>"));
    c.prompt =
        label(practice, "prompt", twipsRect(600, 2040, 7695, 495), promptFont, Qt::AlignHCenter);
    c.prompt->setText(QStringLiteral("Listen to the sound and press the right key"));
    c.loudspeaker = pictureButton(practice, "loudspeaker", twipsRect(4080, 2400, 750, 615),
                                  ":/main/listen.png");
    c.loudspeaker->setCursor(handCursor());
    c.loudspeaker->setToolTip(texts::replayTip(Language::English));
    c.loudspeaker->setAccessibleName(texts::playAgain.in(Language::English));

    // The answer-slot row: 0..10 large answers, 11..21 the corrections beneath.
    // A slot is wider than the row's pitch, so that a W fits whole, and the
    // corrections start where the answers end, clear of a Q's tail and of
    // the "_" of a position left empty.
    const QFont answerFont = makeFont("Georgia", 36, true);
    const QFont correctionFont = makeFont("Georgia", 12, true);
    for (int k = 0; k < kSlotCount; ++k) {
        const QByteArray name = "answerSlots(" + QByteArray::number(k) + ")";
        const bool answer = k < kAnswerSlots;
        const int column = answer ? k : k - kAnswerSlots;
        const QRect where = answer ? twipsRect(480 + 720 * column, 240, 900, 855)
                                   : twipsRect(480 + 720 * column, 1095, 900, 375);
        ClickLabel* slot = label(practice, name.constData(), where,
                                 answer ? answerFont : correctionFont, Qt::AlignHCenter);
        slot->setWordWrap(false);
        if (!answer)
            setTextColour(slot, rgb(0x800000));
        c.answerSlots[k] = slot;
    }
    c.practiceBackground = picture(practice, "practiceBackground", twipsRect(0, 0, 12780, 6465));

    // Between the slot row and the prompts, where it covers nothing: shown
    // only while the plays reach no sound device.
    c.noSoundNotice = label(practice, "noSoundNotice", twipsRect(120, 1470, 8655, 450),
                            makeFont("Arial", 9.75, true), Qt::AlignHCenter);
    setTextColour(c.noSoundNotice, rgb(0x800000));

    QWidget* slotsTopFirst[kSlotCount];
    for (int k = 0; k < kSlotCount; ++k)
        slotsTopFirst[k] = c.answerSlots[kSlotCount - 1 - k];
    stackTopFirst({c.okButton, c.answerBox, c.correctButton, c.wrongButton, c.repeatButton,
                   c.nextButton, c.spelledPositionLabel, c.groupLabel, c.groupsPrompt,
                   c.largeLetter, c.checkPrompt, c.prompt, c.noSoundNotice, c.loudspeaker});
    for (QWidget* slot : slotsTopFirst)
        slot->stackUnder(c.loudspeaker);
    // Each slot goes under the previous one so answerSlots(21) ends on top of the row.
    for (int k = 1; k < kSlotCount; ++k)
        slotsTopFirst[k]->stackUnder(slotsTopFirst[k - 1]);
    c.practiceBackground->lower();

    // Beneath the background, where nobody sees it; shown by what it says.
    c.spokenNotice = place(new SpokenNotice(practice), "spokenNotice", twipsRect(0, 0, 15, 15));
    c.spokenNotice->lower();

    hideAtStart({c.answerBox, c.correctButton, c.wrongButton, c.repeatButton, c.nextButton,
                 c.spelledPositionLabel, c.groupLabel, c.groupsPrompt, c.largeLetter, c.checkPrompt,
                 c.loudspeaker, c.noSoundNotice, c.spokenNotice});
    for (ClickLabel* slot : c.answerSlots)
        slot->hide();
}

void buildOptions(QDialog* window, Controls& c)
{
    const QFont captionFont = makeFont("Georgia", 8.25, true);
    const QColor lightGrey = rgb(0xE0E0E0);

    // The problem groups, indented under the box that turns them on.
    c.problemLettersBox = checkBox(window, "problemLettersBox", "Practise only problematic letters",
                                   twipsRect(240, 240, 5175, 330), false, 8.25);
    c.aeiGroupBox =
        checkBox(window, "aeiGroupBox", "A - E - I", twipsRect(600, 600, 2175, 300), true, 8.25);
    c.ghjGroupBox =
        checkBox(window, "ghjGroupBox", "G - H - J", twipsRect(600, 930, 2175, 300), true, 8.25);
    c.csGroupBox =
        checkBox(window, "csGroupBox", "C - S", twipsRect(600, 1260, 2175, 300), true, 8.25);
    c.yvwuqGroupBox = checkBox(window, "yvwuqGroupBox", "Y - V - W - U - Q",
                               twipsRect(600, 1590, 2175, 300), true, 8.25);
    // A screen reader spells the letters of a group instead of reading dashes.
    c.aeiGroupBox->setAccessibleName(QStringLiteral("A, E, I"));
    c.ghjGroupBox->setAccessibleName(QStringLiteral("G, H, J"));
    c.csGroupBox->setAccessibleName(QStringLiteral("C, S"));
    c.yvwuqGroupBox->setAccessibleName(QStringLiteral("Y, V, W, U, Q"));

    // The learner's own letters.
    c.practiseSelectedBox =
        checkBox(window, "practiseSelectedBox",
                 "Practise selected: ", twipsRect(240, 2040, 2535, 330), false, 8.25);
    c.ownLettersBox =
        place(new QLineEdit(window), "ownLettersBox", twipsRect(2880, 2040, 2535, 330));
    c.ownLettersBox->setToolTip(QStringLiteral("Enter the letters and numbers to practise"));
    c.practiseSelectedBox->setToolTip(c.ownLettersBox->toolTip());
    setColour(c.ownLettersBox, QPalette::Base, selectionBoxBackground(false));

    // The voice of the recordings, under a heading with a back colour of its
    // own: a plain label, not the transparent kind of the main window.
    c.voiceHeading = place(new QLabel(QStringLiteral("Voice"), window), "voiceHeading",
                           twipsRect(240, 2640, 5175, 255));
    c.voiceHeading->setFont(captionFont);
    setBack(c.voiceHeading, lightGrey);
    auto voice = [&](const char* name, const char* caption, int top, bool selected) {
        auto* option = place(new QRadioButton(QString::fromLatin1(caption), window), name,
                             twipsRect(600, top, 4815, 300));
        option->setFont(captionFont);
        setBack(option, lightGrey);
        option->setChecked(selected);
        return option;
    };
    c.randomVoiceOption = voice("randomVoiceOption", "Random male/female voice", 2940, true);
    c.maleVoiceOption = voice("maleVoiceOption", "male", 3270, false);
    c.femaleVoiceOption = voice("femaleVoiceOption", "female", 3600, false);

    c.closeButton = button(window, "closeButton", "Close", twipsRect(4095, 4200, 1320, 390),
                           captionFont, lightGrey);
    c.closeButton->setCursor(handCursor());

    // Screen readers name each control by its caption; the own selection box
    // by the caption of the box that turns it on.
    const std::initializer_list<QAbstractButton*> captioned = {
        c.problemLettersBox, c.practiseSelectedBox, c.randomVoiceOption,
        c.maleVoiceOption,   c.femaleVoiceOption,   c.closeButton};
    for (QAbstractButton* control : captioned)
        control->setAccessibleName(speakable(control->text()));
    c.ownLettersBox->setAccessibleName(speakable(c.practiseSelectedBox->text()));
    c.voiceHeading->setAccessibleName(c.voiceHeading->text());

    hideAtStart({c.aeiGroupBox, c.ghjGroupBox, c.csGroupBox, c.yvwuqGroupBox});
    QWidget* tabOrder[] = {c.problemLettersBox, c.aeiGroupBox,       c.ghjGroupBox,
                           c.csGroupBox,        c.yvwuqGroupBox,     c.practiseSelectedBox,
                           c.ownLettersBox,     c.randomVoiceOption, c.maleVoiceOption,
                           c.femaleVoiceOption, c.closeButton};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// The My letters window, in twips: one column a box across the top, the
// confusions beneath, the buttons at the foot.
constexpr int kLettersMargin = 270;
constexpr int kColumnWidth = 1740;
constexpr int kColumnPitch = 1800;
constexpr int kColumnsTop = 840;
constexpr int kColumnHeight = 3840;
constexpr int kTileSize = 390;
constexpr int kTilePitch = 420;
constexpr int kTileInset = 45;

int columnLeft(int box)
{
    return kLettersMargin + kColumnPitch * box;
}

void buildMyLetters(QDialog* window, MyLettersControls& c)
{
    const QFont headingFont = makeFont("Georgia", 9.75, true);
    const QFont captionFont = makeFont("Georgia", 8.25, true);
    const QColor lightGrey = rgb(0xE0E0E0);

    c.boxesHeading =
        place(new QLabel(window), "boxesHeading", twipsRect(kLettersMargin, 150, 10740, 330));
    c.boxesHeading->setFont(headingFont);

    for (int box = engine::kFirstBox; box <= engine::kLastBox; ++box) {
        const QByteArray heading = "boxHeadings(" + QByteArray::number(box) + ")";
        QLabel* label = place(new QLabel(window), heading.constData(),
                              twipsRect(columnLeft(box), 540, kColumnWidth, 300));
        label->setFont(captionFont);
        label->setAlignment(Qt::AlignCenter);
        setBack(label, boxColour(box));
        c.boxHeadings[box] = label;

        const QByteArray column = "boxColumns(" + QByteArray::number(box) + ")";
        QFrame* frame = place(new QFrame(window), column.constData(),
                              twipsRect(columnLeft(box), kColumnsTop, kColumnWidth, kColumnHeight));
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Plain);
        setBack(frame, boxColour(box).lighter(118));
        c.boxColumns[box] = frame;
    }

    const QFont tileFont = makeFont("Georgia", 12, true);
    for (std::size_t i = 0; i < c.tiles.size(); ++i) {
        const QByteArray name = "tiles(" + QByteArray::number(qulonglong(i)) + ")";
        auto* tile = new LetterTile(window);
        tile->setObjectName(QString::fromLatin1(name));
        tile->setFont(tileFont);
        tile->hide();
        c.tiles[i] = tile;
    }

    c.noPracticeNote =
        place(new QLabel(window), "noPracticeNote", twipsRect(kLettersMargin, 540, 10740, 4140));
    c.noPracticeNote->setFont(makeFont("Arial", 12, true));
    c.noPracticeNote->setAlignment(Qt::AlignCenter);
    c.noPracticeNote->setWordWrap(true);
    c.noPracticeNote->hide();

    c.confusionsHeading =
        place(new QLabel(window), "confusionsHeading", twipsRect(kLettersMargin, 4800, 10740, 300));
    c.confusionsHeading->setFont(headingFont);
    c.confusionsList = place(new QListWidget(window), "confusionsList",
                             twipsRect(kLettersMargin, 5130, 10740, 1500));
    c.confusionsList->setFont(headingFont);
    c.confusionsList->setSelectionMode(QAbstractItemView::NoSelection);
    setColour(c.confusionsList, QPalette::Base, lightGrey);

    c.practiseTheseButton =
        button(window, "practiseTheseButton", "Practise these",
               twipsRect(kLettersMargin, 6840, 2400, 450), headingFont, lightGrey);
    c.practiseTheseButton->setCursor(handCursor());
    c.practiseTheseNote =
        place(new QLabel(window), "practiseTheseNote", twipsRect(2790, 6840, 6780, 450));
    c.practiseTheseNote->setFont(makeFont("Georgia", 8.25, false));
    c.practiseTheseNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    c.practiseTheseNote->setWordWrap(true);
    c.closeLettersButton = button(window, "closeLettersButton", "Close",
                                  twipsRect(9690, 6840, 1320, 450), headingFont, lightGrey);
    c.closeLettersButton->setCursor(handCursor());

    // The tiles come first, one of them a tab stop at a time; then the
    // list, the button that takes its letters, and Close.
    std::vector<QWidget*> tabOrder(c.tiles.begin(), c.tiles.end());
    tabOrder.insert(tabOrder.end(),
                    {c.confusionsList, c.practiseTheseButton, c.closeLettersButton});
    for (size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

} // namespace

QRect tileRect(int box, int place)
{
    const int perRow = kTilesPerColumnRow;
    return twipsRect(columnLeft(box) + kTileInset + kTilePitch * (place % perRow),
                     kColumnsTop + kTileInset + kTilePitch * (place / perRow), kTileSize,
                     kTileSize);
}

void buildMyLettersWindowLayout(QDialog* window, MyLettersControls& c)
{
    c.window = window;
    window->setObjectName(QStringLiteral("myLettersWindow"));
    window->setFixedSize(px(11280), px(7560));
    setBack(window, rgb(0xC0C0C0));
    buildMyLetters(window, c);
}

int readingButtonsTop(const QLabel* letter)
{
    // The letter is drawn from the top of its label, so the lowest ink of
    // any letter or digit lies its descent below the baseline.
    const QFontMetrics metrics(letter->font());
    int lowest = 0;
    for (const QChar ch : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
        lowest = std::max(lowest, metrics.boundingRect(ch).bottom());
    constexpr int kGap = 4;
    return std::max(px(4560), letter->y() + metrics.ascent() + lowest + 1 + kGap);
}

QColor selectionBoxBackground(bool inUse)
{
    return inUse ? systemColour(SystemColour::WindowBackground) : rgb(0xE0E0E0);
}

void buildMainWindowLayout(QWidget* window, Controls& c, const std::vector<ModeButton>& modes)
{
    c.mainWindow = window;
    window->setToolTip(texts::zoomKeysTip.in(Language::English));
    buildWindowControls(window, c);
    buildMenu(c.menuFrame, c, modes);
    buildPractice(c.practiceFrame, c);

    // The options that narrow the set are tabbed through in their own window;
    // the button that opens it follows the check boxes. On the menu the
    // flags come first, as they stand at its top, My letters follows the mode
    // buttons, at the height of the last, and the web link comes last.
    // Reading's Correct comes before Wrong, as they stand from left to right.
    // A control that moves the focus by hiding itself hands it on along this
    // chain, and so to Exit before the loudspeaker.
    std::vector<QWidget*> tabOrder{c.answerBox,   c.repeatButton, c.exitButton, c.loudspeaker,
                                   c.englishFlag, c.czechFlag,    c.slovakFlag};
    tabOrder.insert(tabOrder.end(), c.modeButtons.begin(), c.modeButtons.end());
    tabOrder.insert(tabOrder.end(),
                    {c.myLettersButton, c.nextButton, c.okButton, c.correctButton, c.wrongButton,
                     c.lettersBox, c.numbersBox, c.optionsButton, c.webLink});
    for (size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void buildOptionsWindowLayout(QDialog* window, Controls& c)
{
    c.optionsWindow = window;
    window->setObjectName(QStringLiteral("optionsWindow"));
    window->setFixedSize(px(5655), px(4830));
    setBack(window, rgb(0xC0C0C0));
    buildOptions(window, c);
}
