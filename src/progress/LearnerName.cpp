#include "progress/LearnerName.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace progress
{

namespace
{

// A name of 40 characters may carry a few combining marks each; beyond this
// it is a string built to be long, whatever a reader counts.
constexpr int kLongestCodeUnits = 8 * kLongestName;

bool isBlankCharacter(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return QChar::isSpace(c) || category == QChar::Other_Format || category == QChar::Other_Control;
}

int readerCharacters(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

NameCheck checkName(const QString& typed)
{
    NameCheck check;
    check.name = typed.trimmed().normalized(QString::NormalizationForm_C);
    check.folded = check.name.toCaseFolded();

    bool blank = true;
    bool control = false;
    for (const char32_t c : check.name.toUcs4()) {
        blank = blank && isBlankCharacter(c);
        control = control || QChar::category(c) == QChar::Other_Control;
    }
    if (blank)
        check.problem = NameProblem::Blank;
    else if (control)
        check.problem = NameProblem::ControlCharacter;
    else if (check.name.size() > kLongestCodeUnits || readerCharacters(check.name) > kLongestName)
        check.problem = NameProblem::TooLong;
    return check;
}

} // namespace progress
