#pragma once

// Turns key presses on the practice screen into answers. One routine serves
// the focus holders: the window itself, the two replay controls (the Repeat
// button and the loudspeaker, which Tab reaches), the Exit button, and the
// answer box of groups mode. It maps the Czech number row to digits, lets
// only letters and digits through as answers, and hands each to the running
// mode through the owner of the modes. What Qt does with a key beyond its
// character (Space on a button, editing keys in the box) stays Qt's.

#include "modes/Mode.h"

#include <QChar>
#include <QObject>

class PracticeView;
class QKeyEvent;
class QWidget;

// The unshifted number row of a Czech keyboard: + ě š č ř ž ý á í é are 1 to 0.
QChar mapNumberRow(QChar typed);

// Where routed keys go. The owner of the modes is one; tests may put a
// recorder in its place.
class KeyReceiver
{
public:
    virtual ~KeyReceiver() = default;
    // An accepted letter or digit from the window, a replay control or Exit,
    // on the practice screen; the receiver may change its case.
    virtual void answerKey(QChar& typed, KeyHolder holder) = 0;
    // Enter in the answer box.
    virtual void answerBoxEnter() = 0;
};

// The focus holders whose keys are routed.
struct KeyHolders {
    QWidget* window;
    QWidget* repeatButton;
    QWidget* loudspeaker; // routed as the Repeat button is
    QWidget* exitButton;
    QWidget* answerBox;
};

class KeyRouter : public QObject
{
public:
    // Installs itself on the holders. The view tells whether the menu
    // covers the practice screen, where no key is routed.
    KeyRouter(const KeyHolders& holders, const PracticeView& view, KeyReceiver& receiver,
              QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool routeAnswerBoxKey(QObject* box, QKeyEvent* key);
    bool routePracticeKey(QObject* watched, KeyHolder holder, QKeyEvent* key);
    bool deliver(QObject* target, QKeyEvent* original, QChar replacement);

    KeyHolders m_holders;
    const PracticeView& m_view;
    KeyReceiver& m_receiver;
    bool m_delivering = false;
};
