/*
 * Turns the Options dialog's controls into the engine's choices and back: the menu options, the
 * voice, the speech pause, the gap between letters and Dictation's lists, plus an own spelling
 * list loaded from a file. Each show… method writes a choice into its controls. Those controls
 * then react as they would to a click, and menuOptions, chosenVoice, chosenSpeechPause,
 * chosenLetterGap and dictationLists read them back. The own list's items, its file name and the
 * outcome of the last load are kept in members. showOwnList and showListNotice draw them in
 * m_language, so applyLanguage can redraw them.
 */
#include "app/OptionsWindow.h"

#include "ui/Captions.h"
#include "ui/Colours.h"
#include "ui/GraphicalButton.h"
#include "ui/Layout.h"
#include "ui/SpokenNotice.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace
{

// The dark red of the practice screen's notices.
constexpr QRgb kRefusalInk = 0x800000;

} // namespace

// Built once; every text but the window title and the load button's tooltip waits for
// applyLanguage, which writes the title and that tooltip again.
OptionsWindow::OptionsWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    OptionsControls& c = m_controls;
    buildOptionsWindowLayout(this, c);
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);
    // Esc reaches the dialog's own reject(); Close does the same.
    connect(c.closeButton, &QAbstractButton::clicked, this, &QDialog::reject);

    // Setting a box from the program reacts exactly like a click on it.
    connect(c.practiseSelectedBox, &QCheckBox::toggled, this, [this](bool checked) {
        // Ticking emits ownSelectionTakenUp before the box is recoloured and takes the focus, so a
        // listener sees the tick already set.
        QLineEdit* box = m_controls.ownLettersBox;
        QPalette palette = box->palette();
        if (checked)
            emit ownSelectionTakenUp();
        palette.setColor(QPalette::Base, selectionBoxBackground(checked));
        box->setPalette(palette);
        // The focus sets off eventFilter, which ticks the box again; as it is ticked already, Qt
        // emits no second toggled.
        if (checked)
            box->setFocus();
    });
    // The own selection box taking the focus turns the own selection on.
    c.ownLettersBox->installEventFilter(this);
    // Hiding the group boxes leaves their ticks as they were, so unticking and ticking again
    // brings the same groups back; problemLettersToggled comes before choicesChanged.
    connect(c.problemLettersBox, &QCheckBox::toggled, this, [this](bool checked) {
        const OptionsControls& groups = m_controls;
        for (QCheckBox* group :
             {groups.aeiGroupBox, groups.ghjGroupBox, groups.csGroupBox, groups.yvwuqGroupBox})
            group->setVisible(checked);
        emit problemLettersToggled();
    });

    // Captures this, so m_language is read at each call and the file dialog's title and filters
    // follow the language in use then.
    m_chooseListFile = [this] {
        const QString filters = texts::textFilesFilter.in(m_language) + QStringLiteral(";;") +
                                texts::allFilesFilter.in(m_language);
        return QFileDialog::getOpenFileName(this, texts::loadListTitle.in(m_language), QString(),
                                            filters);
    };
    connect(c.loadListButton, &QAbstractButton::clicked, this, &OptionsWindow::loadOwnList);
    c.loadListButton->setToolTip(texts::loadListTip.in(m_language).arg(SpellingList::kMostItems));

    // Connected after the reactions above, so that whoever listens reads the
    // choices they leave.
    for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{
             c.problemLettersBox, c.aeiGroupBox, c.ghjGroupBox, c.csGroupBox, c.yvwuqGroupBox,
             c.practiseSelectedBox, c.randomVoiceOption, c.maleVoiceOption, c.femaleVoiceOption})
        connect(option, &QAbstractButton::toggled, this, &OptionsWindow::choicesChanged);
    // Of two options that change places, only the one that comes on tells.
    for (QRadioButton* gap : c.letterGapOptions)
        connect(gap, &QAbstractButton::toggled, this, [this](bool on) {
            if (on)
                emit choicesChanged();
        });
    // textChanged fires for setText from the program as well as for typing, so every write of the
    // box's text reaches listeners.
    connect(c.ownLettersBox, &QLineEdit::textChanged, this, &OptionsWindow::choicesChanged);
    for (QRadioButton* pause : c.speechPauseOptions)
        connect(pause, &QAbstractButton::toggled, this, [this](bool on) {
            if (on)
                emit choicesChanged();
        });
    for (QCheckBox* list : c.listBoxes)
        connect(list, &QAbstractButton::toggled, this, &OptionsWindow::choicesChanged);
    // loadOwnList blocks this box's signals while ticking it and emits choicesChanged once itself.
    connect(c.ownListBox, &QAbstractButton::toggled, this, &OptionsWindow::choicesChanged);
}

