#include "modes/GroupsMode.h"

#include "engine/RandomSource.h"
#include "modes/ModeContext.h"
#include "modes/PracticeScreen.h"
#include "modes/PracticeState.h"
#include "sound/RecordingPath.h"
#include "sound/SoundQueue.h"
#include "ui/Colors.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace
{

constexpr int kFirstLevel = 3;
constexpr int kLastLevel = 10;
constexpr int kPerfectGroupsPerLevel = 5;

// The first letter sounds as soon as the group is on screen, the others
// 700 ms apart, or right after the letter before them when it lasts longer.
constexpr int kFirstLetterDelay = 1;
constexpr int kLetterInterval = 700;

// Every position not typed reads as this filler once the answer is padded.
const QString kUntyped = QStringLiteral("_");

// The group sits in the middle of the answer row; slot 0 is never used.
int FirstSlot(int length)
{
    if (length <= 4)
        return 4;
    if (length <= 6)
        return 3;
    if (length <= 8)
        return 2;
    return 1;
}

// The level's colour rises from red at 3 to green at 10, &HBBGGRR.
quint32 LevelColour(int level)
{
    if (level <= 3)
        return 0xFF;
    if (level <= 5)
        return 0x80;
    if (level <= 7)
        return 0x4080;
    if (level <= 9)
        return 0x4000;
    return 0xFF00;
}

// The answer box may hold anything typed or pasted; one position is one
// character, whatever its size in UTF-16.
QStringList Characters(const QString& text)
{
    QStringList characters;
    for (const char32_t ch : text.toUcs4())
        characters.append(QString::fromUcs4(&ch, 1));
    return characters;
}

void ShowAsUntyped(ClickLabel* slot)
{
    SetSlot(slot, QStringLiteral("?"), 0x000000);
    SetSlotUnderline(slot, true);
    slot->show();
}

} // namespace

GroupsMode::GroupsMode(ModeContext& context)
    : Mode(context), tmrSpell_(MakeModeTimer(context, "tmrSpell"))
{
    QObject::connect(tmrSpell_, &QTimer::timeout, tmrSpell_, [this] { SpellNextLetter(); });
    QObject::connect(ctx.c.cmdOK, &QAbstractButton::clicked, ctx.c.cmdOK,
                     [this] { CheckGroupAnswer(); });
}

bool GroupsMode::Start()
{
    if (!ComposeSet(ctx))
        return false; // nothing to practise: the menu stays
    Controls& c = ctx.c;
    PracticeState& s = ctx.state;
    const Language language = ctx.language();

    s.intMode = PracticeMode::Groups;
    c.fmeSetting->hide();
    c.lblLetter->hide();
    s.boxes.SetWeights(engine::kGroupsWeights);

    c.Label3_12->setText(QString::fromLatin1(texts::levelCaption));
    c.Label3_12->show();
    c.lblGrade->show();

    intPerfectGroups_ = 0;
    c.lblGrade->setText(QString::number(kFirstLevel));
    setTextColor(c.lblGrade, vbColor(LevelColour(kFirstLevel)));

    c.Label12->show();
    c.Label9->hide();
    c.txtAnswer->show();
    c.Label12->setText(texts::groupsPrompt.in(language));
    c.Command5->setText(texts::repeat.in(language));

    ShowLoudspeakerOnly(ctx);
    // Slots keep their pointers: only NEXT makes them unplayable again.
    HideAllSlots(ctx);

    BuildPool(ctx);
    FocusAnswerBox();
    NextGroup();
    return true;
}

void GroupsMode::Interrupt()
{
    tmrSpell_->stop();
}

void GroupsMode::NextGroup()
{
    ctx.c.cmdOK->show();
    PresentGroup();
}

void GroupsMode::PresentGroup()
{
    Controls& c = ctx.c;
    engine::BoxScheduler& boxes = ctx.state.boxes;
    blnPerfect_ = true;
    ctx.random.Reseed(); // once a group, not once a letter

    // Only this mode writes a level there; the clamp keeps the group inside
    // the answer row whatever the label holds.
    const int n = std::clamp(c.lblGrade->text().toInt(), kFirstLevel, kLastLevel);

    QString group;
    for (int i = 0; i < n; ++i) {
        boxes.PickItem(ctx.random);
        group += QString::fromStdString(boxes.CurrentLetter());
        boxes.intLastItem = boxes.CurrentItem();
    }
    c.lblCorrectGroup->setText(group);

    const int first = FirstSlot(n);
    for (int k = first; k < first + n; ++k)
        ShowAsUntyped(c.Label5[k]);

    StartSpelling();
    FocusAnswerBox();
}

void GroupsMode::StartSpelling()
{
    ctx.c.lblSpelledPos->setText(QStringLiteral("1"));
    tmrSpell_->setInterval(kFirstLetterDelay);
    tmrSpell_->start();
}

