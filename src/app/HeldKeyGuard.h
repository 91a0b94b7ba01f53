#pragma once

// A held key acts once. Qt marks a key's repeat only when it finds the
// repeat's press already queued behind the release; on a busy machine the
// press arrives in a later read and looks like a new press. The X server
// stamps a repeat's release and the press after it with the same time, while
// a person needs tens of milliseconds to lift a key and press it again, so a
// press that follows the key's release within a few milliseconds is taken as
// a repeat, whatever Qt made of it.
//
// Installed on the application, the guard drops every repeated press of its
// key before any control or shortcut sees it, in every window.

#include <QObject>
#include <QtGlobal>

class HeldKeyGuard : public QObject
{
public:
    // The widest gap between a release and the next press, in milliseconds,
    // that is still a repeat.
    static constexpr quint64 kRepeatGap = 5;

    explicit HeldKeyGuard(int key, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isRepeat(quint64 pressTime, bool markedRepeat) const;

    int m_key;
    // The time of the key's last release; 0 before any release that carries
    // a time. Synthetic events carry none and are never taken as repeats.
    quint64 m_lastRelease = 0;
};