// open() returns at once and shows the dialog modal to its window.
void OptionsWindow::openAtFirstOption()
{
    // Without this the window would give the focus back to the control that
    // held it when it closed; were that the own selection box, its taking
    // the focus would turn the own selection on again by itself.
    m_controls.problemLettersBox->setFocus();
    open();
}

// The group ticks are read even when problem letters are off, since hidden boxes keep their ticks.
engine::MenuOptions OptionsWindow::menuOptions() const
{
    const OptionsControls& c = m_controls;
    engine::MenuOptions options;
    options.problemLettersOnly = c.problemLettersBox->isChecked();
    options.aei = c.aeiGroupBox->isChecked();
    options.ghj = c.ghjGroupBox->isChecked();
    options.cs = c.csGroupBox->isChecked();
    options.yvwuq = c.yvwuqGroupBox->isChecked();
    options.ownSelection = c.practiseSelectedBox->isChecked();
    options.ownLetters = c.ownLettersBox->text().toStdString();
    return options;
}

// Either is the answer whenever neither Male nor Female is ticked; the random option itself is not
// read.
engine::VoiceChoice OptionsWindow::chosenVoice() const
{
    if (m_controls.maleVoiceOption->isChecked())
        return engine::VoiceChoice::Male;
    if (m_controls.femaleVoiceOption->isChecked())
        return engine::VoiceChoice::Female;
    return engine::VoiceChoice::Either;
}

// Option i stands for kSpeechPauses[i]; with none ticked the default is given.
int OptionsWindow::chosenSpeechPause() const
{
    for (std::size_t i = 0; i < engine::kSpeechPauses.size(); ++i)
        if (m_controls.speechPauseOptions[i]->isChecked())
            return engine::kSpeechPauses[i];
    return engine::kDefaultSpeechPause;
}

// A value that is not among kSpeechPauses ticks nothing, and the tick already there stays;
// showLetterGap falls back to the default instead.
void OptionsWindow::showSpeechPause(int ms)
{
    for (std::size_t i = 0; i < engine::kSpeechPauses.size(); ++i)
        if (engine::kSpeechPauses[i] == ms)
            m_controls.speechPauseOptions[i]->setChecked(true);
}

// Option i stands for kLetterGaps[i]; with none ticked the default is given.
int OptionsWindow::chosenLetterGap() const
{
    for (std::size_t i = 0; i < engine::kLetterGaps.size(); ++i)
        if (m_controls.letterGapOptions[i]->isChecked())
            return engine::kLetterGaps[i];
    return engine::kDefaultLetterGap;
}

// Setting the text in between emits choicesChanged too. Ticking sends ownSelectionTakenUp and puts
// the focus in the box, so a call gives up to three choicesChanged.
void OptionsWindow::setOwnSelection(const QString& letters)
{
    // Ticked afresh, so that its reaction clears Letters and Numbers even
    // when it was ticked already.
    m_controls.practiseSelectedBox->setChecked(false);
    m_controls.ownLettersBox->setText(letters);
    m_controls.practiseSelectedBox->setChecked(true);
}

void OptionsWindow::showOwnLetters(const QString& letters)
{
    // Only a change is written: the box reacts to every change of its text.
    if (letters != m_controls.ownLettersBox->text())
        m_controls.ownLettersBox->setText(letters);
}

