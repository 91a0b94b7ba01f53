/*
 * Puts what the practice modes show onto the practice controls and the main window's grade area,
 * and turns presses on those controls into calls on Modes. connectTo's lambdas hold the Modes by
 * reference and live as long as this object, so the Modes must outlive the screen. Each run starts
 * with beginPractice, which hides every direct child of the practice frame except the named ones;
 * the ask, check and judged methods then show and hide single controls on top of that. The grade
 * area keeps shared state (whether a level shows, the last level and the last series score), so
 * that writeGradeDetail, describeGradeArea and applyLanguage can rewrite it in another language.
 */
#include "app/PracticeScreen.h"

#include "app/ScreenReader.h"
#include "modes/Modes.h"
#include "sound/SoundQueue.h"

#include "ui/Captions.h"
#include "ui/ClickLabel.h"
#include "ui/Colours.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/HandPointer.h"
#include "ui/SpokenNotice.h"

#include <QFrame>
#include <QLineEdit>

#include <algorithm>

namespace
{

// Colours of the answer slots. The green of a right answer keeps its hue and
// is dark enough to read at 3:1 on the light paper, on a projector too.
constexpr QRgb kRightColour = 0x008A00;
constexpr QRgb kWrongColour = 0xFF0000;
constexpr QRgb kWaitingColour = 0x000000;

// The level as its label reads beneath the caption: "4 of 10".
QString spokenLevel(const LevelStanding& standing, Language language)
{
    return QString::number(standing.level) + QLatin1Char(' ') +
           texts::levelOutOf.in(language).arg(standing.highest);
}

void setUnderline(QWidget* slot, bool underline)
{
    QFont font = slot->font();
    // Only the underline changes; the face and size come from the slot's current font, and a font
    // that already matches is not set again.
    if (font.underline() == underline)
        return;
    font.setUnderline(underline);
    slot->setFont(font);
}

} // namespace

PracticeScreen::PracticeScreen(const PracticeControls& controls,
                               const PracticeSurroundings& surroundings,
                               const engine::Settings& settings,
                               std::function<void(const std::string&)> keepOwnLetters,
                               QObject* parent)
    : QObject(parent), m_controls(controls), m_around(surroundings), m_settings(settings),
      m_keepOwnLetters(std::move(keepOwnLetters))
{
}

void PracticeScreen::connectTo(Modes& modes, SoundQueue& sound)
{
    const PracticeControls& c = m_controls;
    // The connections use this object as their context, so they end with the screen; the Modes
    // captured by reference must live at least as long.
    connect(c.loudspeaker, &QAbstractButton::clicked, this,
            [&modes] { modes.replay(ReplayControl::Loudspeaker); });
    connect(c.repeatButton, &QAbstractButton::clicked, this,
            [&modes] { modes.replay(ReplayControl::RepeatButton); });
    connect(c.largeLetter, &ClickLabel::clicked, this,
            [&modes] { modes.replay(ReplayControl::Letter); });
    // The box's text is read at the moment OK is pressed, not when the connection is made.
    connect(c.okButton, &QAbstractButton::clicked, this,
            [this, &modes] { modes.answerEntered(m_controls.answerBox->text()); });
    connect(c.correctButton, &QAbstractButton::clicked, this,
            [&modes] { modes.verdictPressed(VerdictButton::Correct); });
    connect(c.wrongButton, &QAbstractButton::clicked, this,
            [&modes] { modes.verdictPressed(VerdictButton::Wrong); });
    connect(c.nextButton, &QAbstractButton::clicked, this, &PracticeScreen::nextPressed);
    // Each answer slot passes its own index k, fixed when the lambda is made.
    for (int k = 0; k < kSlotCount; ++k)
        connect(c.answerSlots[k], &ClickLabel::clicked, this,
                [&modes, k] { modes.slotClicked(k); });
    // A spelled slot stands for the position it shows.
    for (int k = 0; k < kSpelledSlotCount; ++k)
        connect(c.spelledSlots[std::size_t(k)], &ClickLabel::clicked, this, [this, &modes, k] {
            // The column is k modulo kSpelledSlots, less the first column in use; a column to the
            // left of the first shown position gives a negative value and the click is dropped.
            // With m_firstSpelledSlot 3, top slot 5 gives position 2, and the slot beneath it,
            // kSpelledSlots + 5, gives 2 + kSpelledSlots, which is how the modes tell a correction
            // from the position itself.
            const int slot = k % kSpelledSlots - m_firstSpelledSlot;
            if (slot >= 0)
                modes.spelledSlotClicked(slot + (k < kSpelledSlots ? 0 : kSpelledSlots));
        });

    // The one message the program shows: a play that reached no sound device
    // shows it, the next one that reached a device takes it away. It covers
    // nothing and asks for nothing; the practice goes on.
    connect(&sound, &SoundQueue::played, this, [this](PlayOutcome outcome) {
        QLabel* notice = m_controls.noSoundNotice;
        // Only NoDevice shows the notice; every other outcome hides it, whether or not it was
        // showing.
        if (outcome == PlayOutcome::NoDevice) {
            // The text is set on each showing so that it is in the language of the moment.
            notice->setText(texts::noSound.in(m_settings.language));
            notice->show();
        } else {
            notice->hide();
        }
    });
}

