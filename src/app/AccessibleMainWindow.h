#pragma once

// The main window to a screen reader, without the hot spot beside the one
// that acts as Exit: it only changes the pointer, and offers nothing to press.

#include <QAccessibleWidget>

class QWidget;

class AccessibleMainWindow : public QAccessibleWidget
{
public:
    // idle: the hot spot left out.
    AccessibleMainWindow(QWidget* window, const QObject* idle);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Makes screen readers see every main window this way.
    static void install();

private:
    QList<QAccessibleInterface*> offered() const;

    const QObject* m_idle;
};
