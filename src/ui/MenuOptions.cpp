#include "ui/MenuOptions.h"

#include <QCheckBox>
#include <QLineEdit>

engine::MenuOptions readMenuOptions(const Controls& c)
{
    engine::MenuOptions options;
    options.chkLet = c.chkLet->isChecked();
    options.chkNum = c.chkNum->isChecked();
    options.chkProb = c.chkProb->isChecked();
    options.chkAEI = c.chkAEI->isChecked();
    options.chkGHJ = c.chkGHJ->isChecked();
    options.chkCS = c.chkCS->isChecked();
    options.chkYVWUQ = c.chkYVWUQ->isChecked();
    options.Check1 = c.Check1->isChecked();
    options.Text1 = c.Text1->text().toStdString();
    return options;
}
