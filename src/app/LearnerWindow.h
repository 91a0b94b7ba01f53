#pragma once

// The Learner window: who practises. A list of the learners, sorted as the
// interface language sorts names, with a box that narrows it as a name is
// typed; a new learner created by name; the one chosen in the list renamed,
// or deleted once the learner has confirmed it; and the way to practise as
// nobody, without saving. A modal dialog over the main window, built the
// first time it opens; closing it only hides it. It works on the learners'
// store and tells what it chose; nothing outside it touches its controls.

#include "progress/Records.h"
#include "ui/LearnerControls.h"
#include "ui/Texts.h"

#include <QDialog>

#include <optional>

class QMessageBox;
namespace progress
{
class ProgressStore;
}

class LearnerWindow : public QDialog
{
    Q_OBJECT
public:
    // The store must outlive the window.
    LearnerWindow(progress::ProgressStore& store, QWidget* parent);

    // Shows the window over its parent without blocking the caller, filled
    // afresh from the store in the language, the learner practising now
    // chosen in the list. The keyboard starts in the find box, or in the
    // name box while there is nobody to find. Esc or Close hides it again.
    void openFor(std::optional<progress::LearnerId> current, Language language);

    // The confirmation that Delete asks for, while it is open.
    QMessageBox* deleteConfirmation() const { return m_confirmation; }

    // The controls, for the tests that look at them.
    const LearnerControls& controls() const { return m_controls; }

signals:
    // Choose (or Enter in the list or the find box), or "Practise without
    // saving": nobody. The window has closed.
    void learnerChosen(std::optional<progress::LearnerId> learner);
    // A learner created: what the program practises now is theirs to start
    // with.
    void learnerCreated(progress::LearnerId learner);
    // A learner created, renamed or deleted.
    void learnersChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The learners from the store, sorted, and narrowed by the find box; the
    // learner given is chosen in the list when it shows.
    void fillList(std::optional<progress::LearnerId> select);
    void narrowList();
    std::optional<progress::LearnerId> chosenInList() const;
    QString nameOf(progress::LearnerId learner) const;
    void choose();
    void create();
    void rename();
    void askToDelete();
    void deleteChosen(progress::LearnerId learner);
    // What was refused or done, seen in the window and heard.
    void tell(const QString& message);
    QString nameProblemText(const progress::NameProblem problem,
                            const progress::FaultReport& fault) const;

    progress::ProgressStore& m_store;
    LearnerControls m_controls;
    Language m_language = Language::Czech;
    std::optional<progress::LearnerId> m_current;
    QMessageBox* m_confirmation = nullptr; // a child, made when Delete first asks
};
