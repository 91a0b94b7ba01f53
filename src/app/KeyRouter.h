#pragma once

// Turns key presses on the practice screen into answers, plain values for the
// modes. One routine serves the focus holders: the window itself, the two
// replay controls (the Repeat button and the loudspeaker, which Tab reaches),
// the Exit button, and the answer box. It maps the Czech number row to
// digits, lets only letters and digits through as answers, and hands each to
// the receiver, the owner of the modes. What Qt does with a key beyond its
// character (Space on a button, editing keys in the box) stays Qt's.

#include "modes/Modes.h"

#include <QChar>
#include <QObject>

class QKeyEvent;
class QLineEdit;
class QWidget;

// The unshifted number row of a Czech keyboard: + ě š č ř ž ý á í é are 1 to 0.
QChar mapNumberRow(QChar typed);

// The focus holders whose keys are routed.
struct KeySources {
    QWidget* window;
    QWidget* repeatButton;
    QWidget* loudspeaker; // routed as the Repeat button is
    QWidget* exitButton;
    QLineEdit* answerBox;
};

class KeyRouter : public QObject
{
public:
    // Installs itself on the holders. No key is routed until the window says
    // that the practice screen shows.
    KeyRouter(const KeySources& sources, KeyReceiver& receiver, QObject* parent = nullptr);

    // Whether the practice screen shows; under the menu nothing is mapped or
    // routed.
    void setPracticeShown(bool shown) { m_practiceShown = shown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool routeAnswerBoxKey(QKeyEvent* key);
    bool routePracticeKey(QObject* watched, KeySource holder, QKeyEvent* key);
    bool deliver(QObject* target, QKeyEvent* original, QChar replacement);

    KeySources m_sources;
    KeyReceiver& m_receiver;
    bool m_practiceShown = false;
    bool m_delivering = false;
};