// Unticking recolours the box and emits choicesChanged, but not ownSelectionTakenUp.
void OptionsWindow::stopOwnSelection()
{
    m_controls.practiseSelectedBox->setChecked(false);
}

// The letters are written before the tick, so whoever the tick tells reads the new letters. Each
// control that changes emits choicesChanged on its own, and a tick turned on here also focuses the
// own selection box.
void OptionsWindow::showChoices(const engine::MenuOptions& options, engine::VoiceChoice voice)
{
    const OptionsControls& c = m_controls;
    c.problemLettersBox->setChecked(options.problemLettersOnly);
    c.aeiGroupBox->setChecked(options.aei);
    c.ghjGroupBox->setChecked(options.ghj);
    c.csGroupBox->setChecked(options.cs);
    c.yvwuqGroupBox->setChecked(options.yvwuq);
    c.ownLettersBox->setText(QString::fromStdString(options.ownLetters));
    c.practiseSelectedBox->setChecked(options.ownSelection);
    switch (voice) {
    case engine::VoiceChoice::Either:
        c.randomVoiceOption->setChecked(true);
        break;
    case engine::VoiceChoice::Male:
        c.maleVoiceOption->setChecked(true);
        break;
    case engine::VoiceChoice::Female:
        c.femaleVoiceOption->setChecked(true);
        break;
    }
}

// kDefaultLetterGap must be among kLetterGaps, or the index below falls outside the options. A gap
// not offered, say one between two offered values, ticks the default.
void OptionsWindow::showLetterGap(int gap)
{
    const auto& gaps = engine::kLetterGaps;
    const auto* offered = std::find(gaps.begin(), gaps.end(), gap);
    if (offered == gaps.end())
        offered = std::find(gaps.begin(), gaps.end(), engine::kDefaultLetterGap);
    m_controls.letterGapOptions[static_cast<std::size_t>(offered - gaps.begin())]->setChecked(true);
}

// listBoxes, kBuiltInListKeys and texts::listCaptions are all indexed by the same i.
static_assert(kBuiltInListKeys.size() == std::size(texts::listCaptions),
              "a tick box and a name for each built-in list");

// A built-in list is left out when its box is unticked. The own list can be left out only while it
// has items, so an empty own list never appears in leftOut. The items and the name go along
// whether or not the box is ticked.
engine::DictationLists OptionsWindow::dictationLists() const
{
    const OptionsControls& c = m_controls;
    engine::DictationLists lists;
    for (std::size_t i = 0; i < kBuiltInListKeys.size(); ++i)
        if (!c.listBoxes[i]->isChecked())
            lists.leftOut.emplace_back(kBuiltInListKeys[i]);
    if (!m_ownItems.empty() && !c.ownListBox->isChecked())
        lists.leftOut.emplace_back(engine::DictationLists::kOwnListKey);
    lists.ownItems = m_ownItems;
    lists.ownName = m_ownName.toStdString();
    return lists;
}

// A key missing from leftOut ticks its box; an empty leftOut ticks them all.
void OptionsWindow::showDictationLists(const engine::DictationLists& lists)
{
    const auto isLeftOut = [&lists](const char* key) {
        return std::find(lists.leftOut.begin(), lists.leftOut.end(), key) != lists.leftOut.end();
    };
    // The own list first, so that each box set below is taken with it.
    m_ownItems = lists.ownItems;
    m_ownName = QString::fromStdString(lists.ownName);
    // A notice from an earlier load is hidden, since these lists may not be the ones it spoke of.
    m_listOutcome = ListOutcome::None;
    showListNotice();
    showOwnList();
    m_controls.ownListBox->setChecked(!isLeftOut(engine::DictationLists::kOwnListKey));
    for (std::size_t i = 0; i < kBuiltInListKeys.size(); ++i)
        m_controls.listBoxes[i]->setChecked(!isLeftOut(kBuiltInListKeys[i]));
}

