/*
 * Reads what is practised from the controls of the menu and the Options window into one
 * engine::MenuOptions value, taking each control as it stands at the call.
 */
#include "ui/MenuOptions.h"

#include <QCheckBox>
#include <QLineEdit>

engine::MenuOptions readMenuOptions(const Controls& c)
{
    engine::MenuOptions options;
    options.letters = c.lettersBox->isChecked();
    options.numbers = c.numbersBox->isChecked();
    options.problemLettersOnly = c.problemLettersBox->isChecked();
    options.aei = c.aeiGroupBox->isChecked();
    options.ghj = c.ghjGroupBox->isChecked();
    options.cs = c.csGroupBox->isChecked();
    options.yvwuq = c.yvwuqGroupBox->isChecked();
    options.ownSelection = c.practiseSelectedBox->isChecked();
    // toStdString hands the engine the typed letters as UTF-8 bytes.
    options.ownLetters = c.ownLettersBox->text().toStdString();
    return options;
}
