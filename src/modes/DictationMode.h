#pragma once

// Dictation. The program spells a real thing, a name, an e-mail address, a
// phone number, a postcode or a code, from the lists chosen under Options,
// and the learner types it into the answer box. Enter or OK judges it
// position by position, as a group is judged: spaces are ignored, case does
// not count, and every letter and digit moves between the boxes and counts
// towards the confusions. Ten items make a series, whose end shows the share
// of characters right and the grade of the boxes. The items, the series and
// the step of the spelling are kept here; the screen only shows them.

#include "modes/Mode.h"

#include "engine/Spelling.h"
#include "modes/ResponseClock.h"
#include "sound/Voice.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QTimer;

class DictationMode : public Mode
{
public:
    static constexpr int kItemsPerSeries = 10;

    // Makes the spelling timer.
    explicit DictationMode(ModeContext& context);

    // The Dictation button on the menu: a new series from the lists chosen,
    // or false when they hold nothing to spell.
    bool start() override;
    const Text& nothingToPractise() const override { return texts::nothingToDictate; }
    void interrupt() override;
    void leave() override;
    // NEXT after a judged item: the next item, or a new series after the tenth.
    void next() override;
    // The loudspeaker, the Repeat button, F5 or Up spell the item again from
    // its start; Shift+F5 spells it at twice the gap between letters.
    void replay(ReplayControl from) override;
    // Enter in the answer box, or OK: the item judged, once.
    void answerEntered(const QString& typed) override;

    // The item being spelled, as written in its list.
    const QString& item() const { return m_item; }
    int itemNumber() const { return m_itemNumber; }
    int perfectItems() const { return m_perfectItems; }
    const QTimer& spellTimer() const { return *m_spellTimer; }

private:
    void presentItem();
    void drawItem();
    // Spells the item from its first step, after `firstDelay` ms, each gap
    // `slowdown` times the gap chosen under Options.
    void startSpelling(int slowdown, int firstDelay);
    void spellNextStep(); // the tick of the spelling timer
    void judgeItem(const QString& typed);

    QTimer* m_spellTimer;
    ResponseClock m_response;
    QStringList m_items;                 // what the lists chosen give, as written
    std::vector<int> m_spokenThisSeries; // indices into m_items
    QString m_item;
    std::optional<engine::Spelling> m_spelling;
    Voice m_voice = Voice::Female; // one voice spells the whole item
    std::size_t m_step = 0;        // the next spoken step
    int m_slowdown = 1;
    bool m_judged = false;
    int m_itemNumber = 0;      // 1 to kItemsPerSeries
    int m_perfectItems = 0;    // in this series
    int m_charactersRight = 0; // of the items' characters, in this series
    int m_charactersAsked = 0;
};
