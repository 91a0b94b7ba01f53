#include "modes/KeyRouter.h"

#include "modes/PracticeState.h"
#include "shell/Controls.h"
#include "shell/Widgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>

QChar MapNumberRow(QChar typed)
{
    static const QString row = QStringLiteral("+ěščřžýáíé");
    static const QString digits = QStringLiteral("1234567890");
    const qsizetype at = row.indexOf(typed);
    return at < 0 ? typed : digits.at(at);
}

namespace
{

bool isAnswer(QChar ch)
{
    const char16_t u = ch.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9');
}

QChar upper(QChar ch)
{
    const char16_t u = ch.unicode();
    return (u >= u'a' && u <= u'z') ? QChar(char16_t(u - 32)) : ch;
}

// The key code that goes with a character we put in place of another.
int keyFor(QChar ch, int original)
{
    const char16_t u = upper(ch).unicode();
    if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
        return int(u); // Qt's key codes for letters and digits are their ASCII codes
    return original;
}

} // namespace

KeyRouter::KeyRouter(Controls& controls, PracticeState& state, Handlers handlers, QObject* parent)
    : QObject(parent), c(controls), state(state), handlers(std::move(handlers))
{
    for (QObject* holder : {static_cast<QObject*>(c.frmKorvanta), static_cast<QObject*>(c.Command5),
                            static_cast<QObject*>(c.Command1), static_cast<QObject*>(c.txtAnswer)})
        holder->installEventFilter(this);
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || m_delivering)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);

    if (watched == c.txtAnswer)
        return routeAnswerBoxKey(watched, key);
    if (watched == c.Command1)
        return RoutePracticeKey(watched, Holder::ExitButton, key);
    if (watched == c.Command5)
        return RoutePracticeKey(watched, Holder::RepeatButton, key);
    // The window's own event serves only while no control of it holds the
    // focus; keys that a focused control passes up must not be routed twice.
    if (watched == c.frmKorvanta) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || focus == c.frmKorvanta)
            return RoutePracticeKey(watched, Holder::Window, key);
    }
    return false;
}

bool KeyRouter::routeAnswerBoxKey(QObject* box, QKeyEvent* key)
{
    // Enter judges the group and never reaches the box.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (handlers.CheckGroupAnswer)
            handlers.CheckGroupAnswer();
        return true;
    }
    if (key->text().size() != 1)
        return false;
    const QChar typed = key->text().front();
    const QChar mapped = MapNumberRow(typed);
    return mapped == typed ? false : deliver(box, key, mapped);
}

bool KeyRouter::RoutePracticeKey(QObject* watched, Holder holder, QKeyEvent* key)
{
    if (c.fmeSetting->isVisible() || key->text().size() != 1)
        return false; // the menu is shown: nothing is mapped or routed
    const QChar typed = key->text().front();
    QChar ch = MapNumberRow(typed);

    if (holder == Holder::ExitButton && ch == QLatin1Char(' '))
        return true; // Space would press Exit; it is dropped

    if (state.intMode == kListening && state.blnAwaiting && isAnswer(ch)) {
        if (holder == Holder::ExitButton)
            ch = upper(ch);
        state.strTyped = ch;
        state.blnAwaiting = false;
        if (handlers.CheckListeningAnswer)
            handlers.CheckListeningAnswer();
    } else if (state.intMode == kLearnSpelling && isAnswer(ch)) {
        // Only the window itself keeps a lower-case letter.
        if (holder != Holder::Window)
            ch = upper(ch);
        state.strTyped = ch;
        if (handlers.ShowTypedLetter)
            handlers.ShowTypedLetter();
    }
    return ch == typed ? false : deliver(watched, key, ch);
}

// The holder receives the changed character in place of the typed one.
bool KeyRouter::deliver(QObject* target, QKeyEvent* original, QChar replacement)
{
    QKeyEvent changed(QEvent::KeyPress, keyFor(replacement, original->key()), original->modifiers(),
                      QString(replacement), original->isAutoRepeat());
    m_delivering = true;
    QCoreApplication::sendEvent(target, &changed);
    m_delivering = false;
    return true;
}
