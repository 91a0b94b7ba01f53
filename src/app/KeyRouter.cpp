#include "app/KeyRouter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

QChar mapNumberRow(QChar typed)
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

// The key code that goes with a character we put in place of another.
int keyFor(QChar ch, int original)
{
    const char16_t u = upperCaseKey(ch).unicode();
    if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
        return int(u); // Qt's key codes for letters and digits are their ASCII codes
    return original;
}

} // namespace

KeyRouter::KeyRouter(const KeyHolders& holders, KeyReceiver& keyReceiver, QObject* parent)
    : QObject(parent), m_holders(holders), m_receiver(keyReceiver)
{
    for (QWidget* holder : {m_holders.window, m_holders.repeatButton, m_holders.loudspeaker,
                            m_holders.exitButton, static_cast<QWidget*>(m_holders.answerBox)})
        holder->installEventFilter(this);
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || m_delivering)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);

    if (watched == m_holders.answerBox)
        return routeAnswerBoxKey(key);
    if (watched == m_holders.exitButton) {
        // Enter never presses Exit, on the menu or off it: learners press it
        // all the time, and leaving a series by accident loses it.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true;
        return routePracticeKey(watched, KeyHolder::ExitButton, key);
    }
    if (watched == m_holders.repeatButton || watched == m_holders.loudspeaker)
        return routePracticeKey(watched, KeyHolder::RepeatButton, key);
    // The window's own event serves only while no control of it holds the
    // focus; keys that a focused control passes up must not be routed twice.
    if (watched == m_holders.window) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || focus == m_holders.window)
            return routePracticeKey(watched, KeyHolder::Window, key);
    }
    return false;
}

bool KeyRouter::routeAnswerBoxKey(QKeyEvent* key)
{
    QLineEdit* box = m_holders.answerBox;
    // Enter judges what the box holds and never reaches it.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        m_receiver.answerEntered(box->text());
        return true;
    }
    if (key->text().size() != 1)
        return false;
    const QChar typed = key->text().front();
    const QChar mapped = mapNumberRow(typed);
    return mapped == typed ? false : deliver(box, key, mapped);
}

bool KeyRouter::routePracticeKey(QObject* watched, KeyHolder holder, QKeyEvent* key)
{
    if (!m_practiceShown || key->text().size() != 1)
        return false; // the menu is shown: nothing is mapped or routed
    const QChar typed = key->text().front();
    QChar ch = mapNumberRow(typed);

    if (holder == KeyHolder::ExitButton && ch == QLatin1Char(' '))
        return true; // Space would press Exit; it is dropped

    if (isAnswer(ch))
        ch = m_receiver.answerKey(ch, holder);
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
