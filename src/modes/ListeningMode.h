#pragma once

// Listening: the program plays one letter, the learner presses its key. Eleven
// answers make a series, then a check screen shows the grade, every answer
// slot plays its letter when clicked, and NEXT starts the next series with the
// boxes as they stand.

struct ModeContext;

class ListeningMode
{
public:
    explicit ListeningMode(ModeContext& ctx) : ctx(ctx) {}

    // The Listening button on the menu.
    void Start();
    // The next item of the series.
    void NextListeningItem();
    // Judges strTyped against strCorrect; the key routing calls it.
    void CheckListeningAnswer();
    // After the eleventh answer: the prompt to check, playable slots, the grade.
    void ShowCheckScreen();
    // NEXT on the check screen.
    void Next();
    // The loudspeaker: the current item once more, changing nothing else.
    void Replay();

private:
    void PresentListeningItem();

    ModeContext& ctx;
};
