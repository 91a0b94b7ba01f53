#include "app/MenuScreen.h"

#include "engine/PracticeSet.h"
#include "modes/Modes.h"
#include "modes/SpellingLists.h"
#include "ui/Captions.h"
#include "ui/Credits.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/SpokenNotice.h"
#include "ui/WebLink.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <string>
#include <utility>

namespace
{

// The items of a set: each letter or digit once, in the order first added.
std::string distinctItems(const std::string& set)
{
    std::string items;
    for (char ch : set)
        if (items.find(ch) == std::string::npos)
            items += ch;
    return items;
}

bool sameItems(std::string a, std::string b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

} // namespace

MenuScreen::MenuScreen(const MenuControls& controls, QObject* parent)
    : QObject(parent), m_controls(controls)
{
    const MenuControls& c = m_controls;
    for (std::size_t i = 0; i < c.modeButtons.size(); ++i)
        connect(c.modeButtons[i], &QAbstractButton::clicked, this,
                [this, i] { emit modeChosen(i); });
    // The flags show which language is in use, to the eye and to a screen
    // reader: that one is checked. They are no group of options, so that Tab
    // still reaches each of them.
    connectFlag(c.englishFlag, Language::English);
    connectFlag(c.czechFlag, Language::Czech);
    connectFlag(c.slovakFlag, Language::Slovak);
    connect(c.practiseTheseDone, &QAbstractButton::clicked, this, &MenuScreen::optionsAsked);
    connect(c.webLink, &QAbstractButton::clicked, this,
            [] { openWebPage(QString::fromLatin1(credits::webAddress)); });
    connect(c.optionsButton, &QAbstractButton::clicked, this, &MenuScreen::optionsAsked);
    connect(c.myLettersButton, &QAbstractButton::clicked, this, &MenuScreen::myLettersAsked);
    connect(c.learnerButton, &QAbstractButton::clicked, this, &MenuScreen::learnerAsked);

    // Setting a box from the program reacts exactly like a click on it.
    connect(c.numbersBox, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked)
            emit numbersTickedOn();
    });
    for (QCheckBox* box : {c.lettersBox, c.numbersBox})
        connect(box, &QCheckBox::toggled, this, &MenuScreen::choicesChanged);
}

void MenuScreen::connectFlag(FlatButton* flag, Language language)
{
    flag->setCheckable(true);
    connect(flag, &QAbstractButton::pressed, this, [this] { m_flagPressed = true; });
    connect(flag, &QAbstractButton::released, this, [this] { m_flagPressed = false; });
    // A press, even of the flag in use, sets the texts again.
    connect(flag, &QAbstractButton::clicked, this, [this, language] {
        m_flagPressed = false;
        emit languageChosen(language);
    });
    // A screen reader may toggle a flag without pressing it: on, it chooses
    // its language; the flag in use stays checked.
    connect(flag, &QAbstractButton::toggled, this, [this, flag, language](bool on) {
        if (m_marking)
            return;
        if (!on && language == m_language)
            flag->setChecked(true);
        else if (on && !m_flagPressed && language != m_language)
            emit languageChosen(language);
    });
}

void MenuScreen::markLanguage(Language language)
{
    const MenuControls& c = m_controls;
    m_language = language;
    m_marking = true;
    for (auto [flag, of] :
         {std::pair{c.englishFlag, Language::English}, std::pair{c.czechFlag, Language::Czech},
          std::pair{c.slovakFlag, Language::Slovak}})
        flag->setChecked(of == language);
    m_marking = false;
}

void MenuScreen::applyLanguage(Language language)
{
    const MenuControls& c = m_controls;
    markLanguage(language);
    const std::vector<ModeButton> modes = Modes::menuButtons();
    for (std::size_t i = 0; i < modes.size() && i < c.modeButtons.size(); ++i)
        c.modeButtons[i]->setText(modes[i].caption.in(language));
    c.lettersBox->setText(texts::lettersBox.in(language));
    c.numbersBox->setText(texts::numbersBox.in(language));
    c.programmingCredit->setText(credits::programming.in(language));
    c.recordingsCredit->setText(credits::recordings.in(language));
    c.noticeCredit->setText(credits::notice.in(language));
    // A notice shown reads on in the new language.
    m_language = language;
    c.nothingToPractiseNotice->setText(m_nothingToPractise.in(language));
    setCaption(c.optionsButton, texts::optionsButton.in(language));
    setCaption(c.myLettersButton, texts::myLetters.in(language));
    c.myLettersButton->setToolTip(texts::myLettersTip.in(language));
    m_language = language;
    c.learnerButton->setToolTip(texts::learnerTip.in(language));
    c.dueTodayLine->setToolTip(texts::dueTodayTip.in(language));
    showLearner(m_learnerName, m_dueToday);
    if (!c.practiseTheseDone->isHidden())
        showPractiseTheseDone(m_practisedLetters, language);
}

void MenuScreen::showLearner(const QString& name, std::optional<int> dueToday)
{
    m_learnerName = name;
    m_dueToday = name.isEmpty() ? std::nullopt : dueToday;
    showLearnerCaption();
    QLabel* due = m_controls.dueTodayLine;
    if (m_dueToday) {
        due->setText(texts::dueToday.in(m_language).arg(*m_dueToday));
        due->setAccessibleName(due->text());
    }
    due->setVisible(m_dueToday.has_value());
}

