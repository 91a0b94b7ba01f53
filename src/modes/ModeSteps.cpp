/*
 * Steps shared by the practice modes, each working through a ModeContext so that no mode touches a
 * widget. They compose the practice set and pool, show grades and scores, draw voices, and keep
 * the answer slots' letters, voices and recordings in the shared practice state. The display and
 * play steps work as pairs on that state. Slots become playable only after makeSlotsPlayable and
 * stop being playable again at clearAnswers. showJudgedSlot, showWaitingSlot and showSpelledAnswer
 * store what playSlot and playSpelledSlot later queue.
 */
#include "modes/ModeSteps.h"

#include "engine/Grade.h"
#include "engine/RandomSource.h"
#include "engine/Spelling.h"
#include "modes/ModeClock.h"
#include "modes/ModeContext.h"
#include "modes/PracticeLog.h"
#include "modes/PracticeRun.h"
#include "modes/PracticeView.h"
#include "sound/SoundQueue.h"

#include <QTimer>

#include <algorithm>

// Parented to the timer owner, which deletes it with itself and lets tests find it by its object
// name; a precise timer keeps the millisecond intervals the modes ask for.
QTimer* makeModeTimer(ModeContext& ctx, const char* name)
{
    auto* timer = new QTimer(&ctx.timerOwner);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}

void startModeTimer(const ModeContext& ctx, QTimer* timer, int ms)
{
    // The clock turns the interval into the scaled one, or into the largest int for a driven
    // clock, so that such a timer waits for the test to fire it.
    timer->start(ctx.clock.interval(ms));
}

// The set and the own letters are stored even when the set is empty; only the return value tells
// the caller whether there is anything to practise.
bool composePracticeSet(ModeContext& ctx)
{
    const engine::ComposedSet composed = engine::composeSet(ctx.view.settings().practice);
    ctx.view.keepOwnLetters(composed.ownLetters);
    ctx.state.practiceSet = composed.practiceSet;
    return !composed.isEmpty();
}

void rebuildPool(ModeContext& ctx)
{
    ctx.state.boxes.buildPool(ctx.state.practiceSet);
    ctx.log.poolBuilt(ctx.state.boxes);
}

// A negative box means the letter is not in the pool, and then nothing is added; the letter is
// recorded in upper case.
void noteBox(const ModeContext& ctx, AnsweredItem& answer, const QString& letter)
{
    const int box = ctx.state.boxes.boxOf(letter.toStdString());
    if (box >= 0)
        answer.boxes.emplace_back(letter.toUpper(), box);
}

// Shows the caption and band on screen and returns the sentence a screen reader speaks for the
// same grade.
QString showGrade(ModeContext& ctx)
{
    const engine::Grade grade = engine::gradeFor(ctx.state.boxes);
    const QString caption = QString::fromStdString(grade.caption);
    ctx.view.showGrade(caption, grade.band);
    const Language language = ctx.view.language();
    return texts::gradeSpoken.in(language).arg(texts::spokenGrade(caption, language));
}

QString showSeriesScore(ModeContext& ctx, int right, int of)
{
    ctx.view.showSeriesScore(right, of);
    return texts::seriesScore.in(ctx.view.language()).arg(right).arg(of);
}

// A fixed choice needs no draw. For Either, the voices stream is reseeded and then drawn from,
// leaving the letter stream untouched: a draw of 0.3 gives Male and 0.7 gives Female.
Voice drawVoice(ModeContext& ctx)
{
    switch (ctx.view.settings().voice) {
    case engine::VoiceChoice::Male:
        return Voice::Male;
    case engine::VoiceChoice::Female:
        return Voice::Female;
    case engine::VoiceChoice::Either:
        break;
    }
    ctx.voices.reseed();
    return ctx.voices.uniform() < 0.5 ? Voice::Male : Voice::Female;
}

void playCurrentItem(ModeContext& ctx)
{
    ctx.sound.queue({QString::fromStdString(ctx.state.boxes.currentLetter()), ctx.state.voice});
}

void playSlot(ModeContext& ctx, int slot)
{
    // An out-of-range slot, or a slot not yet made playable, queues nothing.
    if (slot < 0 || slot >= kSlotCount || !ctx.state.playable[slot])
        return;
    ctx.sound.queue({ctx.state.slotLetters[slot], ctx.state.slotVoice[slot]});
}

namespace
{

// The text is kept in slotLetters so that playSlot can queue it later.
void showSlot(ModeContext& ctx, int k, const QString& text, SlotMark mark, const QString& spoken)
{
    ctx.state.slotLetters[k] = text;
    ctx.view.showSlot(k, text, mark, spoken);
}

} // namespace

QString showJudgedSlot(ModeContext& ctx, int k, const QString& given, const QString& correct,
                       bool right)
{
    const Language language = ctx.view.language();
    // Both the answer slot and its correction slot take the voice the item was heard in, so
    // replaying either one uses that voice.
    ctx.state.slotVoice[k] = ctx.state.slotVoice[k + kAnswerSlots] = ctx.state.voice;
    if (right) {
        const QString spoken = texts::slotRight.in(language).arg(given);
        showSlot(ctx, k, given, SlotMark::Right, spoken);
        return spoken;
    }
    // A wrong answer shows the given letter in slot k and the correct one in the correction slot
    // below it; only slot k's sentence is returned.
    const QString spoken = texts::slotWrong.in(language).arg(given, correct);
    showSlot(ctx, k, given, SlotMark::Wrong, spoken);
    showSlot(ctx, k + kAnswerSlots, correct, SlotMark::Correction,
             texts::slotCorrection.in(language).arg(correct));
    return spoken;
}

