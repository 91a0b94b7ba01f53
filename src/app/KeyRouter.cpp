#include "app/KeyRouter.h"

#include "engine/AsciiCase.h"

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
    const char16_t u = engine::asciiUpper(ch.unicode());
    if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
        return int(u); // Qt's key codes for letters and digits are their ASCII codes
    return original;
}

} // namespace

KeyRouter::KeyRouter(const KeySources& sources, KeyReceiver& keyReceiver, QObject* parent)
    : QObject(parent), m_sources(sources), m_receiver(keyReceiver)
{
    for (QWidget* source : {m_sources.window, m_sources.repeatButton, m_sources.loudspeaker,
                            m_sources.exitButton, static_cast<QWidget*>(m_sources.answerBox)})
        source->installEventFilter(this);
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || m_delivering)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);

    if (watched == m_sources.answerBox)
        return routeAnswerBoxKey(key);
    if (watched == m_sources.exitButton) {
        // Enter never presses Exit, on the menu or off it: learners press it
        // all the time, and leaving a series by accident loses it.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true;
        return routePracticeKey(watched, KeySource::ExitButton, key);
    }
    if (watched == m_sources.repeatButton || watched == m_sources.loudspeaker)
        return routePracticeKey(watched, KeySource::RepeatButton, key);
    // The window's own event serves only while no control of it holds the
    // focus; keys that a focused control passes up must not be routed twice.
    if (watched == m_sources.window) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || focus == m_sources.window)
            return routePracticeKey(watched, KeySource::Window, key);
    }
    return false;
}

bool KeyRouter::routeAnswerBoxKey(QKeyEvent* key)
{
    QLineEdit* box = m_sources.answerBox;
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

bool KeyRouter::routePracticeKey(QObject* watched, KeySource holder, QKeyEvent* key)
{
    if (!m_practiceShown || key->text().size() != 1)
        return false; // the menu is shown: nothing is mapped or routed
    const QChar typed = key->text().front();
    QChar ch = mapNumberRow(typed);

    if (holder == KeySource::ExitButton && ch == QLatin1Char(' '))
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