void PracticeScreen::applyLanguage(Language language)
{
    const PracticeControls& c = m_controls;
    c.prompt->setText(texts::listeningPrompt.in(language));
    c.checkPrompt->setText(texts::checkPrompt.in(language));
    setNextCaption(texts::nextButton.in(language));
    c.loudspeaker->setToolTip(texts::replayTip(language));
    c.loudspeaker->setAccessibleName(texts::playAgain.in(language));
    c.answerBox->setAccessibleName(texts::answerBox.in(language));
    // A notice shown reads on in the new language.
    c.noSoundNotice->setText(texts::noSound.in(language));
    c.groupReplayedNote->setText(texts::groupReplayed.in(language));
    // The caption is seen when the area next shows; a level stays a level.
    m_around.gradeCaption->setText(
        (m_levelShown ? texts::levelCaptionWords : texts::gradeCaption).in(language));
    // For a grade, the spoken name is rebuilt from the label's current text, so the grade itself
    // is kept.
    m_around.gradeLabel->setAccessibleName(
        m_levelShown ? spokenLevel(m_level, language)
                     : texts::spokenGrade(m_around.gradeLabel->text(), language));
    // The detail and the tooltips hold texts in the old language until they are rewritten here.
    writeGradeDetail();
    describeGradeArea();
}

void PracticeScreen::keepOwnLetters(const std::string& letters)
{
    m_keepOwnLetters(letters);
}

void PracticeScreen::showOnly(std::initializer_list<QWidget*> shown)
{
    const PracticeControls& c = m_controls;
    // The practice frame is taken to be the background's parent; every direct child of it is a
    // candidate for hiding.
    QWidget* frame = c.practiceBackground->parentWidget();
    // Hidden first, so that a control losing the focus hands it to one that
    // stays, not to one that is about to go.
    for (QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The background and the no-sound notice are never hidden here, so a showing notice
        // survives a change of screen.
        const bool window = control == c.practiceBackground || control == c.noSoundNotice;
        if (!window && std::find(shown.begin(), shown.end(), control) == shown.end())
            control->hide();
    }
    // The menu goes whenever a practice screen is set up.
    m_around.menuFrame->hide();
    for (QWidget* control : shown)
        control->show();
}