// A failed load leaves m_ownItems, m_ownName and the box as they were, which is what listUnchanged
// tells. Only a load that succeeds replaces them.
void OptionsWindow::loadOwnList()
{
    const QString path = m_chooseListFile();
    if (path.isEmpty())
        return; // the learner thought better of it
    const SpellingList list = loadSpellingListFile(path);
    if (list.failure != SpellingList::Failure::None) {
        m_listOutcome = ListOutcome::Failed;
        m_failure = list.failure;
        m_failureLine = list.line;
        showListNotice();
        m_controls.optionsSpokenNotice->say(m_controls.listNotice->text());
        return;
    }
    m_ownItems.clear();
    for (const QString& item : list.items)
        m_ownItems.push_back(item.toStdString());
    // Only the file's name, without its folder, names the list.
    m_ownName = QFileInfo(path).fileName();
    m_listOutcome = ListOutcome::Loaded;
    showOwnList();
    showListNotice();
    m_controls.optionsSpokenNotice->say(m_controls.listNotice->text());
    // A list loaded is a list to spell, and the choice is taken afresh even
    // when its box was ticked already.
    const QSignalBlocker quiet(m_controls.ownListBox);
    m_controls.ownListBox->setChecked(true);
    emit choicesChanged();
}

// Shown only while there are items. The width is read at the call, so the caption fits the box as
// it is laid out now.
void OptionsWindow::showOwnList()
{
    QCheckBox* box = m_controls.ownListBox;
    box->setVisible(!m_ownItems.empty());
    const QString caption =
        texts::ownListCaption.in(m_language).arg(m_ownName).arg(m_ownItems.size());
    // A long file name gives way in its middle, and the whole caption stays
    // in the tooltip and with a screen reader.
    const QFontMetrics metrics(box->font());
    // Room for the name is the box's width less the caption's other text and less the height,
    // taken for the tick mark. Say the box is 300 wide and 20 high, the caption takes 250 and the
    // name 100: the rest takes 150, so 300 − 150 − 20 leaves 130 for the name.
    const int room = box->width() -
                     (metrics.horizontalAdvance(caption) - metrics.horizontalAdvance(m_ownName)) -
                     box->height();
    // A negative room is held at 0 so that elidedText gets no negative width.
    const QString name = metrics.elidedText(m_ownName, Qt::ElideMiddle, std::max(room, 0));
    box->setText(texts::ownListCaption.in(m_language).arg(name).arg(m_ownItems.size()));
    box->setToolTip(caption);
    box->setAccessibleName(caption);
}

// With no outcome the notice is only hidden; its old text stays until the next outcome writes over
// it.
void OptionsWindow::showListNotice()
{
    QLabel* notice = m_controls.listNotice;
    const Language language = m_language;
    QString text;
    switch (m_listOutcome) {
    case ListOutcome::None:
        notice->hide();
        return;
    case ListOutcome::Loaded:
        text = texts::listLoaded.in(language).arg(m_ownItems.size()).arg(m_ownName);
        break;
    case ListOutcome::Failed:
        switch (m_failure) {
        // A Failed outcome carrying no failure reads as unreadable, so a text is always written.
        case SpellingList::Failure::None:
        case SpellingList::Failure::Unreadable:
            text = texts::listUnreadable.in(language);
            break;
        case SpellingList::Failure::TooLarge:
            // The size limit is shown in whole kilobytes; the division rounds down, so 512000
            // bytes shows as 500.
            text = texts::listTooLarge.in(language).arg(SpellingList::kLargestFile / 1024);
            break;
        case SpellingList::Failure::NotUtf8:
            text = texts::listNotUtf8.in(language);
            break;
        case SpellingList::Failure::Empty:
            text = texts::listEmpty.in(language);
            break;
        case SpellingList::Failure::TooManyItems:
            text = texts::listTooManyItems.in(language).arg(SpellingList::kMostItems);
            break;
        case SpellingList::Failure::ItemTooLong:
            text = texts::listItemTooLong.in(language)
                       .arg(m_failureLine)
                       .arg(SpellingList::kLongestItem);
            break;
        }
        // Every refusal ends by saying the lists are as they were.
        text += QLatin1Char(' ') + texts::listUnchanged.in(language);
        break;
    }
    // A loaded list reads in the ink of the window's texts, a refusal in red.
    setTextColour(notice, m_listOutcome == ListOutcome::Failed
                              ? rgb(kRefusalInk)
                              : systemColour(SystemColour::WindowText));
    notice->setText(text);
    notice->setAccessibleName(text);
    notice->show();
}

