/*
 * Runs the learner dialog over the learners' store. openFor captions the controls in the language,
 * shows the dialog and then fills the list. fillList sorts the store's learners by the language's
 * collation and passes to narrowList, which hides names that do not contain the find text and
 * keeps a shown row current. choose, rename and askToDelete act on that current row, and create on
 * the name box; each refusal or result goes through tell, to be both seen and heard. Delete asks
 * through one message box at a time, and a confirmed answer runs deleteChosen.
 */
#include "app/LearnerWindow.h"

#include "app/ProgressNotices.h"
#include "progress/ProgressStore.h"
#include "ui/Captions.h"
#include "ui/GraphicalButton.h"
#include "ui/Layout.h"
#include "ui/SpokenNotice.h"
#include "ui/Zoom.h"

#include <QCollator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace
{

// Item data role that holds each row's learner id; chosenInList and nameOf read it back with
// toLongLong.
constexpr int kLearnerRole = Qt::UserRole;

// The locale whose collation sorts the names; English, and any value not listed, falls back to
// British English.
QLocale localeOf(Language language)
{
    switch (language) {
    case Language::Czech:
        return QLocale(QLocale::Czech, QLocale::Czechia);
    case Language::Slovak:
        return QLocale(QLocale::Slovak, QLocale::Slovakia);
    case Language::English:
        break;
    }
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

// A name as the find box compares it: without case and without accents, so
// that "sar" finds "Šárka".
QString folded(const QString& name)
{
    // Form D splits a letter such as Š into S and a combining caron, so dropping the non-spacing
    // marks leaves the bare letter; case folding then turns "Šárka" into "sarka".
    const QString decomposed = name.normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar ch : decomposed)
        if (ch.category() != QChar::Mark_NonSpacing)
            bare += ch;
    return bare.toCaseFolded();
}

// Up and Down in the find box move along the list, so that a name is found
// and chosen without leaving the box.
class FindKeys : public QObject
{
public:
    FindKeys(QListWidget* list, QObject* parent) : QObject(parent), m_list(list) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // Every other event, and every key but Up and Down, goes on to the find box unchanged.
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Down && key != Qt::Key_Up)
            return false;
        // Steps from the current row over hidden rows to the next shown one. With no current row
        // (-1), Down starts at row 0 and Up stops at once; at either end the current row stays as
        // it is.
        const int step = key == Qt::Key_Down ? 1 : -1;
        for (int row = m_list->currentRow() + step; row >= 0 && row < m_list->count();
             row += step) {
            if (!m_list->item(row)->isHidden()) {
                m_list->setCurrentRow(row);
                break;
            }
        }
        // Up and Down are consumed even when no shown row lies that way, so the box never moves
        // its cursor with them.
        return true;
    }

private:
    QListWidget* m_list;
};

} // namespace

