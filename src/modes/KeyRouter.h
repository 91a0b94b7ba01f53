#pragma once

// Turns key presses on the practice screen into answers. One routine serves
// the four focus holders: the window itself, the Repeat and Exit buttons, and
// the answer box of groups mode. It maps the Czech number row to digits, lets
// only letters and digits through as answers, and hands each to the mode
// that waits for it. What Qt does with a key beyond its character (Space on a
// button, editing keys in the box) stays Qt's.

#include <QChar>
#include <QObject>
#include <functional>

struct Controls;
struct PracticeState;

// The unshifted number row of a Czech keyboard: + ě š č ř ž ý á í é are 1 to 0.
QChar MapNumberRow(QChar typed);

class KeyRouter : public QObject
{
public:
    struct Handlers {
        std::function<void()> CheckListeningAnswer;
        std::function<void()> ShowTypedLetter;
        std::function<void()> CheckGroupAnswer;
    };

    // Installs itself on the four holders.
    KeyRouter(Controls& controls, PracticeState& state, Handlers handlers,
              QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Holder { Window, RepeatButton, ExitButton, AnswerBox };

    bool routeAnswerBoxKey(QObject* box, class QKeyEvent* key);
    bool RoutePracticeKey(QObject* watched, Holder holder, QKeyEvent* key);
    bool deliver(QObject* target, QKeyEvent* original, QChar replacement);

    Controls& c;
    PracticeState& state;
    Handlers handlers;
    bool m_delivering = false;
};
