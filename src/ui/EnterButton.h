#pragma once

#include <QAbstractButton>

// A button that a focused user presses with Enter as well as Space, as
// desktop users expect. A held Enter presses it once; the repeats go on to
// the window, as any key the button does not take.
class EnterButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit EnterButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