void GroupsMode::SpellNextLetter()
{
    // The interval is set before the letter is queued: the next tick falls
    // due 700 ms from now, or at once when the recording outlasts that.
    tmrSpell_->setInterval(kLetterInterval);
    const QString group = ctx.c.lblCorrectGroup->text();
    const int p = ctx.c.lblSpelledPos->text().toInt();
    if (p >= 1 && p <= group.size())
        ctx.sound.QueueSound(LetterRecordingPath(group.mid(p - 1, 1)));
    if (p >= group.size())
        tmrSpell_->stop();
    ctx.c.lblSpelledPos->setText(QString::number(p + 1));
}

void GroupsMode::Replay(ReplayControl from)
{
    blnPerfect_ = false;
    StartSpelling(); // a spelling under way starts over
    if (from == ReplayControl::RepeatButton)
        FocusAnswerBox();
}

void GroupsMode::AnswerBoxEnter()
{
    CheckGroupAnswer();
}

void GroupsMode::CheckGroupAnswer()
{
    Controls& c = ctx.c;
    engine::BoxScheduler& boxes = ctx.state.boxes;
    tmrSpell_->stop(); // a letter already queued is still heard

    // Padding gives every position up to the tenth a character; one the
    // learner left out reads "_".
    const QStringList typed = Characters(c.txtAnswer->text() + kUntyped.repeated(kAnswerSlots));
    const QString group = c.lblCorrectGroup->text();

    // The group's first slot is found again on screen: the lowest shown of 0 to 7.
    int first = 0;
    for (int k = 0; k <= 7; ++k) {
        if (!c.Label5[k]->isHidden()) {
            first = k;
            break;
        }
    }

    // Characters typed beyond the group's length are ignored.
    for (int i = 0; i < group.size(); ++i) {
        const int k = first + i;
        if (k >= kAnswerSlots)
            break; // the answer row ends here, whatever the screen held
        ClickLabel* slot = c.Label5[k];
        SetSlotUnderline(slot, false);

        const QString& t = typed[i];
        const QString right = group.mid(i, 1);
        const QString shown = t.size() == 1 ? QString(UpperCaseKey(t.front())) : t;
        if (shown == right) { // the group holds "A" to "Z" and digits: case does not count
            SetSlot(slot, shown, kRightColour);
            boxes.intVerdict = engine::kVerdictRight;
            boxes.strConfused = t.toStdString();
            boxes.MoveLetter(boxes.strConfused);
        } else {
            blnPerfect_ = false;
            SetSlot(slot, shown, kWrongColour);
            ClickLabel* correction = c.Label5[k + kAnswerSlots];
            correction->setText(right);
            correction->show();
            // The typed letter drops when it is practised, and the right one too.
            boxes.intVerdict = engine::kVerdictWrong;
            boxes.strConfused = t.toStdString();
            boxes.MoveLetter(boxes.strConfused);
            boxes.intVerdict = engine::kVerdictWrong;
            boxes.strConfused = right.toStdString();
            boxes.MoveLetter(boxes.strConfused);
        }
    }

    SetSlotPointers(ctx, true);
    c.txtAnswer->hide();
    c.cmdOK->hide();
    const Language language = ctx.language();
    c.Label12->setText(texts::groupCheckPrompt.in(language));

    // A group that is not perfect leaves the count as it is: the five
    // perfect groups of a level need not follow one another.
    if (blnPerfect_)
        ++intPerfectGroups_;
    if (intPerfectGroups_ == kPerfectGroupsPerLevel) {
        if (c.lblGrade->text() != QString::number(kLastLevel)) {
            c.lblNext->setText(QString::fromLatin1(texts::levelUpCaption));
            intPerfectGroups_ = 0;
            c.Label12->setText(texts::levelUp.in(language));
        } else {
            c.lblNext->setText(QString::fromLatin1(texts::exitCaption));
            intPerfectGroups_ = 0;
            c.Label12->setText(QString::fromLatin1(texts::congratulations));
        }
    }
    c.lblNext->show();
    c.lblNext->setFocus();
}

void GroupsMode::Next()
{
    Controls& c = ctx.c;
    if (hasCaption(c.lblNext, texts::levelUpCaption)) {
        c.lblNext->setText(QString::fromLatin1(texts::nextCaption));
        const int level = c.lblGrade->text().toInt() + 1;
        c.lblGrade->setText(QString::number(level));
        setTextColor(c.lblGrade, vbColor(LevelColour(level)));
    }
    c.Label12->setText(texts::nextGroupPrompt.in(ctx.language()));
    c.lblNext->hide();
    HideAllSlots(ctx);
    SetSlotPointers(ctx, false);
    c.txtAnswer->clear();
    c.txtAnswer->show();
    NextGroup();
}

// Moving the focus may fail, such as when the answer box cannot take it; the
// run goes on without it.
void GroupsMode::FocusAnswerBox()
{
    ctx.c.txtAnswer->setFocus();
}