QString joinAnnounced(const QStringList& parts)
{
    // A full stop between the parts, so that a screen reader pauses there.
    return parts.join(QStringLiteral(". "));
}

void showWaitingSlot(ModeContext& ctx, int k)
{
    ctx.state.slotVoice[k] = ctx.state.slotVoice[k + kAnswerSlots] = ctx.state.voice;
    showSlot(ctx, k, QStringLiteral("?"), SlotMark::Waiting,
             texts::slotWaiting.in(ctx.view.language()));
}

// Until the next makeSlotsPlayable no answer slot plays, and every spelled recording is emptied.
void clearAnswers(ModeContext& ctx)
{
    ctx.state.playable.reset();
    ctx.state.spelledRecordings.fill(QString());
    ctx.view.clearAnswers();
}

namespace
{

// The recording of a character of a spelled item: a letter or digit by its
// name, "@", ".", "-" and "_" by their words; nothing for any other.
QString recordingOf(char32_t c)
{
    // Only upper-case letters and digits have a recording of their own; a lower-case letter gets
    // none.
    if ((c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9'))
        return QString(QChar(static_cast<char16_t>(c)));
    switch (c) {
    case U'@':
        return QString::fromLatin1(engine::kWordAt);
    case U'.':
        return QString::fromLatin1(engine::kWordDot);
    case U'-':
        return QString::fromLatin1(engine::kWordDash);
    case U'_':
        return QString::fromLatin1(engine::kWordUnderscore);
    default:
        return {};
    }
}

// A character as a screen reader should say it: the words' characters by
// their names in the interface language.
QString spokenCharacter(char32_t c, Language language)
{
    switch (c) {
    case U'@':
        return texts::atSpoken.in(language);
    case U'.':
        return texts::dotSpoken.in(language);
    case U'-':
        return texts::dashSpoken.in(language);
    case U'_':
        return texts::underscoreSpoken.in(language);
    default:
        return QString::fromUcs4(&c, 1);
    }
}

} // namespace

QStringList showSpelledAnswer(ModeContext& ctx, const engine::JudgedSpelling& judged)
{
    const Language language = ctx.view.language();
    std::vector<SpelledSlot> shown;
    QStringList spoken;
    // At most kSpelledSlots positions are shown. With five more positions than slots, notShown is
    // 5 and one extra sentence reports them.
    const std::size_t count =
        std::min(judged.positions.size(), static_cast<std::size_t>(kSpelledSlots));
    for (std::size_t i = 0; i < count; ++i) {
        const engine::SpelledPosition& p = judged.positions[i];
        SpelledSlot slot{QString::fromUcs4(&p.shown, 1), {}, SlotMark::Right, {}, {}};
        const QString given = spokenCharacter(p.shown, language);
        // A right of '\0' marks a typed character with no counterpart. The case is chosen in
        // order: missed, then extra, then wrong.
        const QString right = p.right == '\0' ? QString() : spokenCharacter(p.right, language);
        if (p.isRight) {
            slot.spoken = texts::slotRight.in(language).arg(given);
        } else {
            slot.mark = SlotMark::Wrong;
            if (p.right != '\0') {
                slot.correction = QString(QLatin1Char(p.right));
                slot.correctionSpoken = texts::slotCorrection.in(language).arg(right);
            }
            if (p.missed)
                slot.spoken = texts::slotMissed.in(language).arg(right);
            else if (p.right == '\0')
                slot.spoken = texts::slotExtra.in(language).arg(given);
            else
                slot.spoken = texts::slotWrong.in(language).arg(given, right);
        }
        // Position i keeps the recording of what is shown, and i plus kSpelledSlots keeps that of
        // its correction. A missed position and a slot without a correction keep an empty name.
        ctx.state.spelledRecordings[i] = p.missed ? QString() : recordingOf(p.shown);
        ctx.state.spelledRecordings[i + kSpelledSlots] =
            slot.correction.isEmpty() ? QString()
                                      : recordingOf(static_cast<unsigned char>(p.right));
        spoken << slot.spoken;
        shown.push_back(slot);
    }
    const int notShown = static_cast<int>(judged.positions.size() - count);
    if (notShown > 0)
        spoken << texts::spelledNotShown.in(language).arg(notShown);
    ctx.view.showSpelledAnswer(shown, notShown);
    return spoken;
}

void playSpelledSlot(ModeContext& ctx, int k)
{
    // Unlike playSlot, this plays in the current item's voice, and an empty name queues nothing.
    if (k < 0 || k >= kSpelledSlotCount)
        return;
    const QString& name = ctx.state.spelledRecordings[static_cast<std::size_t>(k)];
    if (!name.isEmpty())
        ctx.sound.queue({name, ctx.state.voice});
}

void makeSlotsPlayable(ModeContext& ctx)
{
    ctx.state.playable.set();
}
