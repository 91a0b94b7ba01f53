#pragma once

// The owner of the practice modes, built from their table in Modes.cpp. The
// window builds a menu button from each row and forwards its click, the
// practice screen's clicks and the key routing's keys here; this class hands
// each to the mode it belongs to. A new mode is its own class behind Mode and
// one row of that table.

#include "modes/Mode.h"
#include "modes/ModeContext.h"
#include "ui/ModeButton.h"

#include <cstddef>
#include <memory>
#include <vector>

// Where the keys of the practice screen go, as plain values. The owner of the
// modes is one; tests may put a recorder in its place.
class KeyReceiver
{
public:
    virtual ~KeyReceiver() = default;
    // An accepted letter or digit from the window, a replay control or Exit,
    // on the practice screen; returns the character the holder receives.
    virtual QChar answerKey(QChar typed, KeySource holder) = 0;
    // Enter in the answer box, with what it holds.
    virtual void answerEntered(const QString& typed) = 0;
};

class Modes : public KeyReceiver
{
public:
    // Makes one mode for every row of the table.
    explicit Modes(const ModeContext& context);
    ~Modes() override;
    Modes(const Modes&) = delete;
    Modes& operator=(const Modes&) = delete;

    // The menu buttons of the modes, one for each row of the table, in its
    // order; start() takes a button's place in this list.
    static std::vector<ModeButton> menuButtons();

    // A mode's button on the menu. A mode that finds nothing to practise
    // changes nothing at all, and the start returns false.
    bool start(std::size_t index);
    // What the menu says when that mode's start found nothing to practise.
    const Text& nothingToPractise(std::size_t index) const;

    // The mode that runs: the one started last, or none before any start.
    Mode* running() const { return m_running; }
    // Its place in the table; -1 before any start.
    int runningIndex() const;
    // The mode of a class, as the table made it.
    template <class M> M* find() const
    {
        for (const std::unique_ptr<Mode>& mode : m_modes)
            if (auto* found = dynamic_cast<M*>(mode.get()))
                return found;
        return nullptr;
    }

    // NEXT, unless it leaves a finished run (the window's own navigation): it
    // goes to the mode whose check screen shows it.
    void next();
    void replay(ReplayControl from);
    // F5 or the Up arrow on the practice screen: what the running mode makes
    // of it (the loudspeaker's replay where it shows, Reading's letter, or
    // the last name heard in Learn spelling). Nothing while the menu shows.
    void replayKey();
    // Shift+F5 on the practice screen, the same way: a spelled item at twice
    // the gap between its letters, where the running mode spells one.
    void replaySlowKey();
    // Reading's Correct or Wrong: the verdict goes to the mode that offered
    // them last, whichever runs now.
    void verdictPressed(VerdictButton button);
    // Exit or Esc from the practice screen back to the menu.
    void leave();
    // Whether the menu covers the practice screen, as the window's
    // navigation says; no replay key acts beneath it.
    void setMenuShown(bool shown) { m_menuShown = shown; }
    // The interface language changed: NEXT's caption is rewritten in it, and
    // with that a level-up or an end it offered is dropped.
    void languageChanged();
    // A click on answer slot k: plays the letter it holds, if it is playable.
    void slotClicked(int k);
    // A click on position k of the spelled row, or on the correction beneath
    // it (k + kSpelledSlots): plays what it holds.
    void spelledSlotClicked(int k);
    // The small hidden loudspeaker: the current item, whatever the mode.
    void playCurrentItem();
    // A letter heard again from "My letters": in the voice chosen under
    // Options, or either at random, through the queue of every other play.
    void playLetter(const QString& letter);
    // Another learner chosen: the set composed from the choices as they
    // stand and the pool built afresh in the boxes the log gives, as a mode
    // start would build it, so that My letters shows that learner's. Any
    // mode goes on only from its own start.
    void rebuildPool();

    // The keys of the practice screen, for the running mode.
    QChar answerKey(QChar typed, KeySource holder) override;
    void answerEntered(const QString& typed) override;

private:
    ModeContext m_ctx;
    std::vector<std::unique_ptr<Mode>> m_modes;
    Mode* m_running = nullptr;
    bool m_menuShown = true;
};
