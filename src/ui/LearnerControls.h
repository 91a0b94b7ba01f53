#pragma once

// The controls of the Learner window: the list of learners with its
// type-to-find box, the name box with Create and Rename, Choose, Delete,
// "Practise without saving" and Close. The layout fills this; the window
// keeps it. The window is built the first time it opens, so they stay null
// until then.

class GraphicalButton;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class SpokenNotice;

struct LearnerControls {
    QDialog* learnerWindow = nullptr;
    QLabel* findHeading = nullptr;
    QLineEdit* findLearnerBox = nullptr; // narrows the list as it is typed in
    QListWidget* learnerList = nullptr;  // sorted as the interface language sorts
    GraphicalButton* chooseLearnerButton = nullptr;
    GraphicalButton* deleteLearnerButton = nullptr; // asks before it deletes
    QLabel* nameHeading = nullptr;
    QLineEdit* learnerNameBox = nullptr; // a new learner's name, or a new name
    GraphicalButton* createLearnerButton = nullptr;
    GraphicalButton* renameLearnerButton = nullptr;
    QLabel* learnerMessage = nullptr; // why a name was refused, or what was done
    // What a screen reader is told of that message, never seen.
    SpokenNotice* learnerSpokenNotice = nullptr;
    GraphicalButton* nobodyButton = nullptr; // "Practise without saving"
    GraphicalButton* closeLearnerButton = nullptr;
};
