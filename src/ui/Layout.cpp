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
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{

const QColor kLightGrey = rgb(0xE0E0E0);
const QColor kMidGrey = rgb(0xC0C0C0);
const QColor kDarkRed = rgb(0x800000);
const QColor kEditionGrey = rgb(0x404040);
const QColor kLinkBlue = rgb(0x0000FF);
const QColor kAnswerPaper = rgb(0xFFFFC0);
const QColor kAnswerInk = rgb(0x808000);
const QColor kLetterGreen = rgb(0x004000);
const QColor kRightGreen = rgb(0x80FF80);
const QColor kWrongRed = rgb(0xFF8080);

constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kTopCentre = Qt::AlignHCenter | Qt::AlignTop;

// The main window's tab chain, from the first stop. On the menu the Learner
// control and the flags come first, as they stand at its top, My letters
// follows the mode buttons,
// at the height of the last, and the web link comes last; the options that
// narrow the set are tabbed through in their own window, and the button that
// opens it follows the check boxes. Reading's Correct comes before Wrong, as
// they stand from left to right. A control that moves the focus by hiding
// itself hands it on along this chain, and so to Exit before the loudspeaker.
enum MainWindowTab {
    AnswerBoxTab = 1,
    RepeatTab,
    ExitTab,
    LoudspeakerTab,
    LearnerTab,
    EnglishFlagTab,
    CzechFlagTab,
    SlovakFlagTab,
    ModeButtonsTab,
    MyLettersTab,
    NextTab,
    OkTab,
    CorrectTab,
    WrongTab,
    LettersTab,
    NumbersTab,
    OptionsTab,
    PractiseTheseDoneTab,
    WebLinkTab,
};

// The object name of a control of an array, such as "answerSlots(3)".
QByteArray indexedName(const char* array, std::size_t index)
{
    return array + ('(' + QByteArray::number(qulonglong(index)) + ')');
}

// The answer-slot row: 0..10 large answers, 11..21 the corrections beneath.
// A slot is wider than the row's pitch, so that a W fits whole, and the
// corrections start where the answers end, clear of a Q's tail and of the
// "_" of a position left empty. The pitch and the size of the letters keep
// two neighbours apart however wide they are (W beside W), so that a row
// such as "KMO" reads as letters; the row stays in the middle of the frame.
ControlRow answerSlotRow(std::size_t k)
{
    constexpr int kRowLeft = 180;
    constexpr int kPitch = 780;
    const bool answer = k < kAnswerSlots;
    const int column = static_cast<int>(answer ? k : k - kAnswerSlots);
    return {.kind = ControlKind::Label,
            .name = indexedName("answerSlots", k),
            .parent = "practiceFrame",
            .place = answer ? TwipsPlace{kRowLeft + kPitch * column, 240, 900, 855}
                            : TwipsPlace{kRowLeft + kPitch * column, 1095, 900, 375},
            .font = answer ? FontChoice{"Georgia", 32, true} : FontChoice{"Georgia", 12, true},
            .ink = answer ? QColor() : kDarkRed,
            .align = kTopCentre,
            .hidden = true,
            .target = {&PracticeControls::answerSlots, k}};
}

// Dictation's spelled row, where the answer box stands while an item is
// asked: positions a pitch apart, each wide enough for a W, in lines far
// enough apart for a correction beneath each, clear of the "_" of a position
// left empty, and of the line below.
ControlRow spelledSlotRow(std::size_t k)
{
    constexpr int kLeft = 330;
    constexpr int kPitch = 375;
    constexpr int kTop = 3090;
    constexpr int kLinePitch = 630;
    constexpr int kAnswerHeight = 375;
    const bool answer = k < kSpelledSlots;
    const int position = static_cast<int>(answer ? k : k - kSpelledSlots);
    const int left = kLeft + kPitch * (position % kSpelledColumns);
    const int top = kTop + kLinePitch * (position / kSpelledColumns);
    return {.kind = ControlKind::Label,
            .name = indexedName("spelledSlots", k),
            .parent = "practiceFrame",
            .place = answer ? TwipsPlace{left, top, kPitch, kAnswerHeight}
                            : TwipsPlace{left, top + kAnswerHeight, kPitch, 240},
            .font = answer ? FontChoice{"Georgia", 15, true} : FontChoice{"Georgia", 9.75, true},
            .ink = answer ? QColor() : kDarkRed,
            .align = kTopCentre,
            .hidden = true,
            .target = {&PracticeControls::spelledSlots, k}};
}

// The button of the mode at `row` from the top of the menu's panel, of
// `count` buttons. They stand at one left edge, four of them 600 twips apart.
// More share the panel's height, less a narrower margin above the first and
// below the last, at least six pixels apart and each a whole number of
// pixels from the one above; where that leaves them too little room, they
// and their captions shrink.
ControlRow modeButtonRow(const ModeButton& mode, std::size_t row, std::size_t count)
{
    constexpr int kPanelTop = 480;
    constexpr int kPanelHeight = 2775;
    constexpr int kHeight = 435;
    constexpr double kPoints = 15.75;
    int top = 720;
    int pitch = 600;
    int height = kHeight;
    if (count > 4) {
        constexpr int kMargin = 8 * twipsPerPixel;
        constexpr int kGap = 6 * twipsPerPixel;
        const int n = static_cast<int>(count);
        const int room = kPanelHeight - 2 * kMargin;
        pitch = (room - kHeight) / (n - 1) / twipsPerPixel * twipsPerPixel;
        if (pitch - kHeight < kGap) {
            pitch = (room + kGap) / n / twipsPerPixel * twipsPerPixel;
            height = pitch - kGap;
        }
        // What the whole pixels leave over goes above and below alike.
        const int spare = room - ((n - 1) * pitch + height);
        top = kPanelTop + kMargin + spare / 2 / twipsPerPixel * twipsPerPixel;
    }
    // In steps of three quarters of a point, a pixel at 96 dpi.
    const double points = std::floor(kPoints * height / kHeight / 0.75) * 0.75;
    return {.kind = ControlKind::GraphicalButton,
            .name = mode.name,
            .parent = "menuFrame",
            .place = {2520, top + pitch * static_cast<int>(row), 3975, height},
            .font = {"Georgia", points, true},
            .design = mode.designCaption,
            .caption = {.languages = mode.caption},
            .back = systemColour(SystemColour::InactiveBorder),
            .pointer = Pointer::Hand,
            .tab = {ModeButtonsTab, static_cast<int>(row)},
            .arrowKeys = true,
            .target = {&MenuControls::modeButtons, row}};
}

// A flag's picture, and below it room for the bar that marks the language in
// use.
constexpr int kFlagHeight = 240;
// Who practises, along the top of the menu left of the flags: the Learner
// control and what is due today for the learner it names. In the column left
// of the mode panel, shown only when there is one, what the learners' file
// could not do.
void appendLearnerRows(std::vector<ControlRow>& rows)
{
    const char* const menu = "menuFrame";
    rows.insert(rows.end(), {
                                {.kind = ControlKind::GraphicalButton,
                                 .name = "learnerButton",
                                 .parent = menu,
                                 .place = {240, 45, 3300, 390},
                                 .font = {"Georgia", 9.75, true},
                                 .caption = {.languages = texts::practiseWithoutSaving},
                                 .tip = {.languages = texts::learnerTip},
                                 .back = kLightGrey,
                                 .pointer = Pointer::Hand,
                                 .tab = {LearnerTab},
                                 .target = &MenuControls::learnerButton},
                                {.kind = ControlKind::Label,
                                 .name = "dueTodayLine",
                                 .parent = menu,
                                 .place = {3660, 105, 2460, 270},
                                 .font = {"Georgia", 8.25, true},
                                 .tip = {.languages = texts::dueTodayTip},
                                 .align = Qt::AlignLeft | Qt::AlignVCenter,
                                 .hidden = true,
                                 .target = &MenuControls::dueTodayLine},
                                {.kind = ControlKind::Label,
                                 .name = "progressNotice",
                                 .parent = menu,
                                 .place = {240, 480, 1440, 3330},
                                 .font = {"Arial", 8.25},
                                 .ink = kDarkRed,
                                 .align = kTopLeft,
                                 .wrap = true,
                                 .hidden = true,
                                 .target = &MenuControls::progressNotice},
                            });
}

void appendMenuRows(std::vector<ControlRow>& rows, const std::vector<ModeButton>& modes)
{
    const char* const menu = "menuFrame";
    const FontChoice creditFont{"Georgia", 8.25};
    const FontChoice optionFont{"Georgia", 9.75, true};

    rows.insert(rows.end(),
                {
                    // Beneath everything, where nobody sees it: the practice screen's
                    // spoken notice is hidden with its frame under the menu, so the
                    // menu has one of its own.
                    {.kind = ControlKind::Notice,
                     .name = "menuSpokenNotice",
                     .parent = menu,
                     .place = {0, 0, 15, 15},
                     .hidden = true,
                     .target = &MenuControls::menuSpokenNotice},
                    {.kind = ControlKind::Picture,
                     .name = "menuBackground",
                     .parent = menu,
                     .place = {0, 0, 12780, 8745},
                     .target = &MenuControls::menuBackground},
                    // The panel holds the mode buttons at one left edge and one pitch;
                    // the check boxes stand below it.
                    {.kind = ControlKind::Picture,
                     .name = "modePanel",
                     .parent = menu,
                     .place = {1800, 480, 5415, 2775},
                     .target = &MenuControls::modePanel},
                    {.kind = ControlKind::Outline,
                     .name = "panelOutline",
                     .parent = menu,
                     .place = {1800, 480, 5415, 2775},
                     .target = &MenuControls::panelOutline},
                    // The credits span the panel above them, so that the recordings'
                    // credit, which names both voices, stays on one line; they leave
                    // the notice above them room for its second line.
                    {.kind = ControlKind::Label,
                     .name = "programmingCredit",
                     .parent = menu,
                     .place = {1800, 4440, 5415, 255},
                     .font = creditFont,
                     .caption = {.languages = credits::programming},
                     .align = kTopCentre,
                     .wrap = true,
                     .target = &MenuControls::programmingCredit},
                    {.kind = ControlKind::Label,
                     .name = "recordingsCredit",
                     .parent = menu,
                     .place = {1800, 4800, 5415, 255},
                     .font = creditFont,
                     .caption = {.languages = credits::recordings},
                     .align = kTopCentre,
                     .wrap = true,
                     .target = &MenuControls::recordingsCredit},
                    {.kind = ControlKind::Label,
                     .name = "noticeCredit",
                     .parent = menu,
                     .place = {1800, 5160, 5415, 255},
                     .font = creditFont,
                     .caption = {.languages = credits::notice},
                     .align = kTopCentre,
                     .wrap = true,
                     .target = &MenuControls::noticeCredit},
                    {.kind = ControlKind::LinkButton,
                     .name = "webLink",
                     .parent = menu,
                     .place = {1800, 5520, 5415, 255},
                     .font = {"Georgia", 8.25, false, true},
                     .caption = {credits::webHost},
                     .ink = kLinkBlue,
                     .align = kTopCentre,
                     .tab = {WebLinkTab},
                     .target = &MenuControls::webLink},
                    // In the line's place, with room for a second line: what to do
                    // when a mode button found nothing to practise. It stands for the
                    // line while shown, in the dark red of the practice screen's notice.
                    {.kind = ControlKind::Label,
                     .name = "nothingToPractiseNotice",
                     .parent = menu,
                     .place = {240, 3840, 8415, 480},
                     .font = {"Arial", 9.75, true},
                     .caption = {.languages = texts::nothingToPractise},
                     .ink = kDarkRed,
                     .align = kTopCentre,
                     .wrap = true,
                     .hidden = true,
                     .target = &MenuControls::nothingToPractiseNotice},
                    // Under the check boxes: what a narrowed set holds, shown only
                    // then. It is wider than the panel, since an own selection may
                    // name all 36 characters.
                    {.kind = ControlKind::Label,
                     .name = "practisingLine",
                     .parent = menu,
                     .place = {240, 3840, 8415, 255},
                     .font = {"Georgia", 8.25, true},
                     .align = kTopCentre,
                     .hidden = true,
                     .target = &MenuControls::practisingLine},
                    // Under that line, once "Practise these" of My letters has chosen
                    // letters: what it chose, which Tab reaches and a screen reader
                    // speaks; pressed, it opens the Options window.
                    {.kind = ControlKind::FlatButton,
                     .name = "practiseTheseDone",
                     .parent = menu,
                     .place = {240, 4110, 8415, 285},
                     .font = {"Georgia", 8.25, true},
                     .align = kTopCentre,
                     .pointer = Pointer::Hand,
                     .hidden = true,
                     .tab = {PractiseTheseDoneTab},
                     .target = &MenuControls::practiseTheseDone},
                    // Each flag names its language in that language, whatever the
                    // interface speaks at the moment: the learner who needs it can
                    // read it. Under the flag of the language in use, a bar.
                    {.kind = ControlKind::FlatButton,
                     .name = "czechFlag",
                     .parent = menu,
                     .place = {6600, 120, 225, kFlagHeight},
                     .spokenName = {"Čeština"},
                     .tip = {"Čeština"},
                     .picture = ":/main/flag_cz.png",
                     .tab = {CzechFlagTab},
                     .target = &MenuControls::czechFlag},
                    {.kind = ControlKind::FlatButton,
                     .name = "slovakFlag",
                     .parent = menu,
                     .place = {6960, 120, 225, kFlagHeight},
                     .spokenName = {"Slovenčina"},
                     .tip = {"Slovenčina"},
                     .picture = ":/main/flag_sk.png",
                     .tab = {SlovakFlagTab},
                     .target = &MenuControls::slovakFlag},
                    {.kind = ControlKind::FlatButton,
                     .name = "englishFlag",
                     .parent = menu,
                     .place = {6240, 120, 240, kFlagHeight},
                     .spokenName = {"English"},
                     .tip = {"English"},
                     .picture = ":/main/flag_en.png",
                     .tab = {EnglishFlagTab},
                     .target = &MenuControls::englishFlag},
                    // The way to the learner's letters stands right of the panel,
                    // beside the last mode button, wider than Options, so that "Moje
                    // písmena" fits.
                    {.kind = ControlKind::GraphicalButton,
                     .name = "myLettersButton",
                     .parent = menu,
                     .place = {7260, 2790, 1575, 450},
                     .font = optionFont,
                     .caption = {.languages = texts::myLetters},
                     .speaksCaption = true,
                     .tip = {.languages = texts::myLettersTip},
                     .back = kLightGrey,
                     .pointer = Pointer::Hand,
                     .tab = {MyLettersTab},
                     .target = &MenuControls::myLettersButton},
                    // The way to the options that narrow the set and choose the
                    // voice: at the end of the row of check boxes, clear of the panel.
                    {.kind = ControlKind::GraphicalButton,
                     .name = "optionsButton",
                     .parent = menu,
                     .place = {7335, 3360, 1335, 450},
                     .font = optionFont,
                     .caption = {.languages = texts::optionsButton},
                     .speaksCaption = true,
                     .back = kLightGrey,
                     .pointer = Pointer::Hand,
                     .tab = {OptionsTab},
                     .target = &MenuControls::optionsButton},
                });

    // The last mode's button first, as any row beneath the ones above it.
    for (std::size_t i = modes.size(); i-- > 0;)
        rows.push_back(modeButtonRow(modes[i], i, modes.size()));

    rows.insert(rows.end(), {
                                {.kind = ControlKind::CheckBox,
                                 .name = "lettersBox",
                                 .parent = menu,
                                 .place = {1800, 3360, 2655, 450},
                                 .font = optionFont,
                                 .caption = {.languages = texts::lettersBox},
                                 .back = kLightGrey,
                                 .checked = true,
                                 .pointer = Pointer::Hand,
                                 .tab = {LettersTab},
                                 .target = &MenuControls::lettersBox},
                                {.kind = ControlKind::CheckBox,
                                 .name = "numbersBox",
                                 .parent = menu,
                                 .place = {4440, 3360, 2775, 450},
                                 .font = optionFont,
                                 .design = "Numbers (0-9)",
                                 .caption = {.languages = texts::numbersBox},
                                 .back = kLightGrey,
                                 .pointer = Pointer::Hand,
                                 .tab = {NumbersTab},
                                 .target = &MenuControls::numbersBox},
                            });
    appendLearnerRows(rows);
}

void appendPracticeRows(std::vector<ControlRow>& rows)
{
    const char* const practice = "practiceFrame";
    const FontChoice promptFont{"Arial", 14.25, true};
    const FontChoice verdictFont{"Arial", 9.75, true};

    rows.insert(rows.end(), {
                                // Beneath the background, where nobody sees
                                // it; shown by what it says.
                                {.kind = ControlKind::Notice,
                                 .name = "spokenNotice",
                                 .parent = practice,
                                 .place = {0, 0, 15, 15},
                                 .hidden = true,
                                 .target = &PracticeControls::spokenNotice},
                                {.kind = ControlKind::Picture,
                                 .name = "practiceBackground",
                                 .parent = practice,
                                 .place = {0, 0, 12780, 6465},
                                 .target = &PracticeControls::practiceBackground},
                            });
    // Each slot lies over the one before it, so answerSlots(21) lies on top of the row.
    for (std::size_t k = 0; k < kSlotCount; ++k)
        rows.push_back(answerSlotRow(k));

    for (std::size_t k = 0; k < kSpelledSlotCount; ++k)
        rows.push_back(spelledSlotRow(k));

    rows.insert(rows.end(), {
                                // Left of NEXT, below the spelled row.
                                {.kind = ControlKind::Label,
                                 .name = "spelledOverflowNotice",
                                 .parent = practice,
                                 .place = {330, 5040, 6390, 255},
                                 .font = {"Arial", 9.75, true},
                                 .ink = kDarkRed,
                                 .align = kTopLeft,
                                 .hidden = true,
                                 .target = &PracticeControls::spelledOverflowNotice},
                                {.kind = ControlKind::FlatButton,
                                 .name = "loudspeaker",
                                 .parent = practice,
                                 .place = {4080, 2400, 750, 615},
                                 .spokenName = {.languages = texts::playAgain},
                                 .tip = {.composed = texts::replayTip},
                                 .picture = ":/main/listen.png",
                                 .pointer = Pointer::Hand,
                                 .hidden = true,
                                 .tab = {LoudspeakerTab},
                                 .target = &PracticeControls::loudspeaker},
                                // Between the slot row and the prompts, where it covers nothing:
                                // shown only while the plays reach no sound device.
                                {.kind = ControlKind::Label,
                                 .name = "noSoundNotice",
                                 .parent = practice,
                                 .place = {120, 1470, 8655, 450},
                                 .font = {"Arial", 9.75, true},
                                 .ink = kDarkRed,
                                 .align = kTopCentre,
                                 .wrap = true,
                                 .hidden = true,
                                 .target = &PracticeControls::noSoundNotice},
                                // Under the answer box: a replay has cost the group its
                                // count towards the level.
                                {.kind = ControlKind::Label,
                                 .name = "groupReplayedNote",
                                 .parent = practice,
                                 .place = {120, 4230, 8655, 300},
                                 .font = {"Arial", 9.75, true},
                                 .ink = kDarkRed,
                                 .align = kTopCentre,
                                 .wrap = true,
                                 .hidden = true,
                                 .target = &PracticeControls::groupReplayedNote},
                                {.kind = ControlKind::Label,
                                 .name = "prompt",
                                 .parent = practice,
                                 .place = {600, 2040, 7695, 495},
                                 .font = promptFont,
                                 .caption = {.languages = texts::listeningPrompt},
                                 .align = kTopCentre,
                                 .wrap = true,
                                 .target = &PracticeControls::prompt},
                                {.kind = ControlKind::Label,
                                 .name = "checkPrompt",
                                 .parent = practice,
                                 .place = {600, 2160, 7695, 495},
                                 .font = promptFont,
                                 .caption = {.languages = texts::checkPrompt},
                                 .align = kTopCentre,
                                 .wrap = true,
                                 .hidden = true,
                                 .target = &PracticeControls::checkPrompt},
                                {.kind = ControlKind::Label,
                                 .name = "largeLetter",
                                 .parent = practice,
                                 .place = {3360, 3000, 2415, 2535},
                                 .font = {"Georgia", 99.75, true},
                                 .ink = kLetterGreen,
                                 .align = kTopCentre,
                                 .pointer = Pointer::Hand,
                                 .hidden = true,
                                 .target = &PracticeControls::largeLetter},
                                {.kind = ControlKind::Label,
                                 .name = "groupsPrompt",
                                 .parent = practice,
                                 .place = {120, 1920, 8655, 495},
                                 .font = promptFont,
                                 .align = kTopCentre,
                                 .wrap = true,
                                 .hidden = true,
                                 .target = &PracticeControls::groupsPrompt},
                                {.kind = ControlKind::GraphicalButton,
                                 .name = "nextButton",
                                 .parent = practice,
                                 .place = {6840, 5040, 1815, 495},
                                 .font = {"Arial", 13.5, true},
                                 .design = texts::nextCaption,
                                 .caption = {.languages = texts::nextButton},
                                 .back = kLightGrey,
                                 .pointer = Pointer::Hand,
                                 .hidden = true,
                                 .tab = {NextTab},
                                 .target = &PracticeControls::nextButton},
                                {.kind = ControlKind::GraphicalButton,
                                 .name = "repeatButton",
                                 .parent = practice,
                                 .place = {3840, 3120, 1215, 255},
                                 .font = {"MS Sans Serif", 8.25, true},
                                 .design = "Repeat",
                                 .hidden = true,
                                 .tab = {RepeatTab},
                                 .target = &PracticeControls::repeatButton},
                                // Reading's verdicts show their plain back colours, without skin
                                // pictures, below the large letter, whose lower part they would
                                // otherwise cover (E would read as F).
                                {.kind = ControlKind::GraphicalButton,
                                 .name = "wrongButton",
                                 .parent = practice,
                                 .place = {4680, 4560, 1095, 315},
                                 .font = verdictFont,
                                 .design = "Wrong",
                                 .back = kWrongRed,
                                 .pointer = Pointer::Hand,
                                 .hidden = true,
                                 .tab = {WrongTab},
                                 .below = "largeLetter",
                                 .target = &PracticeControls::wrongButton},
                                {.kind = ControlKind::GraphicalButton,
                                 .name = "correctButton",
                                 .parent = practice,
                                 .place = {3360, 4560, 1095, 315},
                                 .font = verdictFont,
                                 .design = "Right",
                                 .back = kRightGreen,
                                 .pointer = Pointer::Hand,
                                 .hidden = true,
                                 .tab = {CorrectTab},
                                 .below = "largeLetter",
                                 .target = &PracticeControls::correctButton},
                                {.kind = ControlKind::LineEdit,
                                 .name = "answerBox",
                                 .parent = practice,
                                 .place = {1320, 3600, 5655, 525},
                                 .font = {"MS Sans Serif", 17.25},
                                 .spokenName = {.languages = texts::answerBox},
                                 .back = kAnswerPaper,
                                 .ink = kAnswerInk,
                                 .hidden = true,
                                 .tab = {AnswerBoxTab},
                                 .target = &PracticeControls::answerBox},
                                {.kind = ControlKind::GraphicalButton,
                                 .name = "okButton",
                                 .parent = practice,
                                 .place = {6960, 3600, 735, 495},
                                 .font = {"Arial", 13.5, true},
                                 .design = "OK",
                                 .back = kLightGrey,
                                 .pointer = Pointer::Hand,
                                 .tab = {OkTab},
                                 .target = &PracticeControls::okButton},
                            });
}

// The control of a row's kind, in its container.
QWidget* makeControl(const ControlRow& row, QWidget* parent)
{
    switch (row.kind) {
    case ControlKind::Frame:
        return new QFrame(parent);
    case ControlKind::Picture:
    case ControlKind::Label:
        return new ClickLabel(parent);
    case ControlKind::PlainLabel:
        return new QLabel(parent);
    case ControlKind::GraphicalButton:
        return new GraphicalButton(QString(), parent);
    case ControlKind::FlatButton:
        return new FlatButton(parent);
    case ControlKind::LinkButton:
        return new LinkButton(parent);
    case ControlKind::CheckBox:
        return new QCheckBox(parent);
    case ControlKind::RadioButton:
        return new QRadioButton(parent);
    case ControlKind::LineEdit:
        return new QLineEdit(parent);
    case ControlKind::List:
        return new QListWidget(parent);
    case ControlKind::LetterTile:
        return new LetterTile(parent);
    case ControlKind::Outline:
        return new RectShape(parent);
    case ControlKind::Notice:
        return new SpokenNotice(parent);
    }
    return new QWidget(parent);
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A control's own back colour, over the container's.
void setBack(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    setColour(widget, QPalette::Window, colour);
    setColour(widget, QPalette::Button, colour);
}

void setColours(QWidget* control, const ControlRow& row)
{
    if (row.back.isValid()) {
        if (auto* button = qobject_cast<GraphicalButton*>(control))
            button->setBackColour(row.back);
        else if (row.kind == ControlKind::LineEdit || row.kind == ControlKind::List)
            setColour(control, QPalette::Base, row.back);
        else
            setBack(control, row.back);
    }
    if (row.ink.isValid())
        setColour(control,
                  row.kind == ControlKind::LineEdit ? QPalette::Text : QPalette::WindowText,
                  row.ink);
}

void setText(QWidget* control, const ControlRow& row)
{
    const QString text =
        row.design ? QString::fromUtf8(row.design) : row.caption.in(Language::English);
    if (text.isEmpty())
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
}

void setLook(QWidget* control, const ControlRow& row)
{
    if (row.font.family) {
        QFont font(QString::fromLatin1(row.font.family));
        font.setPointSizeF(row.font.points);
        font.setBold(row.font.bold);
        font.setUnderline(row.font.underline);
        control->setFont(font);
    }
    setColours(control, row);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (row.align)
            label->setAlignment(row.align);
        label->setWordWrap(row.wrap);
        if (row.picture)
            static_cast<ClickLabel*>(label)->setResourcePicture(QString::fromLatin1(row.picture),
                                                                row.stretched);
    }
    if (auto* flat = qobject_cast<FlatButton*>(control)) {
        if (row.align)
            flat->setAlignment(row.align);
        if (row.picture)
            flat->setResourcePicture(QString::fromLatin1(row.picture));
    }
    if (auto* frame = qobject_cast<QFrame*>(control); frame && row.kind == ControlKind::Frame)
        frame->setFrameShape(row.boxed ? QFrame::Box : QFrame::NoFrame);
    if (auto* list = qobject_cast<QListWidget*>(control))
        list->setSelectionMode(QAbstractItemView::NoSelection);
    if (auto* box = qobject_cast<QAbstractButton*>(control); box && box->isCheckable())
        box->setChecked(row.checked);
    if (row.pointer == Pointer::Hand)
        control->setCursor(handCursor());
}

void setSpeech(QWidget* control, const ControlRow& row)
{
    if (row.speaksCaption)
        control->setAccessibleName(speakable(control->property("text").toString()));
    else if (!row.spokenName.isEmpty())
        control->setAccessibleName(speakable(row.spokenName.in(Language::English)));
    if (!row.tip.isEmpty())
        control->setToolTip(row.tip.in(Language::English));
}

// Tab goes from each control to the next.
void setTabChain(const std::vector<QWidget*>& chain)
{
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Tab enters a choice of option buttons at the one chosen, and the arrow keys
// move among them, whether it was chosen by the learner or by the program.
void tabToChosenOption(QButtonGroup* group)
{
    QAbstractButton* chosen = group->checkedButton();
    for (QAbstractButton* option : group->buttons()) {
        const Qt::FocusPolicy policy = option->focusPolicy();
        const bool tabStop = option == chosen || !chosen;
        option->setFocusPolicy(tabStop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                       : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

// Builds the rows in `window`, each in its container and in the table's
// order, and keeps each control in the room its row names.
template <class... Rooms>
void buildRows(QWidget* window, const std::vector<ControlRow>& rows, Rooms&... rooms)
{
    QHash<QString, QWidget*> built;
    std::vector<std::pair<TabStop, QWidget*>> stops;
    QHash<QWidget*, QButtonGroup*> arrowGroups;
    QHash<QWidget*, QButtonGroup*> choiceGroups;
    for (const ControlRow& row : rows) {
        QWidget* parent = row.parent ? built.value(QString::fromLatin1(row.parent)) : window;
        Q_ASSERT(parent);
        QWidget* control = makeControl(row, parent);
        const QString name = QString::fromLatin1(row.name);
        control->setObjectName(name);
        if (!row.place.isEmpty())
            control->setGeometry(row.place.pixels());
        setText(control, row);
        setLook(control, row);
        setSpeech(control, row);
        if (row.hidden)
            control->hide();
        if (row.tab.place < 0)
            control->setFocusPolicy(Qt::NoFocus);
        else if (row.tab.place > 0)
            stops.emplace_back(row.tab, control);
        if (row.kind == ControlKind::RadioButton) {
            // The option buttons of one container are one choice. Without a
            // group of their own, Qt would take those of a frame within the
            // container into the container's choice as well.
            QButtonGroup*& group = choiceGroups[parent];
            if (!group) {
                group = new QButtonGroup(parent);
                QObject::connect(group, &QButtonGroup::buttonToggled, group,
                                 [group](QAbstractButton*, bool) { tabToChosenOption(group); });
            }
            group->addButton(static_cast<QAbstractButton*>(control));
        }
        if (row.arrowKeys) {
            // In a group of buttons, Up and Down move the focus to the button
            // above or below; the group checks none of them.
            QButtonGroup*& group = arrowGroups[parent];
            if (!group) {
                group = new QButtonGroup(parent);
                group->setExclusive(false);
            }
            group->addButton(static_cast<QAbstractButton*>(control));
        }
        built.insert(name, control);
        (row.target.store(rooms, control), ...);
    }

    for (const ControlRow& row : rows) {
        if (!row.below)
            continue;
        QWidget* control = built.value(QString::fromLatin1(row.name));
        const auto* label =
            qobject_cast<const QLabel*>(built.value(QString::fromLatin1(row.below)));
        Q_ASSERT(label);
        control->move(control->x(), topBelowInk(label, control->y()));
    }

    for (QButtonGroup* group : std::as_const(choiceGroups))
        tabToChosenOption(group);

    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QWidget*> chain;
    for (const auto& stop : stops)
        chain.push_back(stop.second);
    setTabChain(chain);
}

// Where the pause a screen reader is given stands, below the pause between
// letters, and Close, level with its options at the foot of the lists'
// column.
constexpr int kSpeechPauseTop = 4980;
constexpr int kOptionsCloseTop = kSpeechPauseTop + 300 + 300 - 390;

// The pause a screen reader is given: a heading, and a length an option, side
// by side in a frame of their own, indented as the pauses between letters,
// so that they choose among themselves and not among the other options. Tab
// enters them at `tab`, at the one chosen.
void appendSpeechPauseRows(std::vector<ControlRow>& rows, const FontChoice& font, int top, int tab)
{
    rows.push_back({.kind = ControlKind::PlainLabel,
                    .name = "speechPauseHeading",
                    .place = {240, top, 5175, 255},
                    .font = font,
                    .caption = {.languages = texts::speechPauseHeading},
                    .speaksCaption = true,
                    .tip = {.languages = texts::speechPauseTip},
                    .back = kLightGrey,
                    .target = &OptionsControls::speechPauseHeading});
    rows.push_back({.kind = ControlKind::Frame,
                    .name = "speechPauseFrame",
                    .place = {600, top + 300, 4815, 300}});
    constexpr int kPitch = 1200;
    for (std::size_t i = 0; i < engine::kSpeechPauses.size(); ++i)
        rows.push_back({.kind = ControlKind::RadioButton,
                        .name = indexedName("speechPauseOptions", i),
                        .parent = "speechPauseFrame",
                        .place = {kPitch * static_cast<int>(i), 0, kPitch - 60, 300},
                        .font = font,
                        .caption = {.languages = texts::speechPauseCaptions[i]},
                        .spokenName = {.languages = texts::speechPauseSpoken[i]},
                        .tip = {.languages = texts::speechPauseTip},
                        .back = kLightGrey,
                        .checked = engine::kSpeechPauses[i] == engine::kDefaultSpeechPause,
                        .tab = {tab, static_cast<int>(i)},
                        .target = {&OptionsControls::speechPauseOptions, i}});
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

} // namespace

std::vector<ControlRow> mainWindowRows(const std::vector<ModeButton>& modes)
{
    std::vector<ControlRow> rows = {
        {.kind = ControlKind::Picture,
         .name = "windowBackground",
         .place = {0, -60, 11895, 8445},
         .target = &MainWindowControls::windowBackground},
        // A small loudspeaker that replays like the large one but is never shown.
        {.kind = ControlKind::Picture,
         .name = "smallLoudspeaker",
         .place = {9360, 2040, 360, 405},
         .picture = ":/main/speaker_small.png",
         .stretched = true,
         .pointer = Pointer::Hand,
         .hidden = true,
         .target = &MainWindowControls::smallLoudspeaker},
        {.kind = ControlKind::Picture,
         .name = "logoPicture",
         .place = {10080, 7440, 1530, 855},
         .picture = ":/main/logo.png",
         .target = &MainWindowControls::logoPicture},
        // The caption of the grade area starts where the grey panel ends, so
        // that "Your grade:" ends inside the window.
        {.kind = ControlKind::Label,
         .name = "gradeCaption",
         .place = {10455, 1560, 1365, 375},
         .font = {"Arial", 12, true},
         .caption = {.languages = texts::gradeCaption},
         .ink = kLightGrey,
         .align = kTopLeft,
         .wrap = true,
         .hidden = true,
         .target = &MainWindowControls::gradeCaption},
        {.kind = ControlKind::Label,
         .name = "gradeLabel",
         .place = {10440, 1800, 1335, 1095},
         .font = {"Times New Roman", 48, true},
         .ink = kLightGrey,
         .align = kTopCentre,
         .wrap = true,
         .hidden = true,
         .target = &MainWindowControls::gradeLabel},
        // Beneath the grade, the series' own score; beneath the level, "of
        // 10" and the perfect groups counted towards the next.
        {.kind = ControlKind::Label,
         .name = "gradeScore",
         .place = {10440, 2895, 1335, 1260},
         .font = {"Arial", 12, true},
         .ink = kLightGrey,
         .align = kTopCentre,
         .wrap = true,
         .hidden = true,
         .target = &MainWindowControls::gradeScore},
        {.kind = ControlKind::Picture,
         .name = "idleHotSpot",
         .place = {11190, 75, 300, 285},
         .pointer = Pointer::Hand,
         .target = &MainWindowControls::idleHotSpot},
        // The hot spot that acts is named as the button it stands for; the
        // mouse alone reaches it, as the Exit button is there for the keyboard.
        {.kind = ControlKind::FlatButton,
         .name = "exitHotSpot",
         .place = {11520, 75, 300, 285},
         .spokenName = {"Exit"},
         .pointer = Pointer::Hand,
         .tab = kMouseOnly,
         .target = &MainWindowControls::exitHotSpot},
        // Wide enough for the ink of the year's last figure at every zoom,
        // whose whole pixels may draw the text a little wider than the zoom.
        {.kind = ControlKind::Label,
         .name = "makerLabel",
         .place = {10440, 7920, 1170, 255},
         .font = {"Small Fonts", 6.75, true},
         .caption = {credits::makerAndYear},
         .align = kTopLeft,
         .target = &MainWindowControls::makerLabel},
        {.kind = ControlKind::Picture,
         .name = "panelPicture",
         .place = {1080, 1080, 9375, 6375},
         .target = &MainWindowControls::panelPicture},
        {.kind = ControlKind::Label,
         .name = "titleLabel",
         .place = {1080, 240, 9375, 1215},
         .font = {"Georgia", 48, true},
         .caption = {texts::title},
         .align = kTopCentre,
         .wrap = true,
         .target = &MainWindowControls::titleLabel},
        {.kind = ControlKind::Label,
         .name = "editionLabel",
         .place = {8880, 240, 3015, 375},
         .font = {"Georgia", 15.75, true},
         .caption = {.languages = credits::editionLabel},
         .ink = kEditionGrey,
         .align = kTopCentre,
         .wrap = true,
         .target = &MainWindowControls::editionLabel},
        // The menu lies exactly over the practice screen, which it hides
        // until a mode starts.
        {.kind = ControlKind::Frame,
         .name = "practiceFrame",
         .place = {1320, 1320, 8895, 5895},
         .back = systemColour(SystemColour::ScrollBars),
         .hidden = true,
         .target = &MainWindowControls::practiceFrame},
        {.kind = ControlKind::Frame,
         .name = "menuFrame",
         .place = {1320, 1320, 8895, 5895},
         .back = kMidGrey,
         .target = &MainWindowControls::menuFrame},
        {.kind = ControlKind::GraphicalButton,
         .name = "exitButton",
         .place = {9960, 1095, 510, 300},
         .font = {"Arial", 9.75, true},
         .caption = {"Exit"},
         .back = kLightGrey,
         .tab = {ExitTab},
         .target = &MainWindowControls::exitButton},
    };
    appendPracticeRows(rows);
    appendMenuRows(rows, modes);
    return rows;
}

namespace
{

// The pause between spelled letters, under the voices: one option a gap, in a
// row of their own, which their frame keeps apart from the voices' options.
void appendLetterGapRows(std::vector<ControlRow>& rows)
{
    const FontChoice captionFont{"Georgia", 8.25, true};
    rows.push_back({.kind = ControlKind::PlainLabel,
                    .name = "letterGapHeading",
                    .place = {240, 4140, 5175, 255},
                    .font = captionFont,
                    .caption = {.languages = texts::letterGapHeading},
                    .speaksCaption = true,
                    .back = kLightGrey,
                    .target = &OptionsControls::letterGapHeading});
    rows.push_back(
        {.kind = ControlKind::Frame, .name = "letterGapFrame", .place = {600, 4440, 4815, 300}});
    for (std::size_t i = 0; i < engine::kLetterGaps.size(); ++i)
        rows.push_back({.kind = ControlKind::RadioButton,
                        .name = indexedName("letterGapOptions", i),
                        .parent = "letterGapFrame",
                        .place = {960 * static_cast<int>(i), 0, 900, 300},
                        .font = captionFont,
                        .caption = {.languages = texts::letterGapCaptions[i]},
                        .spokenName = {.languages = texts::letterGapSpoken[i]},
                        .back = kLightGrey,
                        .checked = engine::kLetterGaps[i] == engine::kDefaultLetterGap,
                        .tab = {11, static_cast<int>(i)},
                        .target = {&OptionsControls::letterGapOptions, i}});
}

// What Dictation spells, in a column of its own right of the others: a tick
// box a built-in list, indented under their heading as the problem groups
// are, the own list's once one is loaded, the button that loads it and what
// loading came to.
void appendListRows(std::vector<ControlRow>& rows)
{
    const FontChoice captionFont{"Georgia", 8.25, true};
    constexpr int kColumn = 5760;
    constexpr int kIndented = 6120;
    constexpr int kWidth = 4815;
    rows.push_back({.kind = ControlKind::Notice,
                    .name = "optionsSpokenNotice",
                    .place = {0, 0, 15, 15},
                    .hidden = true,
                    .target = &OptionsControls::optionsSpokenNotice});
    rows.push_back({.kind = ControlKind::PlainLabel,
                    .name = "listsHeading",
                    .place = {kColumn, 240, 5175, 255},
                    .font = captionFont,
                    .caption = {.languages = texts::listsHeading},
                    .speaksCaption = true,
                    .back = kLightGrey,
                    .target = &OptionsControls::listsHeading});
    for (std::size_t i = 0; i < std::size(texts::listCaptions); ++i)
        rows.push_back({.kind = ControlKind::CheckBox,
                        .name = indexedName("listBoxes", i),
                        .place = {kIndented, 570 + 330 * static_cast<int>(i), kWidth, 300},
                        .font = captionFont,
                        .caption = {.languages = texts::listCaptions[i]},
                        .speaksCaption = true,
                        .back = kLightGrey,
                        .checked = true,
                        .pointer = Pointer::Hand,
                        .tab = {13, static_cast<int>(i)},
                        .target = {&OptionsControls::listBoxes, i}});
    rows.insert(rows.end(), {
                                {.kind = ControlKind::CheckBox,
                                 .name = "ownListBox",
                                 .place = {kIndented, 2220, kWidth, 300},
                                 .font = captionFont,
                                 .back = kLightGrey,
                                 .checked = true,
                                 .pointer = Pointer::Hand,
                                 .hidden = true,
                                 .tab = {14},
                                 .target = &OptionsControls::ownListBox},
                                {.kind = ControlKind::GraphicalButton,
                                 .name = "loadListButton",
                                 .place = {kIndented, 2640, 1800, 390},
                                 .font = captionFont,
                                 .caption = {.languages = texts::loadListButton},
                                 .speaksCaption = true,
                                 .back = kLightGrey,
                                 .pointer = Pointer::Hand,
                                 .tab = {15},
                                 .target = &OptionsControls::loadListButton},
                                // Room for three lines of the longest reason, in Czech.
                                {.kind = ControlKind::PlainLabel,
                                 .name = "listNotice",
                                 .place = {kIndented, 3120, kWidth, 720},
                                 .font = captionFont,
                                 .ink = kDarkRed,
                                 .align = kTopLeft,
                                 .wrap = true,
                                 .hidden = true,
                                 .target = &OptionsControls::listNotice},
                            });
}

} // namespace

std::vector<ControlRow> optionsWindowRows()
{
    const FontChoice captionFont{"Georgia", 8.25, true};
    // The problem groups stand indented under the box that turns them on; a
    // screen reader spells the letters of a group instead of reading dashes.
    auto group = [&](const char* name, const char* caption, const char* spoken, int top, int tab,
                     QCheckBox* OptionsControls::*target) {
        return ControlRow{.kind = ControlKind::CheckBox,
                          .name = name,
                          .place = {600, top, 2175, 300},
                          .font = captionFont,
                          .caption = {caption},
                          .spokenName = {spoken},
                          .back = kLightGrey,
                          .checked = true,
                          .pointer = Pointer::Hand,
                          .hidden = true,
                          .tab = {tab},
                          .target = target};
    };
    // The voice of the recordings, under a heading with a back colour of its
    // own: a plain label, not the transparent kind of the main window.
    auto voice = [&](const char* name, const Text& caption, int top, bool selected, int tab,
                     QRadioButton* OptionsControls::*target) {
        return ControlRow{.kind = ControlKind::RadioButton,
                          .name = name,
                          .place = {600, top, 4815, 300},
                          .font = captionFont,
                          .caption = {.languages = caption},
                          .speaksCaption = true,
                          .back = kLightGrey,
                          .checked = selected,
                          .tab = {tab},
                          .target = target};
    };
    std::vector<ControlRow> rows = {
        {.kind = ControlKind::CheckBox,
         .name = "problemLettersBox",
         .place = {240, 240, 5175, 330},
         .font = captionFont,
         .caption = {.languages = texts::problemLettersBox},
         .speaksCaption = true,
         .back = kLightGrey,
         .pointer = Pointer::Hand,
         .tab = {1},
         .target = &OptionsControls::problemLettersBox},
        group("aeiGroupBox", "A - E - I", "A, E, I", 600, 2, &OptionsControls::aeiGroupBox),
        group("ghjGroupBox", "G - H - J", "G, H, J", 930, 3, &OptionsControls::ghjGroupBox),
        group("csGroupBox", "C - S", "C, S", 1260, 4, &OptionsControls::csGroupBox),
        group("yvwuqGroupBox", "Y - V - W - U - Q", "Y, V, W, U, Q", 1590, 5,
              &OptionsControls::yvwuqGroupBox),
        // The learner's own letters; a screen reader names the box by the
        // caption of the box that turns it on.
        {.kind = ControlKind::CheckBox,
         .name = "practiseSelectedBox",
         .place = {240, 2040, 2535, 330},
         .font = captionFont,
         .caption = {.languages = texts::practiseSelectedBox},
         .speaksCaption = true,
         .tip = {.languages = texts::selectionTip},
         .back = kLightGrey,
         .pointer = Pointer::Hand,
         .tab = {6},
         .target = &OptionsControls::practiseSelectedBox},
        {.kind = ControlKind::LineEdit,
         .name = "ownLettersBox",
         .place = {2880, 2040, 2535, 330},
         .spokenName = {.languages = texts::practiseSelectedBox},
         .tip = {.languages = texts::selectionTip},
         .back = kLightGrey,
         .tab = {7},
         .target = &OptionsControls::ownLettersBox},
        {.kind = ControlKind::PlainLabel,
         .name = "voiceHeading",
         .place = {240, 2640, 5175, 255},
         .font = captionFont,
         .caption = {.languages = texts::voiceHeading},
         .speaksCaption = true,
         .back = kLightGrey,
         .target = &OptionsControls::voiceHeading},
        voice("randomVoiceOption", texts::randomVoiceOption, 2940, true, 8,
              &OptionsControls::randomVoiceOption),
        voice("maleVoiceOption", texts::maleVoiceOption, 3270, false, 9,
              &OptionsControls::maleVoiceOption),
        voice("femaleVoiceOption", texts::femaleVoiceOption, 3600, false, 10,
              &OptionsControls::femaleVoiceOption),
        {.kind = ControlKind::GraphicalButton,
         .name = "closeButton",
         .place = {9615, kOptionsCloseTop, 1320, 390},
         .font = captionFont,
         .caption = {.languages = texts::closeButton},
         .speaksCaption = true,
         .back = kLightGrey,
         .pointer = Pointer::Hand,
         .tab = {16},
         .target = &OptionsControls::closeButton},
    };
    appendLetterGapRows(rows);
    appendSpeechPauseRows(rows, captionFont, kSpeechPauseTop, 12);
    appendListRows(rows);
    return rows;
}

std::vector<ControlRow> myLettersWindowRows()
{
    const FontChoice headingFont{"Georgia", 9.75, true};
    std::vector<ControlRow> rows = {
        {.kind = ControlKind::PlainLabel,
         .name = "boxesHeading",
         .place = {kLettersMargin, 150, 10740, 330},
         .font = headingFont,
         .target = &MyLettersControls::boxesHeading},
    };
    for (std::size_t box = engine::kFirstBox; box <= engine::kLastBox; ++box) {
        const int b = static_cast<int>(box);
        rows.push_back({.kind = ControlKind::PlainLabel,
                        .name = indexedName("boxHeadings", box),
                        .place = {columnLeft(b), 540, kColumnWidth, 300},
                        .font = {"Georgia", 8.25, true},
                        .back = boxColour(b),
                        .align = Qt::AlignCenter,
                        .target = {&MyLettersControls::boxHeadings, box}});
        rows.push_back({.kind = ControlKind::Frame,
                        .name = indexedName("boxColumns", box),
                        .place = {columnLeft(b), kColumnsTop, kColumnWidth, kColumnHeight},
                        .back = boxColour(b).lighter(118),
                        .boxed = true,
                        .target = {&MyLettersControls::boxColumns, box}});
    }
    // The tiles come first in the tab chain, one of them a tab stop at a
    // time; then the list, the button that takes its letters, and Close.
    for (std::size_t i = 0; i < engine::kCharacterCount; ++i)
        rows.push_back({.kind = ControlKind::LetterTile,
                        .name = indexedName("tiles", i),
                        .font = {"Georgia", 12, true},
                        .hidden = true,
                        .tab = {1, static_cast<int>(i)},
                        .target = {&MyLettersControls::tiles, i}});
    rows.insert(rows.end(), {
                                {.kind = ControlKind::PlainLabel,
                                 .name = "noPracticeNote",
                                 .place = {kLettersMargin, 540, 10740, 4140},
                                 .font = {"Arial", 12, true},
                                 .align = Qt::AlignCenter,
                                 .wrap = true,
                                 .hidden = true,
                                 .target = &MyLettersControls::noPracticeNote},
                                {.kind = ControlKind::PlainLabel,
                                 .name = "confusionsHeading",
                                 .place = {kLettersMargin, 4800, 10740, 300},
                                 .font = headingFont,
                                 .target = &MyLettersControls::confusionsHeading},
                                {.kind = ControlKind::List,
                                 .name = "confusionsList",
                                 .place = {kLettersMargin, 5130, 10740, 1500},
                                 .font = headingFont,
                                 .back = kLightGrey,
                                 .tab = {2},
                                 .target = &MyLettersControls::confusionsList},
                                {.kind = ControlKind::GraphicalButton,
                                 .name = "practiseTheseButton",
                                 .place = {kLettersMargin, 6840, 2400, 450},
                                 .font = headingFont,
                                 .caption = {.languages = texts::practiseThese},
                                 .back = kLightGrey,
                                 .pointer = Pointer::Hand,
                                 .tab = {3},
                                 .target = &MyLettersControls::practiseTheseButton},
                                {.kind = ControlKind::PlainLabel,
                                 .name = "practiseTheseNote",
                                 .place = {2790, 6840, 4860, 450},
                                 .font = {"Georgia", 8.25},
                                 .align = Qt::AlignLeft | Qt::AlignVCenter,
                                 .wrap = true,
                                 .target = &MyLettersControls::practiseTheseNote},
                                {.kind = ControlKind::GraphicalButton,
                                 .name = "pageButton",
                                 .place = {7800, 6840, 1740, 450},
                                 .font = headingFont,
                                 .caption = {.languages = texts::progressPage},
                                 .back = kLightGrey,
                                 .pointer = Pointer::Hand,
                                 .tab = {4},
                                 .target = &MyLettersControls::pageButton},
                                {.kind = ControlKind::GraphicalButton,
                                 .name = "closeLettersButton",
                                 .place = {9690, 6840, 1320, 450},
                                 .font = headingFont,
                                 .caption = {.languages = texts::closeButton},
                                 .back = kLightGrey,
                                 .pointer = Pointer::Hand,
                                 .tab = {5},
                                 .target = &MyLettersControls::closeLettersButton},
                            });
    return rows;
}

QSize optionsWindowSize(const std::vector<ControlRow>& rows)
{
    // The window's own rows that are seen, with the margin the top left one
    // keeps.
    constexpr int kMargin = 240;
    int right = 0;
    int bottom = 0;
    for (const ControlRow& row : rows) {
        if (row.parent || row.kind == ControlKind::Notice)
            continue;
        right = std::max(right, row.place.left + row.place.width);
        bottom = std::max(bottom, row.place.top + row.place.height);
    }
    return {px(right + kMargin), px(bottom + kMargin)};
}

std::vector<ControlRow> learnerWindowRows()
{
    const FontChoice captionFont{"Georgia", 9.75, true};
    auto button = [&](const char* name, const Text& caption, TwipsPlace place, int tab,
                      GraphicalButton* LearnerControls::*target) {
        return ControlRow{.kind = ControlKind::GraphicalButton,
                          .name = name,
                          .place = place,
                          .font = captionFont,
                          .caption = {.languages = caption},
                          .speaksCaption = true,
                          .back = kLightGrey,
                          .pointer = Pointer::Hand,
                          .tab = {tab},
                          .target = target};
    };
    // The list with its find box above it, and what acts on the learner
    // chosen in it beside it; the name box below it, with what takes its
    // name beside it; at the foot, the way to practise as nobody, and Close.
    return {
        {.kind = ControlKind::Notice,
         .name = "learnerSpokenNotice",
         .place = {0, 0, 15, 15},
         .hidden = true,
         .target = &LearnerControls::learnerSpokenNotice},
        {.kind = ControlKind::PlainLabel,
         .name = "findHeading",
         .place = {240, 270, 1140, 330},
         .font = captionFont,
         .caption = {.languages = texts::findLearner},
         .speaksCaption = true,
         .align = Qt::AlignLeft | Qt::AlignVCenter,
         .target = &LearnerControls::findHeading},
        {.kind = ControlKind::LineEdit,
         .name = "findLearnerBox",
         .place = {1440, 240, 3840, 390},
         .font = captionFont,
         .spokenName = {.languages = texts::findLearner},
         .tip = {.languages = texts::findLearnerTip},
         .back = kLightGrey,
         .tab = {1},
         .target = &LearnerControls::findLearnerBox},
        {.kind = ControlKind::List,
         .name = "learnerList",
         .place = {240, 750, 5040, 3090},
         // Not bold, so that the learner practising stands out in bold.
         .font = {"Georgia", 9.75},
         .spokenName = {.languages = texts::learnerList},
         .back = kLightGrey,
         .tab = {2},
         .target = &LearnerControls::learnerList},
        button("chooseLearnerButton", texts::chooseLearner, {5520, 750, 1740, 450}, 3,
               &LearnerControls::chooseLearnerButton),
        button("deleteLearnerButton", texts::deleteLearner, {5520, 1320, 1740, 450}, 4,
               &LearnerControls::deleteLearnerButton),
        {.kind = ControlKind::PlainLabel,
         .name = "nameHeading",
         .place = {240, 4065, 1140, 330},
         .font = captionFont,
         .caption = {.languages = texts::learnerName},
         .speaksCaption = true,
         .align = Qt::AlignLeft | Qt::AlignVCenter,
         .target = &LearnerControls::nameHeading},
        {.kind = ControlKind::LineEdit,
         .name = "learnerNameBox",
         .place = {1440, 4035, 3840, 390},
         .font = captionFont,
         .spokenName = {.languages = texts::learnerName},
         .tip = {.languages = texts::learnerNameTip},
         .back = kLightGrey,
         .tab = {5},
         .target = &LearnerControls::learnerNameBox},
        button("createLearnerButton", texts::createLearner, {5520, 4005, 1740, 450}, 6,
               &LearnerControls::createLearnerButton),
        button("renameLearnerButton", texts::renameLearner, {5520, 4575, 1740, 450}, 7,
               &LearnerControls::renameLearnerButton),
        {.kind = ControlKind::PlainLabel,
         .name = "learnerMessage",
         .place = {240, 4545, 5040, 720},
         .font = {"Arial", 9.75, true},
         .ink = kDarkRed,
         .align = kTopLeft,
         .wrap = true,
         .target = &LearnerControls::learnerMessage},
        button("nobodyButton", texts::practiseWithoutSaving, {240, 5385, 3600, 450}, 8,
               &LearnerControls::nobodyButton),
        button("closeLearnerButton", texts::closeButton, {5520, 5385, 1740, 450}, 9,
               &LearnerControls::closeLearnerButton),
    };
}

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
    setBack(window, kMidGrey);
    buildRows(window, myLettersWindowRows(), c);
}

int topBelowInk(const QLabel* label, int top)
{
    // The text is drawn from the top of its label, so the lowest ink of any
    // letter or digit lies its descent below the baseline.
    const QFontMetrics metrics(label->font());
    int lowest = 0;
    for (const QChar ch : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
        lowest = std::max(lowest, metrics.boundingRect(ch).bottom());
    constexpr int kGap = 4;
    return std::max(top, label->y() + metrics.ascent() + lowest + 1 + kGap);
}

QColor selectionBoxBackground(bool inUse)
{
    return inUse ? systemColour(SystemColour::WindowBackground) : kLightGrey;
}

void buildMainWindowLayout(QWidget* window, const std::vector<ModeButton>& modes,
                           MainWindowControls& own, MenuControls& menu, PracticeControls& practice)
{
    own.mainWindow = window;
    window->setToolTip(texts::zoomKeysTip.in(Language::English));
    buildRows(window, mainWindowRows(modes), own, menu, practice);
}

void buildLearnerWindowLayout(QDialog* window, LearnerControls& c)
{
    c.learnerWindow = window;
    window->setObjectName(QStringLiteral("learnerWindow"));
    window->setFixedSize(px(7500), px(6090));
    setBack(window, kMidGrey);
    buildRows(window, learnerWindowRows(), c);
}

void buildOptionsWindowLayout(QDialog* window, OptionsControls& c)
{
    c.optionsWindow = window;
    window->setObjectName(QStringLiteral("optionsWindow"));
    const std::vector<ControlRow> rows = optionsWindowRows();
    window->setFixedSize(optionsWindowSize(rows));
    setBack(window, kMidGrey);
    buildRows(window, rows, c);
}