LearnerWindow::LearnerWindow(progress::ProgressStore& store, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_store(store)
{
    LearnerControls& c = m_controls;
    buildLearnerWindowLayout(this, c);
    // The layout as it stands at 1x, noted before anything is zoomed: the
    // window follows the main window's zoom when it first shows.
    LayoutZoom::of(this);
    setModal(true);
    c.learnerList->setSelectionMode(QAbstractItemView::SingleSelection);
    c.learnerList->setUniformItemSizes(true);
    c.findLearnerBox->setMaxLength(progress::kLongestName);
    // The filter is parented to the window, so it lives as long as the dialog does.
    c.findLearnerBox->installEventFilter(new FindKeys(c.learnerList, this));
    // A name longer than a learner's can be is refused with its reason, so
    // the box takes a few characters more than one.
    c.learnerNameBox->setMaxLength(progress::kLongestName * 4);

    // Every edit of the find text narrows the list again.
    connect(c.findLearnerBox, &QLineEdit::textChanged, this, [this] { narrowList(); });
    connect(c.findLearnerBox, &QLineEdit::returnPressed, this, &LearnerWindow::choose);
    // Enter on the list, or a double click.
    connect(c.learnerList, &QAbstractItemView::activated, this, &LearnerWindow::choose);
    connect(c.chooseLearnerButton, &QAbstractButton::clicked, this, &LearnerWindow::choose);
    connect(c.deleteLearnerButton, &QAbstractButton::clicked, this, &LearnerWindow::askToDelete);
    connect(c.learnerNameBox, &QLineEdit::returnPressed, this, &LearnerWindow::create);
    connect(c.createLearnerButton, &QAbstractButton::clicked, this, &LearnerWindow::create);
    connect(c.renameLearnerButton, &QAbstractButton::clicked, this, &LearnerWindow::rename);
    // Nobody chosen: the dialog is accepted first, so receivers of learnerChosen find it already
    // closed and get an empty optional.
    connect(c.nobodyButton, &QAbstractButton::clicked, this, [this] {
        accept();
        emit learnerChosen(std::nullopt);
    });
    // Esc reaches the dialog's own reject(); Close does the same.
    connect(c.closeLearnerButton, &QAbstractButton::clicked, this, &QDialog::reject);
    // Closed, it hands the keyboard back to the main window.
    connect(this, &QDialog::finished, parent, [parent] { parent->activateWindow(); });
}

void LearnerWindow::openFor(std::optional<progress::LearnerId> current, Language language)
{
    // Kept for the later steps: the captions, the bold row and the title all use them.
    m_language = language;
    m_current = current;
    const LearnerControls& c = m_controls;
    setCaption(c.chooseLearnerButton, texts::chooseLearner.in(language));
    setCaption(c.deleteLearnerButton, texts::deleteLearner.in(language));
    setCaption(c.createLearnerButton, texts::createLearner.in(language));
    setCaption(c.renameLearnerButton, texts::renameLearner.in(language));
    setCaption(c.nobodyButton, texts::practiseWithoutSaving.in(language));
    setCaption(c.closeLearnerButton, texts::closeButton.in(language));
    c.findHeading->setText(texts::findLearner.in(language));
    // The heading and its box share one accessible name, passed through speakable.
    c.findHeading->setAccessibleName(speakable(c.findHeading->text()));
    c.findLearnerBox->setAccessibleName(speakable(c.findHeading->text()));
    c.findLearnerBox->setToolTip(texts::findLearnerTip.in(language));
    c.learnerList->setAccessibleName(texts::learnerList.in(language));
    c.nameHeading->setText(texts::learnerName.in(language));
    c.nameHeading->setAccessibleName(speakable(c.nameHeading->text()));
    c.learnerNameBox->setAccessibleName(speakable(c.nameHeading->text()));
    c.learnerNameBox->setToolTip(texts::learnerNameTip.in(language));
    // Each opening starts with empty boxes and message; with the find box empty, every learner
    // shows once the list is filled.
    c.findLearnerBox->clear();
    c.learnerNameBox->clear();
    c.learnerMessage->clear();

    // Shown first, so that the list is filled in the fonts of the zoom.
    open();
    fillList(current);
    // nameOf reads the list, so the title is set only after fillList; a current learner missing
    // from the list gets an empty name here.
    setWindowTitle(current ? texts::learnerNamed.in(language).arg(nameOf(*current))
                           : texts::learnerTitle.in(language));
    // An empty list means nobody to find: the message says so, and typing starts in the name box
    // instead.
    if (c.learnerList->count() == 0) {
        c.learnerMessage->setText(texts::noLearnersYet.in(language));
        c.learnerNameBox->setFocus();
    } else {
        c.findLearnerBox->setFocus();
    }
}

void LearnerWindow::showEvent(QShowEvent* event)
{
    // The style draws a focus mark only once a key has moved the focus in the
    // window, and showing it clears that; the mark must show from the start.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QDialog::showEvent(event);
}

void LearnerWindow::fillList(std::optional<progress::LearnerId> select)
{
    QListWidget* list = m_controls.learnerList;
    // The local vector is sorted; stable_sort keeps the store's order for names the collator calls
    // equal, such as two that differ only in case.
    std::vector<progress::Learner> learners = m_store.learners();
    QCollator collator(localeOf(m_language));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(learners.begin(), learners.end(),
                     [&collator](const progress::Learner& a, const progress::Learner& b) {
                         return collator.compare(a.name, b.name) < 0;
                     });
    // Every refill starts from an empty list.
    list->clear();
    QFont currentFont = list->font();
    currentFont.setBold(true);
    for (const progress::Learner& learner : learners) {
        auto* item = new QListWidgetItem(learner.name, list);
        item->setData(kLearnerRole, learner.id);
        // Compared as optionals, so no row is bold while nobody practises.
        if (learner.id == m_current) {
            // Who practises now stands out, to the eye and to the ear.
            item->setFont(currentFont);
            const QString now = texts::nowPractising.in(m_language).arg(learner.name);
            item->setData(Qt::AccessibleTextRole, now);
            item->setToolTip(now);
        }
        // A learner to select who is absent from the store leaves no current item; narrowList then
        // picks the first shown row.
        if (learner.id == select)
            list->setCurrentItem(item);
    }
    narrowList();
}

void LearnerWindow::narrowList()
{
    QListWidget* list = m_controls.learnerList;
    // An empty or blank find text is contained in every name, so then every row shows.
    const QString wanted = folded(m_controls.findLearnerBox->text().trimmed());
    QListWidgetItem* firstShown = nullptr;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const bool shown = folded(item->text()).contains(wanted);
        item->setHidden(!shown);
        if (shown && !firstShown)
            firstShown = item;
    }
    // The list always has a learner chosen while it shows any, so that Enter
    // chooses what is seen.
    QListWidgetItem* current = list->currentItem();
    // The current item stays while it still shows; otherwise the first shown row takes its place,
    // and with nothing shown nothing is chosen.
    if (!current || current->isHidden())
        current = firstShown;
    if (current) {
        list->setCurrentItem(current);
        current->setSelected(true);
        list->scrollToItem(current);
    }
}