void PracticeScreen::beginPractice(PracticeScreenKind kind)
{
    const PracticeControls& c = m_controls;
    switch (kind) {
    // Listening by key starts with only the prompt and the loudspeaker; the answer slots appear
    // later through showSlot.
    case PracticeScreenKind::ByKey:
        showOnly({c.prompt, c.loudspeaker});
        // A group's waiting slots leave no underline for Listening's answers.
        for (ClickLabel* slot : c.answerSlots)
            setUnderline(slot, false);
        break;
    case PracticeScreenKind::Typed:
        showOnly({c.groupsPrompt, c.answerBox, c.loudspeaker});
        break;
    // Reading aloud and free keys show only the prompt; their large letter and buttons come from
    // later calls.
    case PracticeScreenKind::ReadAloud:
    case PracticeScreenKind::FreeKeys:
        showOnly({c.prompt});
        break;
    }
    // Every kind starts with an empty answer box, even one that keeps it hidden.
    c.answerBox->clear();
}

void PracticeScreen::showText(ScreenText which, const QString& text)
{
    const PracticeControls& c = m_controls;
    switch (which) {
    case ScreenText::Prompt:
        c.prompt->setText(text);
        break;
    case ScreenText::TypedPrompt:
        c.groupsPrompt->setText(text);
        break;
    case ScreenText::NextCaption:
        setNextCaption(text);
        break;
    case ScreenText::RepeatCaption:
        c.repeatButton->setText(text);
        break;
    case ScreenText::CorrectCaption:
        c.correctButton->setText(text);
        break;
    case ScreenText::WrongCaption:
        c.wrongButton->setText(text);
        break;
    }
}

void PracticeScreen::setNextCaption(const QString& caption)
{
    m_controls.nextButton->setText(caption);
    // "Level^Up" would be read "level caret up"; any other caption is read
    // as it stands.
    m_controls.nextButton->setAccessibleName(caption == QLatin1String(texts::levelUpCaption)
                                                 ? QString::fromLatin1(texts::levelUpSpoken)
                                                 : QString());
}

void PracticeScreen::askByEar()
{
    const PracticeControls& c = m_controls;
    c.prompt->show();
    c.loudspeaker->show();
    c.checkPrompt->hide();
    c.nextButton->hide();
}

void PracticeScreen::showSlot(int k, const QString& text, SlotMark mark, const QString& spoken)
{
    // An index outside the slots is ignored without any effect.
    if (k < 0 || k >= kSlotCount)
        return;
    ClickLabel* slot = m_controls.answerSlots[k];
    slot->setText(text);
    // A correction keeps the colour the layout gives the small slots.
    switch (mark) {
    case SlotMark::Right:
        setTextColour(slot, rgb(kRightColour));
        setUnderline(slot, false);
        break;
    case SlotMark::Wrong:
        setTextColour(slot, rgb(kWrongColour));
        setUnderline(slot, false);
        break;
    case SlotMark::Waiting:
        setTextColour(slot, rgb(kWaitingColour));
        setUnderline(slot, true);
        break;
    case SlotMark::Correction:
        break;
    }
    // The spoken name is set for every mark, a correction included.
    slot->setAccessibleName(spoken);
    slot->show();
}

void PracticeScreen::setSlotsPlayable(bool playable)
{
    // The hand pointer marks a slot that plays its letter when clicked.
    for (ClickLabel* slot : m_controls.answerSlots)
        setHandPointer(slot, playable);
}

void PracticeScreen::clearAnswers()
{
    for (ClickLabel* slot : m_controls.answerSlots)
        slot->hide();
    // Hidden slots lose the hand pointer too, so the next run starts with slots that do not look
    // playable.
    setSlotsPlayable(false);
    for (ClickLabel* slot : m_controls.spelledSlots)
        slot->hide();
    m_controls.spelledOverflowNotice->hide();
}

