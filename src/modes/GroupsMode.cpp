#include "modes/GroupsMode.h"

#include "engine/Grade.h"
#include "modes/ModeClock.h"
#include "modes/ModeContext.h"
#include "modes/ModeSteps.h"
#include "modes/PracticeLog.h"
#include "modes/PracticeRun.h"
#include "modes/PracticeView.h"
#include "sound/SoundQueue.h"

#include <QTimer>

namespace
{

// The first letter sounds as soon as the group is on screen, the others the
// gap between letters apart (Options), or right after the letter before them
// when it lasts longer.
constexpr int kFirstLetterDelay = 1;

constexpr char kModeKey[] = "groups";

} // namespace

GroupsMode::GroupsMode(ModeContext& context)
    : Mode(context), m_spellTimer(makeModeTimer(context, "spellTimer")),
      m_speechTimer(makeModeTimer(context, "groupsSpeechTimer")),
      m_response(context.sound, context.clock)
{
    QObject::connect(m_spellTimer, &QTimer::timeout, m_spellTimer, [this] { spellNextLetter(); });
    m_speechTimer->setSingleShot(true);
    QObject::connect(m_speechTimer, &QTimer::timeout, m_speechTimer, [this] {
        m_speechTimer->stop();
        startSpelling();
    });
}

bool GroupsMode::start()
{
    if (!composePracticeSet(m_ctx))
        return false; // nothing to practise: the menu stays
    PracticeView& view = m_ctx.view;
    const Language language = view.language();

    view.beginPractice(PracticeScreenKind::Typed);
    m_ctx.state.boxes.setWeights(engine::kGroupsWeights);

    view.showGradeCaption(texts::levelCaptionWords.in(language));
    // Every run of groups climbs from the first level, whatever an earlier
    // run left counted.
    m_levels.restart();
    const QString level = showLevel();

    view.showText(ScreenText::TypedPrompt, texts::groupsPrompt.in(language));
    view.showText(ScreenText::RepeatCaption, texts::repeat.in(language));

    rebuildPool(m_ctx);
    presentGroup();
    view.announce(level);
    return true;
}

void GroupsMode::interrupt()
{
    m_spellTimer->stop();
    m_speechTimer->stop();
}

void GroupsMode::leave()
{
    m_spellTimer->stop();
    m_speechTimer->stop();
}

QString GroupsMode::showLevel(int perfectGroups)
{
    m_shownPerfect = perfectGroups;
    const int level = m_levels.level();
    m_ctx.view.showLevel({level, engine::kLastLevel, perfectGroups, engine::kPerfectGroupsPerLevel,
                          engine::GroupLevels::bandOf(level)});
    return joinAnnounced(
        {texts::levelOfSpoken.in(m_ctx.view.language()).arg(level).arg(engine::kLastLevel),
         perfectGroupsSpoken()});
}

QString GroupsMode::perfectGroupsSpoken() const
{
    return texts::perfectGroupsSpoken.in(m_ctx.view.language())
        .arg(m_shownPerfect)
        .arg(engine::kPerfectGroupsPerLevel);
}

void GroupsMode::presentGroup()
{
    m_groupPerfect = true;
    m_groupJudged = false;
    const int length = m_levels.level();
    m_round.draw(m_ctx.state.boxes, m_ctx.random, length);
    m_group = QString::fromStdString(m_round.letters());
    // One voice spells the whole group, and every replay of it.
    m_voice = m_ctx.state.voice = drawVoice(m_ctx);

    m_ctx.view.askTypedAnswer();
    m_firstSlot = engine::firstSlotOfGroup(length);
    for (int k = m_firstSlot; k < m_firstSlot + length; ++k)
        showWaitingSlot(m_ctx, k);

    m_response.itemAsked(m_group);
    // The keyboard has just moved to the answer box.
    spellAfterSpeech();
}

void GroupsMode::spellAfterSpeech()
{
    m_spellTimer->stop();
    if (const int pause = m_ctx.view.speechPause(); pause > 0)
        startModeTimer(m_ctx, m_speechTimer, pause);
    else
        startSpelling();
}

void GroupsMode::startSpelling()
{
    m_spelledPos = 1;
    startModeTimer(m_ctx, m_spellTimer, kFirstLetterDelay);
}

void GroupsMode::spellNextLetter()
{
    // The interval is set before the letter is queued: the next tick falls
    // due the gap from now, or at once when the recording outlasts that.
    m_spellTimer->setInterval(m_ctx.clock.interval(m_ctx.view.settings().letterGap));
    const int p = m_spelledPos;
    if (p >= 1 && p <= m_group.size())
        m_ctx.sound.queue({m_group.mid(p - 1, 1), m_voice});
    if (p >= m_group.size())
        m_spellTimer->stop();
    m_spelledPos = p + 1;
}

