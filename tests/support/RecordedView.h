#pragma once

// A practice view that shows nothing: it writes down what the learner would
// see, one line a step, in order, and holds the learner's choices a test
// sets. A test of a mode reads as "given these draws and keys, the learner
// sees this".

#include "modes/PracticeView.h"

#include <QStringList>

#include <map>

class RecordedView : public PracticeView
{
public:
    const engine::Settings& settings() const override { return choices; }
    void keepOwnLetters(const std::string& letters) override
    {
        choices.practice.ownLetters = letters;
    }

    void beginPractice(PracticeScreenKind kind) override
    {
        static const char* const names[] = {"by key", "typed", "read aloud", "free keys"};
        screen = kind;
        texts.clear();
        note(QStringLiteral("begin %1").arg(QLatin1String(names[int(kind)])));
    }
    void showText(ScreenText which, const QString& text) override { texts[which] = text; }

    void askByEar() override { note(QStringLiteral("question")); }
    void showSlot(int k, const QString& text, SlotMark mark, const QString& spoken) override
    {
        static const char* const marks[] = {"right", "wrong", "correction", "waiting"};
        slotTexts[k] = text;
        note(QStringLiteral("slot %1: %2 %3 (%4)")
                 .arg(k)
                 .arg(text, QLatin1String(marks[int(mark)]), spoken));
    }
    void clearAnswers() override
    {
        slotTexts.clear();
        spelled.clear();
        slotsPlayable = false;
        note(QStringLiteral("answers cleared"));
    }
    // "spelled: A M>N N A" for a typed M where N was right; "_>N" where
    // nothing was typed, "X>" for a character typed too many; "(+3 not
    // shown)" for what the row has no room for.
    void showSpelledAnswer(const std::vector<SpelledSlot>& positions, int notShown) override
    {
        spelled = positions;
        QStringList shown;
        for (const SpelledSlot& p : positions)
            shown << (p.mark == SlotMark::Right ? p.shown : p.shown + u'>' + p.correction);
        QString line = QStringLiteral("spelled: ") + shown.join(u' ');
        if (notShown > 0)
            line += QStringLiteral(" (+%1 not shown)").arg(notShown);
        note(line);
    }
    void showCheckScreen() override
    {
        slotsPlayable = true;
        note(QStringLiteral("check screen"));
    }

    void askTypedAnswer() override { note(QStringLiteral("typed answer asked")); }
    void focusAnswerBox() override { note(QStringLiteral("focus answer box")); }
    void showTypedAnswerJudged() override
    {
        slotsPlayable = true;
        note(QStringLiteral("typed answer judged"));
    }

    void showLetterToRead(const QString& letter) override
    {
        note(QStringLiteral("letter to read: ") + letter);
    }
    void offerReadingVerdict() override { note(QStringLiteral("verdict offered")); }
    void clearLetterToRead() override { note(QStringLiteral("letter read")); }

    void showTypedLetter(const QString& letter) override
    {
        note(QStringLiteral("typed letter: ") + letter);
    }
    void focusWindow() override { note(QStringLiteral("focus window")); }

    void showGradeCaption(const QString& caption) override { gradeCaption = caption; }
    void showGrade(const QString& shownGrade, engine::GradeBand band) override
    {
        grade = shownGrade;
        gradeBand = band;
        note(QStringLiteral("grade ") + shownGrade);
    }
    void showNoGrade() override
    {
        grade = QStringLiteral("-");
        score.clear();
    }
    void showSeriesScore(int right, int of) override
    {
        score = QStringLiteral("%1 of %2").arg(right).arg(of);
        note(QStringLiteral("score ") + score);
    }
    void showLevel(const LevelStanding& standing) override
    {
        grade = QString::number(standing.level);
        gradeBand = standing.band;
        score = QStringLiteral("%1 of %2").arg(standing.perfectGroups).arg(standing.perfectNeeded);
        note(QStringLiteral("level %1 of %2, %3 perfect")
                 .arg(standing.level)
                 .arg(standing.highest)
                 .arg(score));
    }
    void showGroupReplayed() override { note(QStringLiteral("group replayed")); }
    void announce(const QString& text) override { note(QStringLiteral("announce: ") + text); }
    // As a screen reader's learner has it set, or 0: none speaks.
    int speechPause() const override { return pause; }

    // What the learner saw, one line a step, and what a test has read of it.
    QStringList log;
    // The lines written since the last call, which then count as read.
    QStringList take()
    {
        QStringList fresh = log.mid(m_read);
        m_read = log.size();
        return fresh;
    }

    engine::Settings choices;
    PracticeScreenKind screen = PracticeScreenKind::ByKey;
    std::map<ScreenText, QString> texts;
    std::map<int, QString> slotTexts;
    std::vector<SpelledSlot> spelled; // the spelled row shown last
    bool slotsPlayable = false;
    QString gradeCaption;
    QString grade;
    engine::GradeBand gradeBand = engine::GradeBand::None;
    // The series' score, or the perfect groups of the level, as "3 of 5".
    QString score;
    int pause = 0;

private:
    void note(const QString& line) { log << line; }
    qsizetype m_read = 0;
};
