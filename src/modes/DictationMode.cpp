#include "modes/DictationMode.h"

#include "engine/BoxScheduler.h"
#include "engine/Grade.h"
#include "engine/RandomSource.h"
#include "modes/ModeClock.h"
#include "modes/ModeContext.h"
#include "modes/ModeSteps.h"
#include "modes/PracticeLog.h"
#include "modes/PracticeRun.h"
#include "modes/PracticeView.h"
#include "modes/SpellingLists.h"
#include "sound/SoundQueue.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{

constexpr char kModeKey[] = "dictation";

// The first step sounds as soon as the item is asked, unless a screen reader
// needs the time to speak.
constexpr int kFirstStepDelay = 1;

bool isLeftOut(const engine::DictationLists& lists, const char* key)
{
    return std::find(lists.leftOut.begin(), lists.leftOut.end(), key) != lists.leftOut.end();
}

bool hasSomethingToSpell(const QString& item)
{
    return !engine::Spelling(foldForSpelling(item).toStdString()).isEmpty();
}

// The items of every list chosen, built-in ones first, as written.
QStringList chosenItems(const engine::DictationLists& lists)
{
    QStringList items;
    for (const char* key : kBuiltInListKeys)
        if (!isLeftOut(lists, key))
            items << builtInSpellingList(QString::fromLatin1(key)).items;
    if (!isLeftOut(lists, engine::DictationLists::kOwnListKey))
        for (const std::string& item : lists.ownItems)
            items << QString::fromStdString(item);
    // Kept settings may hold what no file would give.
    items.removeIf([](const QString& item) { return !hasSomethingToSpell(item); });
    return items;
}

} // namespace

DictationMode::DictationMode(ModeContext& context)
    : Mode(context), m_spellTimer(makeModeTimer(context, "dictationTimer")),
      m_response(context.sound, context.clock)
{
    QObject::connect(m_spellTimer, &QTimer::timeout, m_spellTimer, [this] { spellNextStep(); });
}

bool DictationMode::start()
{
    QStringList items = chosenItems(m_ctx.view.settings().dictation);
    if (items.isEmpty())
        return false; // nothing to spell: the menu stays
    m_items = std::move(items);
    PracticeView& view = m_ctx.view;
    const Language language = view.language();

    view.beginPractice(PracticeScreenKind::Typed);
    // Items hold letters and digits whatever the menu chooses to practise.
    m_ctx.state.practiceSet = std::string(engine::kAlphabet) + std::string(engine::kDigits);
    m_ctx.state.boxes.setWeights(engine::kGroupsWeights);
    view.showGradeCaption(texts::gradeCaption.in(language));
    view.showNoGrade(); // no grade is seen before the first series ends
    view.showText(ScreenText::RepeatCaption, texts::repeat.in(language));

    rebuildPool(m_ctx);
    m_itemNumber = 0;
    m_perfectItems = m_charactersRight = m_charactersAsked = 0;
    m_spokenThisSeries.clear();
    presentItem();
    return true;
}

void DictationMode::interrupt()
{
    m_spellTimer->stop();
}

void DictationMode::leave()
{
    m_spellTimer->stop();
}

void DictationMode::drawItem()
{
    // An item is not spelled twice in a series while the lists hold others.
    std::vector<int> unspoken;
    for (int i = 0; i < m_items.size(); ++i)
        if (std::find(m_spokenThisSeries.begin(), m_spokenThisSeries.end(), i) ==
            m_spokenThisSeries.end())
            unspoken.push_back(i);
    if (unspoken.empty()) {
        m_spokenThisSeries.clear();
        for (int i = 0; i < m_items.size(); ++i)
            unspoken.push_back(i);
    }
    m_ctx.random.reseed();
    const auto count = static_cast<double>(unspoken.size());
    const auto drawn =
        std::min(unspoken.size() - 1, static_cast<std::size_t>(m_ctx.random.uniform() * count));
    const int index = unspoken[drawn];
    m_spokenThisSeries.push_back(index);
    m_item = m_items[index];
    m_spelling.emplace(foldForSpelling(m_item).toStdString());
}

void DictationMode::presentItem()
{
    PracticeView& view = m_ctx.view;
    m_itemNumber += 1;
    m_judged = false;
    drawItem();
    m_voice = m_ctx.state.voice = drawVoice(m_ctx);

    view.showText(
        ScreenText::TypedPrompt,
        texts::dictationPrompt.in(view.language()).arg(m_itemNumber).arg(kItemsPerSeries));
    view.askTypedAnswer();
    m_response.itemAsked(QString::fromStdString(m_spelling->judged()));
    // The keyboard has just moved to the answer box: while a screen reader
    // speaks it, and the verdict before it, the first letter waits.
    startSpelling(1, std::max(kFirstStepDelay, view.speechPause()));
}

void DictationMode::startSpelling(int slowdown, int firstDelay)
{
    m_step = 0;
    m_slowdown = slowdown;
    startModeTimer(m_ctx, m_spellTimer, firstDelay);
}