void OptionsWindow::applyLanguage(Language language)
{
    const OptionsControls& c = m_controls;
    // Set first: showOwnList and showListNotice below read m_language, not the argument.
    m_language = language;
    setWindowTitle(texts::optionsTitle.in(language));
    setCaption(c.problemLettersBox, texts::problemLettersBox.in(language));
    setCaption(c.practiseSelectedBox, texts::practiseSelectedBox.in(language));
    setCaption(c.randomVoiceOption, texts::randomVoiceOption.in(language));
    setCaption(c.maleVoiceOption, texts::maleVoiceOption.in(language));
    setCaption(c.femaleVoiceOption, texts::femaleVoiceOption.in(language));
    c.practiseSelectedBox->setToolTip(texts::selectionTip.in(language));
    c.ownLettersBox->setToolTip(texts::selectionTip.in(language));
    // The box is spoken by the caption of its tick box, so both read as one choice.
    c.ownLettersBox->setAccessibleName(speakable(c.practiseSelectedBox->text()));
    c.voiceHeading->setText(texts::voiceHeading.in(language));
    c.voiceHeading->setAccessibleName(c.voiceHeading->text());
    c.speechPauseHeading->setText(texts::speechPauseHeading.in(language));
    c.speechPauseHeading->setAccessibleName(c.speechPauseHeading->text());
    c.speechPauseHeading->setToolTip(texts::speechPauseTip.in(language));
    for (std::size_t i = 0; i < c.speechPauseOptions.size(); ++i) {
        QRadioButton* pause = c.speechPauseOptions[i];
        pause->setText(texts::speechPauseCaptions[i].in(language));
        pause->setAccessibleName(texts::speechPauseSpoken[i].in(language));
        pause->setToolTip(texts::speechPauseTip.in(language));
    }
    c.letterGapHeading->setText(texts::letterGapHeading.in(language));
    c.letterGapHeading->setAccessibleName(c.letterGapHeading->text());
    for (std::size_t i = 0; i < c.letterGapOptions.size(); ++i) {
        c.letterGapOptions[i]->setText(texts::letterGapCaptions[i].in(language));
        c.letterGapOptions[i]->setAccessibleName(texts::letterGapSpoken[i].in(language));
    }
    c.listsHeading->setText(texts::listsHeading.in(language));
    c.listsHeading->setAccessibleName(c.listsHeading->text());
    for (std::size_t i = 0; i < c.listBoxes.size(); ++i)
        setCaption(c.listBoxes[i], texts::listCaptions[i].in(language));
    setCaption(c.loadListButton, texts::loadListButton.in(language));
    c.loadListButton->setToolTip(texts::loadListTip.in(language).arg(SpellingList::kMostItems));
    showOwnList();
    // A notice shown reads on in the new language.
    if (!c.listNotice->isHidden())
        showListNotice();
    setCaption(c.closeButton, texts::closeButton.in(language));
}

void OptionsWindow::showEvent(QShowEvent* event)
{
    // The style draws a focus mark only once a key has moved the focus in the
    // window, and showing it clears that; the mark must show from the start.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QDialog::showEvent(event);
}

// Any focus coming into the own selection box, by mouse, Tab or the program, ticks the own
// selection. This is why openAtFirstOption moves the focus elsewhere first.
bool OptionsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_controls.ownLettersBox && event->type() == QEvent::FocusIn)
        m_controls.practiseSelectedBox->setChecked(true);
    // The event goes on to the box either way; the filter never swallows it.
    return QDialog::eventFilter(watched, event);
}