std::optional<progress::LearnerId> LearnerWindow::chosenInList() const
{
    const QListWidgetItem* item = m_controls.learnerList->currentItem();
    // A hidden current item counts as no choice, so no action applies to a learner the find box
    // has filtered away.
    if (!item || item->isHidden())
        return std::nullopt;
    return item->data(kLearnerRole).toLongLong();
}

QString LearnerWindow::nameOf(progress::LearnerId learner) const
{
    const QListWidget* list = m_controls.learnerList;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(kLearnerRole).toLongLong() == learner)
            return list->item(row)->text();
    // Empty when the learner is not in the list.
    return {};
}

void LearnerWindow::choose()
{
    const std::optional<progress::LearnerId> learner = chosenInList();
    // Without a shown learner the window only says to choose one first and stays open.
    if (!learner) {
        tell(texts::chooseInListFirst.in(m_language));
        return;
    }
    // Accepted before the signal, as for nobody, so the receiver sees the window closed.
    accept();
    emit learnerChosen(learner);
}

void LearnerWindow::create()
{
    // The store checks the name; the outcome carries either a problem or the new id.
    const progress::ProgressStore::NameOutcome outcome =
        m_store.createLearner(m_controls.learnerNameBox->text());
    if (outcome.problem != progress::NameProblem::None) {
        // The refused name stays typed, and the focus goes back to its box so it can be corrected.
        tell(nameProblemText(outcome.problem, outcome.fault));
        m_controls.learnerNameBox->setFocus();
        return;
    }
    // The new id goes out first, then the change in the list.
    emit learnerCreated(outcome.id);
    emit learnersChanged();
    m_controls.learnerNameBox->clear();
    // The new learner shows whatever the list was narrowed to.
    m_controls.findLearnerBox->blockSignals(true);
    m_controls.findLearnerBox->clear();
    m_controls.findLearnerBox->blockSignals(false);
    fillList(outcome.id);
    // Enter chooses the new learner.
    m_controls.learnerList->setFocus();
    // nameOf after the refill gives the name as the store keeps it.
    tell(texts::learnerCreated.in(m_language).arg(nameOf(outcome.id)));
}

void LearnerWindow::rename()
{
    const std::optional<progress::LearnerId> learner = chosenInList();
    if (!learner) {
        tell(texts::chooseInListFirst.in(m_language));
        return;
    }
    const progress::ProgressStore::NameOutcome outcome =
        m_store.renameLearner(*learner, m_controls.learnerNameBox->text());
    if (outcome.problem != progress::NameProblem::None) {
        tell(nameProblemText(outcome.problem, outcome.fault));
        m_controls.learnerNameBox->setFocus();
        return;
    }
    emit learnersChanged();
    m_controls.learnerNameBox->clear();
    // The refill keeps the renamed learner chosen, now sorted under the new name.
    fillList(learner);
    // The title names the learner practising now, so it changes only when that learner was
    // renamed.
    if (learner == m_current)
        setWindowTitle(texts::learnerNamed.in(m_language).arg(nameOf(*learner)));
    tell(texts::learnerRenamed.in(m_language).arg(nameOf(*learner)));
}