void DictationMode::spellNextStep()
{
    const std::vector<engine::SpokenToken>& steps = m_spelling->spoken();
    if (m_step >= steps.size()) {
        m_spellTimer->stop();
        return;
    }
    const engine::SpokenToken& step = steps[m_step++];
    // A pause is no sound of its own: the next step comes twice the gap later.
    int gap = m_ctx.view.settings().letterGap * m_slowdown;
    if (m_step < steps.size() && steps[m_step].kind == engine::SpokenToken::Kind::Pause) {
        gap *= 2;
        ++m_step;
    }
    // The interval is set before the step is queued, so that the next one
    // falls due the gap from now, or at once when the recording lasts longer.
    if (m_step < steps.size())
        m_spellTimer->setInterval(m_ctx.clock.interval(gap));
    else
        m_spellTimer->stop();
    m_ctx.sound.queue({QString::fromStdString(step.name), m_voice});
}

void DictationMode::replay(ReplayControl from)
{
    switch (from) {
    case ReplayControl::Loudspeaker:
    case ReplayControl::Key:
        startSpelling(1, kFirstStepDelay);
        break;
    case ReplayControl::RepeatButton:
        startSpelling(1, kFirstStepDelay);
        if (!m_judged)
            m_ctx.view.focusAnswerBox();
        break;
    case ReplayControl::SlowKey:
        startSpelling(2, kFirstStepDelay);
        break;
    case ReplayControl::Letter:
        break;
    }
}

void DictationMode::answerEntered(const QString& typed)
{
    if (!m_judged)
        judgeItem(typed);
}

void DictationMode::judgeItem(const QString& typed)
{
    PracticeView& view = m_ctx.view;
    PracticeRun& run = m_ctx.state;
    m_judged = true;
    m_spellTimer->stop(); // a step already queued is still heard
    const ResponseClock::Response response = m_response.answeredNow();

    // The answer is folded as the item was: "Šárka" typed is right for "Šárka".
    const engine::JudgedSpelling judged =
        m_spelling->judge(foldForSpelling(typed).toStdU32String());
    std::vector<AnsweredItem> answers;
    for (const engine::SpelledPosition& position : judged.positions) {
        if (position.right != '\0') {
            ++m_charactersAsked;
            if (position.isRight)
                ++m_charactersRight;
        }
        if (!position.isLetterOrDigit)
            continue;
        // As in a group: a right letter climbs; for a wrong one the letter
        // typed drops first, when it is practised, then the right one.
        const std::string right(1, position.right);
        if (position.isRight) {
            run.boxes.moveLetter(right, engine::Verdict::Right);
        } else {
            if (!position.missed && position.shown < 0x80)
                run.boxes.moveLetter(std::string(1, static_cast<char>(position.shown)),
                                     engine::Verdict::Wrong);
            run.boxes.moveLetter(right, engine::Verdict::Wrong);
        }
        run.confusions.countAnswer(static_cast<unsigned char>(position.right), position.shown);

        const QString asked = QString::fromStdString(right);
        const QString given = QString::fromUcs4(&position.shown, 1);
        AnsweredItem& answer = answers.emplace_back(
            AnsweredItem{.mode = QString::fromLatin1(kModeKey),
                         .asked = asked,
                         .given = given,
                         .right = position.isRight,
                         .voice = response.heard ? std::optional(m_voice) : std::nullopt,
                         .responseMs = response.ms,
                         .counted = AnswerCount::Heard});
        noteBox(m_ctx, answer, asked);
        if (!position.isRight && !position.missed)
            noteBox(m_ctx, answer, given);
    }
    if (judged.perfect)
        ++m_perfectItems;

    QStringList announced = showSpelledAnswer(m_ctx, judged);
    const Language language = view.language();
    const bool seriesEnds = m_itemNumber >= kItemsPerSeries;
    QString prompt = judged.perfect ? texts::dictationPerfect.in(language)
                                    : texts::dictationCheckPrompt.in(language);
    QString grade;
    if (seriesEnds) {
        const int percent =
            m_charactersAsked == 0
                ? 0
                : static_cast<int>(std::lround(100.0 * m_charactersRight / m_charactersAsked));
        prompt = texts::dictationSeriesDone.in(language).arg(percent);
        grade = showGrade(m_ctx);
    }
    view.showText(ScreenText::TypedPrompt, prompt);
    run.nextOwner = this;
    view.showTypedAnswerJudged();
    for (const AnsweredItem& answer : answers)
        m_ctx.log.answered(answer);
    if (seriesEnds)
        m_ctx.log.seriesEnded(QString::fromLatin1(kModeKey),
                              QString::fromStdString(engine::gradeFor(run.boxes).caption));
    announced << prompt;
    if (!grade.isEmpty())
        announced << grade;
    view.announce(joinAnnounced(announced));
}

void DictationMode::next()
{
    if (m_itemNumber >= kItemsPerSeries) {
        m_itemNumber = 0;
        m_perfectItems = m_charactersRight = m_charactersAsked = 0;
        m_spokenThisSeries.clear();
    }
    clearAnswers(m_ctx);
    presentItem();
}
