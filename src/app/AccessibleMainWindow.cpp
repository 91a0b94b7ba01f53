/*
 * Presents the main window to a screen reader with one hot spot, the idle one, left out of its
 * children. Each child query rebuilds the filtered list from the widget's real children, so counts
 * and indices cover only what is offered. install registers a factory once per process. The
 * factory returns the wrapper only for a MainWindow asked for as "MainWindow", and nullptr
 * otherwise, so Qt handles every other object.
 */
#include "app/AccessibleMainWindow.h"

#include "app/MainWindow.h"
#include "ui/ClickLabel.h"

AccessibleMainWindow::AccessibleMainWindow(QWidget* window, const QObject* idle)
    : QAccessibleWidget(window), m_idle(idle)
{
}

int AccessibleMainWindow::childCount() const
{
    return static_cast<int>(offered().size());
}

QAccessibleInterface* AccessibleMainWindow::child(int index) const
{
    const QList<QAccessibleInterface*> children = offered();
    // An index outside the filtered list gives nullptr rather than a child.
    return index >= 0 && index < children.size() ? children.at(index) : nullptr;
}

int AccessibleMainWindow::indexOfChild(const QAccessibleInterface* child) const
{
    // A child not offered, including the idle hot spot, gives -1.
    return static_cast<int>(offered().indexOf(child));
}

// The list is built again on every call, keeping out null children and the idle hot spot, so child
// and indexOfChild always agree on positions.
QList<QAccessibleInterface*> AccessibleMainWindow::offered() const
{
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
        QAccessibleInterface* child = QAccessibleWidget::child(i);
        if (child && child->object() != m_idle)
            children << child;
    }
    return children;
}

namespace
{

QAccessibleInterface* accessibleMainWindow(const QString& className, QObject* object)
{
    auto* window = qobject_cast<MainWindow*>(object);
    if (window && className == QLatin1String("MainWindow"))
        return new AccessibleMainWindow(window, window->controls().idleHotSpot);
    return nullptr;
}

} // namespace

void AccessibleMainWindow::install()
{
    // A function-local static starts only once, so repeated calls register the factory a single
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleMainWindow);
        return true;
    }();
    Q_UNUSED(installed);
}
