#pragma once

// The Options window: the problem groups, the learner's own selection and the
// voice, in a modal dialog over the main window. It is built once, with the
// main window, and closing it only hides it, so its controls keep their state
// for the whole run; nothing of it is stored between runs.

#include "ui/Controls.h"

#include <QDialog>

class OptionsWindow : public QDialog
{
    Q_OBJECT
public:
    // Builds the controls into the struct; the window starts hidden.
    OptionsWindow(Controls& controls, QWidget* parent);

    // Shows the window over its parent without blocking the caller, the
    // keyboard focus on its first control. Esc or Close hides it again.
    void openAtFirstOption();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Controls& m_c;
};