void PracticeScreen::showSpelledAnswer(const std::vector<SpelledSlot>& positions, int notShown)
{
    const PracticeControls& c = m_controls;
    for (ClickLabel* slot : c.spelledSlots)
        slot->hide();
    // Positions beyond the slots are cut off here; the caller reports how many were left out
    // through notShown.
    const int count = std::min(static_cast<int>(positions.size()), kSpelledSlots);
    // An answer that fits one row is centred: (kSpelledColumns - count) / 2 columns stay empty on
    // the left, so 4 positions in 12 columns start at column 4, and 3 positions start at column 4
    // too (9 / 2 rounds down). A longer answer starts at column 0.
    m_firstSpelledSlot = count <= kSpelledColumns ? (kSpelledColumns - count) / 2 : 0;
    for (int i = 0; i < count; ++i) {
        const SpelledSlot& position = positions[std::size_t(i)];
        const int slot = m_firstSpelledSlot + i;
        ClickLabel* answer = c.spelledSlots[static_cast<std::size_t>(slot)];
        answer->setText(position.shown);
        setTextColour(answer, rgb(position.mark == SlotMark::Right ? kRightColour : kWrongColour));
        answer->setAccessibleName(position.spoken);
        setHandPointer(answer, true);
        answer->show();
        if (position.correction.isEmpty())
            continue;
        // A correction goes into the second row, kSpelledSlots further on, in the same column as
        // the position it corrects; the click handler in connectTo undoes this offset.
        const int below = kSpelledSlots + slot;
        ClickLabel* beneath = c.spelledSlots[static_cast<std::size_t>(below)];
        beneath->setText(position.correction);
        beneath->setAccessibleName(position.correctionSpoken);
        setHandPointer(beneath, true);
        beneath->show();
    }
    QLabel* overflow = c.spelledOverflowNotice;
    // The overflow notice shows only while some positions were left out, and its text is rewritten
    // with the count each time.
    overflow->setVisible(notShown > 0);
    if (notShown > 0) {
        overflow->setText(texts::spelledNotShown.in(language()).arg(notShown));
        // The spoken name copies the shown text, count included.
        overflow->setAccessibleName(overflow->text());
    }
}

void PracticeScreen::showCheckScreen()
{
    const PracticeControls& c = m_controls;
    c.prompt->hide();
    c.loudspeaker->hide();
    c.checkPrompt->show();
    // The repeat button has no use on the check screen, so it is hidden with the listening
    // controls.
    c.repeatButton->hide();
    setSlotsPlayable(true);
    c.nextButton->show();
    // NEXT takes the keyboard focus, so the learner can go on without moving to it.
    c.nextButton->setFocus();
}

void PracticeScreen::askTypedAnswer()
{
    const PracticeControls& c = m_controls;
    c.groupsPrompt->show();
    c.answerBox->clear();
    c.answerBox->show();
    c.okButton->show();
    c.loudspeaker->show();
    c.groupReplayedNote->hide();
    // The box takes the keyboard before NEXT goes, so that the focus does not
    // pass through the controls between them.
    focusAnswerBox();
    c.nextButton->hide();
}

void PracticeScreen::focusAnswerBox()
{
    m_controls.answerBox->setFocus();
}

void PracticeScreen::showTypedAnswerJudged()
{
    const PracticeControls& c = m_controls;
    setSlotsPlayable(true);
    c.answerBox->hide();
    c.okButton->hide();
    c.nextButton->show();
    c.nextButton->setFocus();
}

void PracticeScreen::showLetterToRead(const QString& letter)
{
    m_controls.largeLetter->setText(letter);
    m_controls.largeLetter->show();
}

void PracticeScreen::offerReadingVerdict()
{
    const PracticeControls& c = m_controls;
    c.correctButton->show();
    c.wrongButton->show();
    // The focus lands on Correct, the first of the two verdicts.
    c.correctButton->setFocus();
}

void PracticeScreen::clearLetterToRead()
{
    const PracticeControls& c = m_controls;
    c.largeLetter->hide();
    c.wrongButton->hide();
    c.correctButton->hide();
}

void PracticeScreen::showTypedLetter(const QString& letter)
{
    m_controls.largeLetter->setText(letter);
    m_controls.largeLetter->show();
}

void PracticeScreen::focusWindow()
{
    m_around.window->setFocus();
}

void PracticeScreen::showGradeCaption(const QString& caption)
{
    m_around.gradeCaption->setText(caption);
    m_around.gradeCaption->show();
    // A mode that shows its level says so after the caption.
    m_levelShown = false;
    describeGradeArea();
}