void MenuScreen::showLearnerCaption()
{
    GraphicalButton* button = m_controls.learnerButton;
    const QString caption =
        m_learnerName.isEmpty() ? texts::practiseWithoutSaving.in(m_language) : m_learnerName;
    // A long name is cut with an ellipsis; a screen reader and the tooltip
    // have it whole.
    const int room = button->width() - button->fontMetrics().averageCharWidth();
    button->setText(button->fontMetrics().elidedText(caption, Qt::ElideRight, room));
    button->setAccessibleName(
        m_learnerName.isEmpty() ? caption : texts::learnerNamed.in(m_language).arg(caption));
    button->setToolTip((m_learnerName.isEmpty()
                            ? QString()
                            : texts::learnerNamed.in(m_language).arg(caption) + QLatin1Char('\n')) +
                       texts::learnerTip.in(m_language));
}

void MenuScreen::showProgressNotice(const QString& text)
{
    QLabel* notice = m_controls.progressNotice;
    if (text.isEmpty()) {
        notice->hide();
        m_noticeUnspoken = false;
        return;
    }
    if (text == notice->text() && !notice->isHidden())
        return;
    notice->setText(text);
    notice->setAccessibleName(text);
    notice->show();
    m_noticeUnspoken = true;
    if (notice->isVisible())
        menuShown();
}

void MenuScreen::menuShown()
{
    if (!m_noticeUnspoken)
        return;
    m_noticeUnspoken = false;
    // A learner who cannot see the notice hears it.
    m_controls.menuSpokenNotice->say(m_controls.progressNotice->text());
}

bool MenuScreen::lettersTicked() const
{
    return m_controls.lettersBox->isChecked();
}

bool MenuScreen::numbersTicked() const
{
    return m_controls.numbersBox->isChecked();
}

void MenuScreen::setLettersAndNumbers(bool letters, bool numbers)
{
    m_controls.lettersBox->setChecked(letters);
    m_controls.numbersBox->setChecked(numbers);
}

void MenuScreen::showNothingToPractise(const Text& notice)
{
    m_nothingToPractise = notice;
    QLabel* shown = m_controls.nothingToPractiseNotice;
    shown->setText(notice.in(m_language));
    shown->show();
    // A learner who cannot see the notice hears it.
    m_controls.menuSpokenNotice->say(shown->text());
}

void MenuScreen::hideNothingToPractise()
{
    m_controls.nothingToPractiseNotice->hide();
}

void MenuScreen::focusModeButton(std::size_t index)
{
    if (index < m_controls.modeButtons.size())
        m_controls.modeButtons[index]->setFocus();
}

QString MenuScreen::showPractiseTheseDone(const QString& letters, Language language)
{
    m_practisedLetters = letters;
    QStringList names;
    for (const QChar letter : letters)
        names << letter.toUpper();
    FlatButton* line = m_controls.practiseTheseDone;
    setCaption(line, texts::practiseTheseDone.in(language).arg(names.join(QLatin1Char(' '))));
    line->show();
    focusPractiseTheseDone();
    return line->text();
}

void MenuScreen::hidePractiseTheseDone()
{
    m_controls.practiseTheseDone->hide();
}

bool MenuScreen::focusPractiseTheseDone()
{
    FlatButton* line = m_controls.practiseTheseDone;
    if (line->isHidden())
        return false;
    line->setFocus();
    return true;
}

void MenuScreen::showPractising(const engine::Settings& settings)
{
    QLabel* label = m_controls.practisingLine;
    // The notice of a start that found nothing stands in the line's place.
    if (!m_controls.nothingToPractiseNotice->isHidden()) {
        label->hide();
        return;
    }
    const Language language = settings.language;
    QStringList parts;
    // The engine composes the set as a mode start will, from the choices as
    // they stand; the own selection box is left as typed until a start.
    const engine::MenuOptions& options = settings.practice;
    const std::string items = distinctItems(engine::composeSet(options).practiceSet);
    engine::MenuOptions plain = options;
    plain.problemLettersOnly = false;
    plain.ownSelection = false;
    const std::string plainItems = distinctItems(engine::composeSet(plain).practiceSet);
    if (items.empty() || !sameItems(items, plainItems)) {
        QStringList names;
        for (char ch : items)
            names << QString(QLatin1Char(ch)).toUpper();
        if (items.empty())
            names << texts::nothingSelected.in(language);
        parts << names.join(QLatin1Char(' '));
    }
    const QString lists = dictationPart(settings.dictation, language);
    if (!lists.isEmpty())
        parts << lists;
    if (parts.isEmpty()) {
        label->hide();
        return;
    }

    const QString line =
        texts::practising.in(language) + QLatin1Char(' ') + parts.join(QStringLiteral("; "));
    // An own selection can name all 36 characters; what does not fit is cut
    // with an ellipsis, and the whole line stays in the tooltip.
    label->setText(QFontMetrics(label->font()).elidedText(line, Qt::ElideRight, label->width()));
    label->setToolTip(line);
    label->setAccessibleName(line);
    label->show();
}

QString MenuScreen::dictationPart(const engine::DictationLists& lists, Language language)
{
    const auto isLeftOut = [&lists](const char* key) {
        return std::find(lists.leftOut.begin(), lists.leftOut.end(), key) != lists.leftOut.end();
    };
    // Dictation spelling every built-in list and nothing more is not worth
    // a word, as Letters alone are not.
    bool builtInOnly = true;
    QStringList names;
    for (std::size_t i = 0; i < kBuiltInListKeys.size(); ++i) {
        if (isLeftOut(kBuiltInListKeys[i]))
            builtInOnly = false;
        else
            names << texts::listNamesInLine[i].in(language);
    }
    if (!lists.ownItems.empty() && !isLeftOut(engine::DictationLists::kOwnListKey)) {
        builtInOnly = false;
        names << QString::fromStdString(lists.ownName);
    }
    if (builtInOnly)
        return {};
    if (names.isEmpty())
        return texts::noListInDictation.in(language);
    return texts::listsInDictation.in(language).arg(names.join(QStringLiteral(", ")));
}
