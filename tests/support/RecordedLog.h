#pragma once

// A practice log for the tests of the modes: it puts back the boxes a test
// gives it at each pool built, as a learner's log would, and writes down each
// answer and series, with what the sound queue held when the answer came, so
// that a test sees that the next sound was queued before it.

#include "engine/BoxScheduler.h"
#include "modes/PracticeLog.h"
#include "sound/SoundQueue.h"

#include <QStringList>

#include <string>
#include <utility>
#include <vector>

class RecordedLog : public PracticeLog
{
public:
    explicit RecordedLog(const SoundQueue& sound) : m_sound(sound) {}

    void poolBuilt(engine::BoxScheduler& boxes) override
    {
        ++poolsBuilt;
        for (const auto& [letter, box] : remembered)
            boxes.placeInBox(letter, box);
    }
    void answered(const AnsweredItem& answer) override
    {
        answers.push_back(answer);
        queuedAtAnswer << (m_sound.playTimer().isActive() ? m_sound.queued().name : QString());
    }
    void seriesEnded(const QString& mode, const QString& grade) override
    {
        series << mode + QLatin1Char(' ') + grade;
    }

    // An answer as one line: "listening K given Q wrong female 350 ms K:2 Q:1 heard".
    static QString line(const AnsweredItem& a)
    {
        static const char* const counts[] = {"nothing", "heard", "read"};
        QStringList boxes;
        for (const auto& [item, box] : a.boxes)
            boxes << item + QLatin1Char(':') + QString::number(box);
        return QStringLiteral("%1 %2 given %3 %4 %5 %6 %7 %8")
            .arg(a.mode, a.asked, a.given.isEmpty() ? QStringLiteral("-") : a.given,
                 a.right ? QStringLiteral("right") : QStringLiteral("wrong"),
                 !a.voice                  ? QStringLiteral("unheard")
                 : *a.voice == Voice::Male ? QStringLiteral("male")
                                           : QStringLiteral("female"),
                 a.responseMs ? QString::number(*a.responseMs) + QStringLiteral(" ms")
                              : QStringLiteral("no time"),
                 boxes.join(QLatin1Char(' ')), QLatin1String(counts[int(a.counted)]));
    }
    QStringList lines() const
    {
        QStringList all;
        for (const AnsweredItem& a : answers)
            all << line(a);
        return all;
    }

    // The boxes put back at each pool built: letter and box.
    std::vector<std::pair<std::string, int>> remembered;
    int poolsBuilt = 0;
    std::vector<AnsweredItem> answers;
    // For each answer, the recording queued to play when it was logged, or
    // an empty name when none was.
    QStringList queuedAtAnswer;
    QStringList series;

private:
    const SoundQueue& m_sound;
};