void LearnerWindow::askToDelete()
{
    const std::optional<progress::LearnerId> learner = chosenInList();
    if (!learner) {
        tell(texts::chooseInListFirst.in(m_language));
        return;
    }
    // An earlier confirmation still held is deleted before a new one is made, so at most one
    // exists; deleting a null pointer does nothing.
    delete m_confirmation;
    m_confirmation = new QMessageBox(this);
    // It takes the window's font, and with it the zoom.
    m_confirmation->setAttribute(Qt::WA_WindowPropagation);
    m_confirmation->setIcon(QMessageBox::Warning);
    m_confirmation->setWindowTitle(texts::learnerTitle.in(m_language));
    m_confirmation->setText(texts::confirmDelete.in(m_language).arg(nameOf(*learner)));
    QPushButton* remove =
        m_confirmation->addButton(texts::deleteButton.in(m_language), QMessageBox::DestructiveRole);
    QPushButton* keep =
        m_confirmation->addButton(texts::keepButton.in(m_language), QMessageBox::RejectRole);
    remove->setObjectName(QStringLiteral("confirmDeleteButton"));
    keep->setObjectName(QStringLiteral("keepLearnerButton"));
    // Enter or Esc keeps the learner: deleting takes a deliberate choice.
    m_confirmation->setDefaultButton(keep);
    m_confirmation->setEscapeButton(keep);
    // The id is copied now, because by the time the box finishes the list's current row may be
    // another.
    const progress::LearnerId id = *learner;
    connect(m_confirmation, &QMessageBox::finished, this, [this, remove, id] {
        // Anything other than the Delete button keeps the learner.
        const bool confirmed = m_confirmation->clickedButton() == remove;
        // The pointer is cleared before deleteChosen runs, so deleteConfirmation reports no open
        // box from then on.
        m_confirmation->deleteLater();
        m_confirmation = nullptr;
        if (confirmed)
            deleteChosen(id);
        m_controls.learnerList->setFocus();
    });
    // open() returns at once; the answer arrives through finished.
    m_confirmation->open();
}

void LearnerWindow::deleteChosen(progress::LearnerId learner)
{
    // Read before deleting, because after the refill the learner is no longer in the list.
    const QString name = nameOf(learner);
    const progress::FaultReport fault = m_store.deleteLearner(learner);
    // On a fault nothing in the window changes apart from the notice.
    if (fault.fault != progress::Fault::None) {
        tell(progressNotice(fault, m_language));
        return;
    }
    // Deleting the learner who practises leaves nobody, and the title loses its name.
    if (learner == m_current) {
        m_current.reset();
        setWindowTitle(texts::learnerTitle.in(m_language));
    }
    emit learnersChanged();
    // The current learner is chosen again; with nobody current, narrowList picks the first shown
    // row.
    fillList(m_current);
    tell(texts::learnerDeleted.in(m_language).arg(name));
}

void LearnerWindow::tell(const QString& message)
{
    m_controls.learnerMessage->setText(message);
    m_controls.learnerSpokenNotice->say(message);
}

QString LearnerWindow::nameProblemText(const progress::NameProblem problem,
                                       const progress::FaultReport& fault) const
{
    // None gives an empty string; NotSaved takes its words from the fault report.
    switch (problem) {
    case progress::NameProblem::None:
        break;
    case progress::NameProblem::Blank:
        return texts::nameBlank.in(m_language);
    case progress::NameProblem::TooLong:
        // The limit fills the message, so the learner is told how long a name may be.
        return texts::nameTooLong.in(m_language).arg(progress::kLongestName);
    case progress::NameProblem::ControlCharacter:
        return texts::nameOnOneLine.in(m_language);
    case progress::NameProblem::Taken:
        return texts::nameTaken.in(m_language);
    case progress::NameProblem::NotSaved:
        return progressNotice(fault, m_language);
    }
    return {};
}