void GroupsMode::replay(ReplayControl from)
{
    // The replay keys stand for the loudspeaker, which shows all through groups.
    if (from == ReplayControl::Key)
        from = ReplayControl::Loudspeaker;
    if (from != ReplayControl::Loudspeaker && from != ReplayControl::RepeatButton)
        return;
    // The rule is told where it bites: the group still being answered loses
    // its chance to count. A judged group was counted already.
    const bool costsTheCount = m_groupPerfect && !m_groupJudged;
    m_groupPerfect = false;
    if (from == ReplayControl::RepeatButton)
        m_ctx.view.focusAnswerBox();
    if (costsTheCount) {
        m_ctx.view.showGroupReplayed();
        m_ctx.view.announce(texts::groupReplayed.in(m_ctx.view.language()));
    }
    spellAfterSpeech(); // a spelling under way starts over
}

void GroupsMode::answerEntered(const QString& typed)
{
    judgeGroup(typed);
}

void GroupsMode::judgeGroup(const QString& typedGroup)
{
    PracticeView& view = m_ctx.view;
    m_spellTimer->stop(); // a letter already queued is still heard
    m_speechTimer->stop();
    m_groupJudged = true;
    const ResponseClock::Response response = m_response.answeredNow();

    const std::u32string typed = typedGroup.toStdU32String();
    const std::vector<engine::JudgedPosition> judged = m_round.judge(m_ctx.state.boxes, typed);
    QStringList announced;
    std::vector<AnsweredItem> answers;
    for (std::size_t i = 0; i < judged.size(); ++i) {
        const engine::JudgedPosition& position = judged[i];
        const QString shown = QString::fromUcs4(&position.shown, 1);
        const QString right(QLatin1Char(position.right));
        announced << showJudgedSlot(m_ctx, m_firstSlot + static_cast<int>(i), shown, right,
                                    position.isRight);
        m_ctx.state.confusions.countAnswer(static_cast<unsigned char>(position.right),
                                           position.shown);
        if (!position.isRight)
            m_groupPerfect = false;

        // Each position is an answer of its own, with the boxes the whole
        // group's judging left.
        AnsweredItem& answer = answers.emplace_back(
            AnsweredItem{.mode = QString::fromLatin1(kModeKey),
                         .asked = right,
                         .given = shown,
                         .right = position.isRight,
                         .voice = response.heard ? std::optional(m_voice) : std::nullopt,
                         .responseMs = response.ms,
                         .counted = AnswerCount::Heard});
        noteBox(m_ctx, answer, right);
        if (!position.isRight)
            noteBox(m_ctx, answer, shown);
    }

    makeSlotsPlayable(m_ctx);
    const Language language = view.language();
    QString prompt = texts::groupCheckPrompt.in(language);

    // A level-up or the end starts the count again; until NEXT the grade
    // area shows the five that earned it.
    const engine::GroupLevels::Step step = m_levels.countGroup(m_groupPerfect);
    showLevel(step == engine::GroupLevels::Step::NextGroup ? m_levels.perfectGroups()
                                                           : engine::kPerfectGroupsPerLevel);
    switch (step) {
    case engine::GroupLevels::Step::NextGroup:
        break;
    case engine::GroupLevels::Step::LevelUp:
        m_ctx.state.nextStep = NextStep::LevelUp;
        view.showText(ScreenText::NextCaption, QString::fromLatin1(texts::levelUpCaption));
        prompt = texts::levelUp.in(language);
        break;
    case engine::GroupLevels::Step::Finished:
        m_ctx.state.nextStep = NextStep::Finish;
        view.showText(ScreenText::NextCaption, QString::fromLatin1(texts::exitCaption));
        prompt = QString::fromLatin1(texts::congratulations);
        break;
    }
    view.showText(ScreenText::TypedPrompt, prompt);
    m_ctx.state.nextOwner = this;
    view.showTypedAnswerJudged();
    for (const AnsweredItem& answer : answers)
        m_ctx.log.answered(answer);
    m_ctx.log.seriesEnded(QString::fromLatin1(kModeKey), QString::number(m_levels.level()));
    announced << prompt << perfectGroupsSpoken();
    view.announce(joinAnnounced(announced));
}

void GroupsMode::next()
{
    PracticeView& view = m_ctx.view;
    QString level;
    if (m_ctx.state.nextStep == NextStep::LevelUp) {
        m_ctx.state.nextStep = NextStep::NextItem;
        view.showText(ScreenText::NextCaption, QString::fromLatin1(texts::nextCaption));
        m_levels.raise();
        level = showLevel();
    } else if (m_shownPerfect != m_levels.perfectGroups()) {
        // A level-up that a flag click dropped: the five that earned it give
        // way to the count as it stands.
        showLevel();
    }
    view.showText(ScreenText::TypedPrompt, texts::nextGroupPrompt.in(view.language()));
    clearAnswers(m_ctx);
    presentGroup();
    if (!level.isEmpty())
        view.announce(level);
}
