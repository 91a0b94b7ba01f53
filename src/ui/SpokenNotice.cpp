#include "ui/SpokenNotice.h"

#include <QAccessibleWidget>

namespace
{

// Qt knows our own kinds of control by their class names only when they
// derive from one of its own; a notice is told to it here.
QAccessibleInterface* accessibleNotice(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && className == QLatin1String("SpokenNotice"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent)
{
    static const bool told = [] {
        QAccessible::installFactory(accessibleNotice);
        return true;
    }();
    Q_UNUSED(told);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SpokenNotice::say(const QString& text)
{
    // Shown anew, the notice is reported as newly showing, its text as its
    // name: what a screen reader speaks a notification by.
    hide();
    setAccessibleName(text);
    show();
}
