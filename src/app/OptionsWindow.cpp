#include "app/OptionsWindow.h"

#include "ui/Layout.h"
#include "ui/Widgets.h"

#include <QCheckBox>

OptionsWindow::OptionsWindow(Controls& controls, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_c(controls)
{
    buildOptionsWindowLayout(this, m_c);
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);
    // Esc reaches the dialog's own reject(); Close does the same.
    connect(m_c.closeButton, &QAbstractButton::clicked, this, &QDialog::reject);
}

void OptionsWindow::openAtFirstOption()
{
    // Without this the window would give the focus back to the control that
    // held it when it closed; were that the own selection box, its taking
    // the focus would turn the own selection on again by itself.
    m_c.problemLettersBox->setFocus();
    open();
}

void OptionsWindow::showEvent(QShowEvent* event)
{
    // The style draws a focus mark only once a key has moved the focus in the
    // window, and showing it clears that; the mark must show from the start.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QDialog::showEvent(event);
}