void PracticeScreen::showGrade(const QString& grade, engine::GradeBand band)
{
    m_around.gradeLabel->setText(grade);
    m_around.gradeLabel->setAccessibleName(texts::spokenGrade(grade, language()));
    setTextColour(m_around.gradeLabel, gradeColour(band));
    m_around.gradeLabel->show();
}

void PracticeScreen::describeGradeArea()
{
    const Language language = this->language();
    // For a grade the tooltip has two lines: the grade's scale, then why it rises slowly.
    const QString scale = m_levelShown ? texts::levelScale.in(language)
                                       : texts::gradeScale.in(language) + QLatin1Char('\n') +
                                             texts::gradeRisesSlowly.in(language);
    for (QLabel* label : {m_around.gradeLabel, m_around.gradeCaption, m_around.gradeScore}) {
        // A missing label, such as an absent score label, is skipped.
        if (!label)
            continue;
        label->setToolTip(scale);
        label->setAccessibleDescription(scale);
    }
}

void PracticeScreen::showNoGrade()
{
    m_around.gradeLabel->setText(QString::fromLatin1(texts::noGrade));
    m_around.gradeLabel->setAccessibleName(texts::spokenGrade(QString(), language()));
    setTextColour(m_around.gradeLabel, systemColour(SystemColour::WindowBackground));
    m_around.gradeLabel->show();
    // With no series score, writeGradeDetail hides the detail unless a level is showing.
    m_scoreOf = 0;
    writeGradeDetail();
}

void PracticeScreen::showSeriesScore(int right, int of)
{
    m_scoreRight = right;
    m_scoreOf = of;
    writeGradeDetail();
}

void PracticeScreen::showLevel(const LevelStanding& standing)
{
    m_levelShown = true;
    m_level = standing;
    m_around.gradeLabel->setText(QString::number(standing.level));
    m_around.gradeLabel->setAccessibleName(spokenLevel(standing, language()));
    setTextColour(m_around.gradeLabel, gradeColour(standing.band));
    m_around.gradeLabel->show();
    writeGradeDetail();
    describeGradeArea();
}

void PracticeScreen::writeGradeDetail()
{
    QLabel* detail = m_around.gradeScore;
    // Without a score label there is nowhere to write the detail.
    if (!detail)
        return;
    const Language language = this->language();
    // A level comes first, then a series score, and with neither the detail is hidden.
    if (m_levelShown) {
        // "of 10" under the level's number, and apart from it the count
        // towards the next level.
        detail->setText(texts::levelOutOf.in(language).arg(m_level.highest) +
                        QStringLiteral("\n\n") +
                        texts::perfectGroupsShown.in(language)
                            .arg(m_level.perfectGroups)
                            .arg(m_level.perfectNeeded));
        detail->setAccessibleName(texts::perfectGroupsSpoken.in(language)
                                      .arg(m_level.perfectGroups)
                                      .arg(m_level.perfectNeeded));
    } else if (m_scoreOf > 0) {
        // A score of 7 right out of 10 fills the shown and spoken texts with 7 and 10, in that
        // order.
        detail->setText(texts::seriesScoreShown.in(language).arg(m_scoreRight).arg(m_scoreOf));
        detail->setAccessibleName(texts::seriesScore.in(language).arg(m_scoreRight).arg(m_scoreOf));
    } else {
        // Returning here keeps the show() below from making an empty detail visible.
        detail->hide();
        return;
    }
    detail->show();
}

void PracticeScreen::showGroupReplayed()
{
    QLabel* note = m_controls.groupReplayedNote;
    note->setText(texts::groupReplayed.in(language()));
    note->show();
}

void PracticeScreen::announce(const QString& text)
{
    m_controls.spokenNotice->say(text);
}

int PracticeScreen::speechPause() const
{
    // Without an active screen reader the pause is 0, so the learner's chosen pause applies only
    // while one is running.
    return screenReaderActive() ? m_settings.speechPause : 0;
}
