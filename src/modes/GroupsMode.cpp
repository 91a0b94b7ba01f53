#include "modes/GroupsMode.h"

#include "engine/RandomSource.h"
#include "modes/ModeClock.h"
#include "modes/ModeContext.h"
#include "modes/PracticeScreen.h"
#include "modes/PracticeState.h"
#include "sound/RecordingPath.h"
#include "sound/SoundQueue.h"
#include "ui/Colors.h"
#include "ui/Widgets.h"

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
int firstSlot(int length)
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
quint32 levelColour(int level)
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
QStringList characters(const QString& text)
{
    QStringList result;
    for (const char32_t ch : text.toUcs4())
        result.append(QString::fromUcs4(&ch, 1));
    return result;
}

} // namespace

GroupsMode::GroupsMode(ModeContext& context)
    : Mode(context), m_tmrSpell(makeModeTimer(context, "tmrSpell"))
{
    QObject::connect(m_tmrSpell, &QTimer::timeout, m_tmrSpell, [this] { spellNextLetter(); });
    QObject::connect(m_ctx.c.cmdOK, &QAbstractButton::clicked, m_ctx.c.cmdOK,
                     [this] { CheckGroupAnswer(); });
}

bool GroupsMode::start()
{
    if (!ComposeSet(m_ctx))
        return false; // nothing to practise: the menu stays
    Controls& c = m_ctx.c;
    PracticeState& s = m_ctx.state;
    const Language language = m_ctx.language();

    s.intMode = PracticeMode::Groups;
    // Slots keep their pointers: only NEXT makes them unplayable again. The
    // OK button and the group's slots come with the group.
    showOnPracticeScreen(m_ctx, {c.Label12, c.txtAnswer, c.Image10});
    s.boxes.setWeights(engine::kGroupsWeights);

    c.Label3_12->setText(QString::fromLatin1(texts::levelCaption));
    c.Label3_12->show();
    c.lblGrade->show();

    m_intPerfectGroups = 0;
    c.lblGrade->setText(QString::number(kFirstLevel));
    setTextColor(c.lblGrade, vbColor(levelColour(kFirstLevel)));

    c.Label12->setText(texts::groupsPrompt.in(language));
    c.Command5->setText(texts::repeat.in(language));

    BuildPool(m_ctx);
    focusAnswerBox();
    NextGroup();
    return true;
}

void GroupsMode::interrupt()
{
    m_tmrSpell->stop();
}

void GroupsMode::leave()
{
    m_tmrSpell->stop();
}

void GroupsMode::NextGroup()
{
    m_ctx.c.cmdOK->show();
    PresentGroup();
}

void GroupsMode::PresentGroup()
{
    Controls& c = m_ctx.c;
    engine::BoxScheduler& boxes = m_ctx.state.boxes;
    m_blnPerfect = true;
    m_ctx.random.reseed(); // once a group, not once a letter

    // The level is read back from the grade label, where another mode's
    // grade can stand too; the clamp keeps the group inside the answer row
    // whatever the label holds.
    const int n = std::clamp(c.lblGrade->text().toInt(), kFirstLevel, kLastLevel);

    m_group.clear();
    for (int i = 0; i < n; ++i) {
        boxes.PickItem(m_ctx.random);
        m_group += QString::fromStdString(boxes.currentLetter());
        boxes.intLastItem = boxes.currentItem();
    }
    c.lblCorrectGroup->setText(m_group);
    // One voice spells the whole group, and every replay of it.
    m_voice = m_ctx.state.voice = drawVoice(m_ctx);

    m_firstSlot = firstSlot(n);
    for (int k = m_firstSlot; k < m_firstSlot + n; ++k)
        showWaitingSlot(m_ctx, k);

    startSpelling();
    focusAnswerBox();
}

void GroupsMode::startSpelling()
{
    m_spelledPos = 1;
    m_ctx.c.lblSpelledPos->setText(QString::number(m_spelledPos));
    startModeTimer(m_ctx, m_tmrSpell, kFirstLetterDelay);
}

