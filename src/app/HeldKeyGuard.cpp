#include "app/HeldKeyGuard.h"

#include <QKeyEvent>

HeldKeyGuard::HeldKeyGuard(int key, QObject* parent) : QObject(parent), m_key(key) {}

bool HeldKeyGuard::isRepeat(quint64 pressTime, bool markedRepeat) const
{
    if (markedRepeat)
        return true;
    return pressTime != 0 && m_lastRelease != 0 && pressTime >= m_lastRelease &&
           pressTime - m_lastRelease <= kRepeatGap;
}

bool HeldKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != m_key)
        return QObject::eventFilter(watched, event);

    if (type == QEvent::KeyRelease) {
        // A repeat's release is remembered too: the press that follows it
        // carries the same time.
        if (key->timestamp() != 0)
            m_lastRelease = key->timestamp();
        return QObject::eventFilter(watched, event);
    }
    if (!isRepeat(key->timestamp(), key->isAutoRepeat()))
        return QObject::eventFilter(watched, event);
    // A press first asks whether a control wants the key before a shortcut
    // takes it: claiming it here keeps the shortcut from firing, and the
    // press that then follows is dropped as well.
    if (type == QEvent::ShortcutOverride)
        event->accept();
    return true;
}
