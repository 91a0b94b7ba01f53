#pragma once

// The practice modes without a window: their table, over a recorded view, a
// recording player, scripted draws and a driven clock. A test starts a mode,
// hands it keys, Enter and presses as plain values, and reads what the
// learner would see from the view's log, one line a step.

#include "engine/BoxScheduler.h"
#include "modes/ModeClock.h"
#include "modes/ModeContext.h"
#include "modes/Modes.h"
#include "modes/PracticeRun.h"
#include "sound/SoundQueue.h"

#include "support/RecordedLog.h"
#include "support/RecordedView.h"
#include "support/RecorderPlayer.h"
#include "support/ScriptedRandom.h"

#include <QObject>
#include <QTest>
#include <QTimer>

#include <vector>

class ModeFixture
{
public:
    // The letters are drawn from `draws`; the voices are the female one.
    explicit ModeFixture(std::vector<double> draws = {0.5}) : random(std::move(draws))
    {
        view.choices.language = Language::English;
    }

    // The start of the mode whose menu button has this name; false when it
    // found nothing to practise.
    bool start(const char* button)
    {
        const std::vector<ModeButton> buttons = Modes::menuButtons();
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (QLatin1String(buttons[i].name) == QLatin1String(button)) {
                const bool started = modes.start(i);
                modes.setMenuShown(!started);
                return started;
            }
        return false;
    }
    // A key from the window itself, as the key routing hands it on.
    QChar key(QChar typed, KeySource holder = KeySource::Window)
    {
        return modes.answerKey(typed, holder);
    }
    // Enter in the answer box, or OK, with this typed.
    void enter(const QString& typed) { modes.answerEntered(typed); }

    // Fires a mode timer as if its interval had run out, and lets the sound
    // it queued be played; false when the timer is not armed.
    bool fire(const char* timer)
    {
        auto* armed = timers.findChild<QTimer*>(QString::fromLatin1(timer));
        if (!armed || !armed->isActive())
            return false;
        QMetaObject::invokeMethod(armed, "timeout");
        return settle();
    }
    // Lets a queued recording reach the player.
    bool settle()
    {
        return QTest::qWaitFor([this] { return !sound.playTimer().isActive(); }, 2000);
    }

    // The box that holds the item of a letter, or -1 when no item carries it.
    int boxOf(const QString& letter) const { return run.boxes.boxOf(letter.toStdString()); }
    // The letters of a box, in their order there.
    QString lettersIn(int box) const { return QString::fromStdString(run.boxes.lettersInBox(box)); }

    RecordedView view;
    RecorderPlayer player;
    SoundQueue sound{player};
    ScriptedRandom random;
    ScriptedRandom voices{{0.75}};
    QObject timers;
    PracticeRun run;
    ModeClock clock = ModeClock::driven();
    RecordedLog log{sound};
    Modes modes{ModeContext{view, run, sound, random, voices, clock, timers, log}};
};