void GroupsMode::spellNextLetter()
{
    // The interval is set before the letter is queued: the next tick falls
    // due 700 ms from now, or at once when the recording outlasts that.
    m_tmrSpell->setInterval(m_ctx.clock.interval(kLetterInterval));
    const int p = m_spelledPos;
    if (p >= 1 && p <= m_group.size())
        m_ctx.sound.QueueSound(letterRecordingPath(m_group.mid(p - 1, 1)), m_voice);
    if (p >= m_group.size())
        m_tmrSpell->stop();
    m_spelledPos = p + 1;
    m_ctx.c.lblSpelledPos->setText(QString::number(m_spelledPos));
}

void GroupsMode::replay(ReplayControl from)
{
    if (from == ReplayControl::Letter)
        return;
    m_blnPerfect = false;
    startSpelling(); // a spelling under way starts over
    if (from == ReplayControl::RepeatButton)
        focusAnswerBox();
}

void GroupsMode::answerBoxEnter()
{
    CheckGroupAnswer();
}

void GroupsMode::CheckGroupAnswer()
{
    Controls& c = m_ctx.c;
    engine::BoxScheduler& boxes = m_ctx.state.boxes;
    m_tmrSpell->stop(); // a letter already queued is still heard

    // Padding gives every position up to the tenth a character; one the
    // learner left out reads "_".
    const QStringList typed = characters(c.txtAnswer->text() + kUntyped.repeated(kAnswerSlots));

    // Characters typed beyond the group's length are ignored.
    for (int i = 0; i < m_group.size(); ++i) {
        const int k = m_firstSlot + i;
        setSlotUnderline(c.Label5[k], false);

        const QString& t = typed[i];
        const QString right = m_group.mid(i, 1);
        const QString shown = t.size() == 1 ? QString(upperCaseKey(t.front())) : t;
        // The group holds "A" to "Z" and digits: case does not count.
        showJudgedSlot(m_ctx, k, shown, right, shown == right);
        if (shown == right) {
            boxes.moveLetter(t.toStdString(), engine::kVerdictRight);
        } else {
            m_blnPerfect = false;
            // The typed letter drops when it is practised, and then the right one.
            boxes.moveLetter(t.toStdString(), engine::kVerdictWrong);
            boxes.moveLetter(right.toStdString(), engine::kVerdictWrong);
        }
    }

    setSlotsPlayable(m_ctx, true);
    c.txtAnswer->hide();
    c.cmdOK->hide();
    const Language language = m_ctx.language();
    c.Label12->setText(texts::groupCheckPrompt.in(language));

    // A group that is not perfect leaves the count as it is: the five
    // perfect groups of a level need not follow one another.
    if (m_blnPerfect)
        ++m_intPerfectGroups;
    if (m_intPerfectGroups == kPerfectGroupsPerLevel) {
        m_intPerfectGroups = 0;
        // The caption of NEXT is what tells it to raise the level or to leave;
        // a flag click on the menu may still rewrite it before it acts.
        if (c.lblGrade->text() != QString::number(kLastLevel)) {
            c.lblNext->setText(QString::fromLatin1(texts::levelUpCaption));
            c.Label12->setText(texts::levelUp.in(language));
        } else {
            c.lblNext->setText(QString::fromLatin1(texts::exitCaption));
            c.Label12->setText(QString::fromLatin1(texts::congratulations));
        }
    }
    m_ctx.state.nextOwner = PracticeMode::Groups;
    c.lblNext->show();
    c.lblNext->setFocus();
}

void GroupsMode::next()
{
    Controls& c = m_ctx.c;
    if (hasCaption(c.lblNext, texts::levelUpCaption)) {
        c.lblNext->setText(QString::fromLatin1(texts::nextCaption));
        const int level = c.lblGrade->text().toInt() + 1;
        c.lblGrade->setText(QString::number(level));
        setTextColor(c.lblGrade, vbColor(levelColour(level)));
    }
    c.Label12->setText(texts::nextGroupPrompt.in(m_ctx.language()));
    c.lblNext->hide();
    hideAllSlots(m_ctx);
    setSlotsPlayable(m_ctx, false);
    c.txtAnswer->clear();
    c.txtAnswer->show();
    NextGroup();
}

// Moving the focus may fail, such as when the answer box cannot take it; the
// run goes on without it.
void GroupsMode::focusAnswerBox()
{
    m_ctx.c.txtAnswer->setFocus();
}
