// The window from the keyboard alone, and what a screen reader hears of it:
// Esc and Enter never end a run by accident, Tab reaches only what the
// learner sees, in the order it is seen, and Esc leaves the focus on the
// button of the mode left; Up and Down move among the mode buttons, the
// flags and the loudspeaker are pressed by Space and Enter, Reading is
// judged with Enter, Space and Tab, a key replays in every mode, and the
// controls carry spoken names.

#include "modes/GroupsMode.h"
#include "modes/ListeningMode.h"
#include "modes/Modes.h"
#include "modes/ReadingMode.h"
#include "ui/ClickLabel.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/Layout.h"

#include "support/BoxChecks.h"
#include "support/WindowSuite.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QShortcut>
#include <QtTest>

#include <algorithm>

class KeyboardTest : public WindowSuite
{
    Q_OBJECT
private slots:
    void cleanup() { m_f.reset(); }

    void heldEscDoesNothingAndOnePressActs_data();
    void heldEscDoesNothingAndOnePressActs();
    void heldEscActsOnceWhateverQtMarks_data();
    void heldEscActsOnceWhateverQtMarks();
    void heldEscClosesOnlyTheOptionsWindow();
    void escPressSoonAfterItsReleaseIsARepeat_data();
    void escPressSoonAfterItsReleaseIsARepeat();
    void enterNeverPressesExit_data();
    void enterNeverPressesExit();
    void tabOnTheMenuReachesOnlyWhatIsSeen();
    void tabVisitsTheMenuTopToBottom();
    void escLeavesTheFocusOnTheModesButton_data();
    void escLeavesTheFocusOnTheModesButton();
    void arrowsMoveAmongTheModeButtons_data();
    void arrowsMoveAmongTheModeButtons();
    void flagsArePressedByKeys_data();
    void flagsArePressedByKeys();
    void loudspeakerByKeysReplaysAndLettersStillAnswer();
    void optionsWindowShowsItsFocusMarkAtOnce();
    void readingByKeyboardAlone();
    void replayKeyPlaysAgainAndAnswersNothing_data();
    void replayKeyPlaysAgainAndAnswersNothing();
    void replayKeysPlayNothingUnderTheMenu_data();
    void replayKeysPlayNothingUnderTheMenu();
    void replayShortcutsAreOffUnderTheMenu();
    void slowReplayKeyIsForSpelledItemsAlone_data();
    void slowReplayKeyIsForSpelledItemsAlone();
    void controlsHaveSpokenNames_data();
    void controlsHaveSpokenNames();
    void gradeAreaExplainsItsScale_data();
    void gradeAreaExplainsItsScale();

private:
    void make(Language language = Language::English);
    bool startForReplay(const QString& mode, QString& expected);
    // A key as the keyboard sends it, with its character, to the focus.
    void key(int code, bool autoRepeat = false)
    {
        QString text;
        switch (code) {
        case Qt::Key_Space:
            text = QStringLiteral(" ");
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            text = QStringLiteral("\r");
            break;
        case Qt::Key_Escape:
            text = QString(QChar(0x1b));
            break;
        case Qt::Key_Tab:
            text = QStringLiteral("\t");
            break;
        }
        // A code may carry its modifiers, as Qt::SHIFT | Qt::Key_F5.
        const auto modifiers = Qt::KeyboardModifiers(code & Qt::KeyboardModifierMask);
        code &= ~int(Qt::KeyboardModifierMask);
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : m_f->window.get();
        QKeyEvent press(QEvent::KeyPress, code, modifiers, text, autoRepeat);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, code, modifiers, text, autoRepeat);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : to,
                                &release);
    }
    void keyText(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    // Esc as the X server sends it, with its time in milliseconds, and as Qt
    // hands it on: a press first offered to the shortcuts, then to the focus.
    // `marked`: Qt found the repeat's press queued behind its release.
    static void timedEsc(QEvent::Type type, quint64 time, bool marked)
    {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget()
                                                  : QApplication::activeWindow();
        QVERIFY(to);
        const QString text(QChar(0x1b));
        if (type == QEvent::KeyPress &&
            qt_sendShortcutOverrideEvent(to, time, Qt::Key_Escape, Qt::NoModifier, text, marked))
            return;
        QKeyEvent event(type, Qt::Key_Escape, Qt::NoModifier, text, marked);
        event.setTimestamp(time);
        QApplication::sendEvent(to, &event);
    }
    // Esc held from `down` to `up`: the first press, then a release and a
    // press every 40 ms `gap` milliseconds apart, then the last release.
    static void holdEsc(quint64 down, quint64 up, quint64 gap, bool marked)
    {
        timedEsc(QEvent::KeyPress, down, false);
        for (quint64 t = down + 500; t + gap < up; t += 40) {
            timedEsc(QEvent::KeyRelease, t, marked);
            timedEsc(QEvent::KeyPress, t + gap, marked);
        }
        timedEsc(QEvent::KeyRelease, up, false);
    }
    static QString spokenName(QWidget* w)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }
};

void KeyboardTest::make(Language language)
{
    m_f = std::make_unique<WindowFixture>(language);
    QVERIFY(m_f->show());
}

void KeyboardTest::heldEscDoesNothingAndOnePressActs_data()
{
    QTest::addColumn<bool>("onMenu");
    QTest::addColumn<bool>("autoRepeat");
    QTest::newRow("menu, one press ends the program") << true << false;
    QTest::newRow("menu, held key does nothing") << true << true;
    QTest::newRow("practice screen, one press shows the menu") << false << false;
    QTest::newRow("practice screen, held key does nothing") << false << true;
}

void KeyboardTest::heldEscDoesNothingAndOnePressActs()
{
    QFETCH(bool, onMenu);
    QFETCH(bool, autoRepeat);
    make();
    if (!onMenu)
        QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    key(Qt::Key_Escape, autoRepeat);
    const bool acted = !autoRepeat;
    QCOMPARE(m_f->programEnds, onMenu && acted ? 1 : 0);
    QCOMPARE(c().menuFrame->isVisible(), onMenu || acted);
}

void KeyboardTest::heldEscActsOnceWhateverQtMarks_data()
{
    QTest::addColumn<quint64>("gap"); // from a repeat's release to its press, ms
    QTest::addColumn<bool>("marked"); // Qt marked the repeats
    QTest::addColumn<bool>("again");  // a second press, 60 ms after the release
    QTest::newRow("repeats marked, as on an idle machine") << quint64(0) << true << false;
    QTest::newRow("repeats unmarked, one time, as on a busy one") << quint64(0) << false << false;
    QTest::newRow("repeats unmarked, 3 ms apart") << quint64(3) << false << false;
    QTest::newRow("a second press 60 ms after the release") << quint64(0) << false << true;
}

// Esc held in Listening goes back to the menu once; its repeats, whether Qt
// marks them or not, never reach Exit on the menu. A second press by the
// learner, tens of milliseconds after lifting the key, does.
void KeyboardTest::heldEscActsOnceWhateverQtMarks()
{
    QFETCH(quint64, gap);
    QFETCH(bool, marked);
    QFETCH(bool, again);
    make();
    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    QVERIFY(!c().menuFrame->isVisible());

    holdEsc(100000, 101500, gap, marked);
    QVERIFY(c().menuFrame->isVisible());
    QCOMPARE(m_f->programEnds, 0);
    if (again) {
        timedEsc(QEvent::KeyPress, 101560, false);
        timedEsc(QEvent::KeyRelease, 101640, false);
        QCOMPARE(m_f->programEnds, 1);
    }
}

// Esc held in the Options window closes it; the repeats then reach the main
// window, where they must not end the program from the menu.
void KeyboardTest::heldEscClosesOnlyTheOptionsWindow()
{
    make();
    QTest::mouseClick(c().optionsButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == c().optionsWindow; }));
    timedEsc(QEvent::KeyPress, 5000, false);
    QVERIFY(c().optionsWindow->isHidden());
    // The window manager gives the keyboard back to the main window.
    m_f->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f->window.get()));
    for (quint64 t = 5500; t < 6500; t += 40) {
        timedEsc(QEvent::KeyRelease, t, false);
        timedEsc(QEvent::KeyPress, t, false);
    }
    timedEsc(QEvent::KeyRelease, 6500, false);
    QVERIFY(c().menuFrame->isVisible());
    QCOMPARE(m_f->programEnds, 0);
}

void KeyboardTest::escPressSoonAfterItsReleaseIsARepeat_data()
{
    QTest::addColumn<quint64>("gap"); // from the release to the next press, ms
    QTest::addColumn<bool>("newPress");
    QTest::newRow("4 ms") << quint64(4) << false;
    QTest::newRow("5 ms, the widest repeat") << quint64(5) << false;
    QTest::newRow("6 ms") << quint64(6) << true;
}

// The edge of the repeat gap: Esc takes Listening back to the menu, is
// released, and pressed again `gap` ms later, unmarked. A repeat is dropped
// and the program goes on; a new press reaches Exit.
void KeyboardTest::escPressSoonAfterItsReleaseIsARepeat()
{
    QFETCH(quint64, gap);
    QFETCH(bool, newPress);
    make();
    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    timedEsc(QEvent::KeyPress, 200000, false);
    QVERIFY(c().menuFrame->isVisible());
    timedEsc(QEvent::KeyRelease, 200100, false);
    timedEsc(QEvent::KeyPress, 200100 + gap, false);
    timedEsc(QEvent::KeyRelease, 200200, false);
    QCOMPARE(m_f->programEnds, newPress ? 1 : 0);
}

void KeyboardTest::enterNeverPressesExit_data()
{
    QTest::addColumn<bool>("onMenu");
    QTest::addColumn<int>("code");
    QTest::newRow("menu, Return") << true << int(Qt::Key_Return);
    QTest::newRow("menu, keypad Enter") << true << int(Qt::Key_Enter);
    QTest::newRow("Listening, Return") << false << int(Qt::Key_Return);
    QTest::newRow("Listening, keypad Enter") << false << int(Qt::Key_Enter);
}

void KeyboardTest::enterNeverPressesExit()
{
    QFETCH(bool, onMenu);
    QFETCH(int, code);
    make();
    if (!onMenu)
        QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    c().exitButton->setFocus();
    QCOMPARE(QApplication::focusWidget(), c().exitButton);
    key(code);
    QCOMPARE(m_f->programEnds, 0);
    QCOMPARE(c().menuFrame->isVisible(), onMenu);
    if (!onMenu) {
        QCOMPARE(m_f->mode<ListeningMode>().seriesSlot(), 0);
        QVERIFY(m_f->mode<ListeningMode>().awaitingAnswer());
    }
}

// Around the tab chain and back, also after a run has left controls shown on
// the practice screen beneath the menu.
void KeyboardTest::tabOnTheMenuReachesOnlyWhatIsSeen()
{
    make();
    QTest::mouseClick(modeButton(c(), "groupsButton"),
                      Qt::LeftButton); // okButton and the box stay shown
    QTest::keyClick(c().answerBox, Qt::Key_Escape);
    QVERIFY(c().menuFrame->isVisible());
    QCOMPARE(QApplication::focusWidget(), modeButton(c(), "groupsButton"));
    for (const int code : {int(Qt::Key_Tab), int(Qt::Key_Backtab)}) {
        for (int n = 0; n < 30; ++n) {
            key(code);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY2(focus->isVisible() && !c().practiceFrame->isAncestorOf(focus),
                     qPrintable(focus->objectName()));
        }
    }
    // Enter on whatever it reached judged no group beneath the menu.
    QVERIFY(!c().answerBox->isHidden());
    QVERIFY(c().nextButton->isHidden());
}

// From Exit, Tab goes through the menu's stops of the layout table, and round
// to Exit; Backtab the other way. The stops stand as they are seen, from the
// top of the menu down and from left to right: the flags, the mode buttons
// from the top of their panel, My letters beside the last of them, the check
// boxes and the options, and the web link at its foot.
void KeyboardTest::tabVisitsTheMenuTopToBottom()
{
    make();
    const WindowControls& c = this->c();
    const std::vector<ControlRow> rows = mainWindowRows(Modes::menuButtons());
    std::vector<const ControlRow*> stops;
    for (const ControlRow& row : rows)
        if (row.tab.place > 0 && !row.hidden &&
            (!row.parent || row.parent == QLatin1String("menuFrame")))
            stops.push_back(&row);
    // By the stop's place, then by its place among those that share it.
    std::stable_sort(stops.begin(), stops.end(), [](const ControlRow* a, const ControlRow* b) {
        return std::pair(a->tab.place, a->tab.within) < std::pair(b->tab.place, b->tab.within);
    });
    std::rotate(stops.begin(),
                std::find_if(stops.begin(), stops.end(),
                             [](const ControlRow* row) { return row->name == "exitButton"; }),
                stops.end());
    QList<QWidget*> seen;
    for (const ControlRow* row : stops)
        seen << m_f->window->findChild<QWidget*>(QString::fromLatin1(row->name));
    QCOMPARE(seen.first(), c.exitButton);
    QVERIFY(seen.size() > 1);
    for (qsizetype i = 2; i < seen.size(); ++i) {
        const QRect above = seen[i - 1]->geometry();
        const QRect next = seen[i]->geometry();
        QVERIFY2(next.top() > above.top() ||
                     (next.top() == above.top() && next.left() > above.left()),
                 qPrintable(seen[i - 1]->objectName() + QStringLiteral(" before ") +
                            seen[i]->objectName()));
    }

    auto names = [](const QList<QWidget*>& widgets) {
        QStringList list;
        for (const QWidget* w : widgets)
            list << (w ? w->objectName() : QStringLiteral("(none)"));
        return list;
    };
    for (const int code : {int(Qt::Key_Tab), int(Qt::Key_Backtab)}) {
        QCOMPARE(QApplication::focusWidget(), c.exitButton);
        QList<QWidget*> visited{c.exitButton};
        for (qsizetype n = 1; n < seen.size(); ++n) {
            key(code);
            visited << QApplication::focusWidget();
        }
        key(code);
        visited << QApplication::focusWidget();
        QList<QWidget*> expected = seen;
        if (code == Qt::Key_Backtab)
            std::reverse(expected.begin() + 1, expected.end());
        expected << c.exitButton;
        QCOMPARE(names(visited), names(expected));
    }
}

void KeyboardTest::escLeavesTheFocusOnTheModesButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("finished"); // left by NEXT at the end, not by Esc
    for (const ModeButton& mode : Modes::menuButtons())
        QTest::newRow(mode.name) << mode.name << false;
    QTest::newRow("groups played to the end") << "groupsButton" << true;
}

// Back on the menu, the focus is on the button of the mode just left, so that
// Enter starts that mode again.
void KeyboardTest::escLeavesTheFocusOnTheModesButton()
{
    QFETCH(QString, button);
    QFETCH(bool, finished);
    make();
    const WindowControls& c = this->c();
    GraphicalButton* start = modeButton(c, qPrintable(button));
    const int index =
        int(std::find(c.modeButtons.begin(), c.modeButtons.end(), start) - c.modeButtons.begin());
    if (finished) {
        m_f->finishGroups();
        QTest::mouseClick(c.nextButton, Qt::LeftButton); // "EXIT"
    } else {
        start->setFocus();
        key(Qt::Key_Return);
        QVERIFY(!c.menuFrame->isVisible());
        QCOMPARE(m_f->window->modes().runningIndex(), index);
        keyText(QStringLiteral("k")); // a key in the mode, which Learn spelling shows
        key(Qt::Key_Escape);
    }
    QVERIFY(c.menuFrame->isVisible());
    QCOMPARE(QApplication::focusWidget(), start);

    key(Qt::Key_Return);
    QVERIFY(!c.menuFrame->isVisible());
    QCOMPARE(m_f->window->modes().runningIndex(), index);
    QCOMPARE(m_f->programEnds, 0);
}

void KeyboardTest::arrowsMoveAmongTheModeButtons_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("to");
    // Down to the button below, and not beyond the last; Up the other way.
    const std::vector<ModeButton> modes = Modes::menuButtons();
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const char* below = modes[std::min(i + 1, modes.size() - 1)].name;
        const char* above = modes[i == 0 ? 0 : i - 1].name;
        QTest::addRow("%s, Down", modes[i].name) << modes[i].name << int(Qt::Key_Down) << below;
        QTest::addRow("%s, Up", modes[i].name) << modes[i].name << int(Qt::Key_Up) << above;
    }
}

// Up and Down move the focus among the mode buttons, as they stand, and start
// nothing; on the practice screen Up stays a replay key.
void KeyboardTest::arrowsMoveAmongTheModeButtons()
{
    QFETCH(QString, from);
    QFETCH(int, code);
    QFETCH(QString, to);
    make();
    // A run left first: the arrows act on the menu whatever ran beneath it.
    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    key(Qt::Key_Escape);
    QVERIFY(c().menuFrame->isVisible());
    QVERIFY(m_f->settle());
    const QStringList heard = m_f->player.names;

    modeButton(c(), qPrintable(from))->setFocus();
    key(code);
    QCOMPARE(QApplication::focusWidget(), modeButton(c(), qPrintable(to)));
    QVERIFY(c().menuFrame->isVisible());
    QVERIFY(m_f->settle());
    QCOMPARE(m_f->player.names, heard);
}

void KeyboardTest::flagsArePressedByKeys_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<int>("code");
    QTest::addColumn<Language>("before");
    QTest::addColumn<Language>("after");
    QTest::newRow("English, Space")
        << "englishFlag" << int(Qt::Key_Space) << Language::Czech << Language::English;
    QTest::newRow("English, Return")
        << "englishFlag" << int(Qt::Key_Return) << Language::Slovak << Language::English;
    QTest::newRow("Czech, Enter") << "czechFlag" << int(Qt::Key_Enter) << Language::English
                                  << Language::Czech;
    QTest::newRow("Slovak, Space")
        << "slovakFlag" << int(Qt::Key_Space) << Language::Czech << Language::Slovak;
}

// Each flag is reached by Tab and pressed by Space or Enter, as a click
// would: the menu speaks its language.
void KeyboardTest::flagsArePressedByKeys()
{
    QFETCH(QString, flag);
    QFETCH(int, code);
    QFETCH(Language, before);
    QFETCH(Language, after);
    make(before);
    auto* pressed = m_f->window->findChild<QWidget*>(flag);
    QVERIFY(pressed);
    for (int n = 0; n < 5 && QApplication::focusWidget() != pressed; ++n)
        key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pressed);
    key(code);
    QCOMPARE(m_f->language(), after);
    for (const ModeButton& mode : Modes::menuButtons())
        QCOMPARE(modeButton(c(), mode.name)->text(), mode.caption.in(after));
    QCOMPARE(QApplication::focusWidget(), pressed);
    QCOMPARE(m_f->programEnds, 0);
}

// Tab reaches the loudspeaker from Exit; Space and Enter play the item again,
// and a letter typed there still answers it.
void KeyboardTest::loudspeakerByKeysReplaysAndLettersStillAnswer()
{
    make();
    const WindowControls& c = this->c();
    QTest::mouseClick(modeButton(c, "listeningButton"), Qt::LeftButton);
    QVERIFY(m_f->settle());
    const QString asked = m_f->lastPlayed();
    QCOMPARE(QApplication::focusWidget(), c.exitButton);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c.loudspeaker);
    for (const int code : {int(Qt::Key_Space), int(Qt::Key_Return)}) {
        const qsizetype plays = m_f->player.names.size();
        key(code);
        QVERIFY(m_f->settle());
        QCOMPARE(m_f->player.names.mid(plays), QStringList{asked});
    }
    QCOMPARE(m_f->mode<ListeningMode>().seriesSlot(), 0);
    keyText(m_f->mode<ListeningMode>().askedLetter().toLower());
    QCOMPARE(m_f->mode<ListeningMode>().seriesSlot(), 1);
    QCOMPARE(c.answerSlots[0]->text(), QStringLiteral("N"));
    QVERIFY(!c.answerSlots[0]->isHidden());
}

// Opened from the keyboard, the Options window marks its first option at
// once, before any key has moved the focus in it.
void KeyboardTest::optionsWindowShowsItsFocusMarkAtOnce()
{
    make();
    const WindowControls& c = this->c();
    c.optionsButton->setFocus();
    key(Qt::Key_Return);
    // The platform reports the window active before the application has moved
    // the keyboard focus into it.
    QVERIFY(QTest::qWaitFor([&c] { return QApplication::activeWindow() == c.optionsWindow; }));
    QCOMPARE(QApplication::focusWidget(), c.problemLettersBox);
    const QImage marked = c.problemLettersBox->grab().toImage();
    c.practiseSelectedBox->setFocus(); // the mark leaves the first option
    QVERIFY(c.practiseSelectedBox->hasFocus());
    QVERIFY(c.problemLettersBox->grab().toImage() != marked);
    c.optionsWindow->reject();
}

// From the menu to the grade without the mouse: Tab to Reading and Enter,
// then each letter judged from the keyboard, Correct taking the focus.
void KeyboardTest::readingByKeyboardAlone()
{
    make();
    for (int n = 0; n < 20 && QApplication::focusWidget() != modeButton(c(), "readingButton"); ++n)
        key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), modeButton(c(), "readingButton"));
    key(Qt::Key_Return);
    QVERIFY(m_f->runs<ReadingMode>());
    QVERIFY(!c().menuFrame->isVisible());

    struct Verdict {
        QList<int> keys;
        bool correct;
    };
    const QList<Verdict> verdicts = {
        {{Qt::Key_Return}, true}, {{Qt::Key_Tab, Qt::Key_Return}, false}, {{Qt::Key_Space}, true}};
    for (const Verdict& verdict : verdicts) {
        QVERIFY(m_f->fire("nextLetterTimer"));
        const QString letter = c().largeLetter->text();
        QVERIFY(m_f->fire("revealTimer"));
        QCOMPARE(QApplication::focusWidget(), c().correctButton);
        for (int code : verdict.keys)
            key(code);
        QCOMPARE(m_f->boxOf(letter), verdict.correct ? 3 : 2);
        // Until the next letter, Enter and Space reach nothing that acts.
        const engine::BoxScheduler before = m_f->s().boxes;
        key(Qt::Key_Return);
        key(Qt::Key_Space);
        QVERIFY(!c().menuFrame->isVisible());
        QCOMPARE(boxCounts(m_f->s().boxes), boxCounts(before));
    }
    QCOMPARE(m_f->s().boxes.boxCount(3), 2);
    QCOMPARE(m_f->s().boxes.boxCount(2), 1);
    QCOMPARE(c().gradeLabel->text(), QStringLiteral("4+"));
    QCOMPARE(m_f->programEnds, 0);
}

void KeyboardTest::replayKeyPlaysAgainAndAnswersNothing_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("code");
    for (const char* mode : {"Listening", "groups", "Reading", "Learn spelling"}) {
        QTest::addRow("%s, F5", mode) << mode << int(Qt::Key_F5);
        QTest::addRow("%s, Up", mode) << mode << int(Qt::Key_Up);
    }
}

void KeyboardTest::replayKeyPlaysAgainAndAnswersNothing()
{
    QFETCH(QString, mode);
    QFETCH(int, code);
    make();
    const WindowControls& c = this->c();
    QString expected; // what the key plays again; empty for nothing
    QVERIFY(startForReplay(mode, expected));
    const QStringList before = m_f->player.names;
    const engine::BoxScheduler boxes = m_f->s().boxes;

    key(code);
    if (mode == "groups")
        QVERIFY(m_f->fire("spellTimer"));
    QVERIFY(m_f->settle());
    QCOMPARE(m_f->player.names.mid(0, before.size()), before);
    QCOMPARE(m_f->player.names.mid(before.size()),
             expected.isEmpty() ? QStringList() : QStringList{expected});
    // Nothing was answered or typed.
    QCOMPARE(boxCounts(m_f->s().boxes), boxCounts(boxes));
    for (int k = 0; k < kAnswerSlots && mode != "groups"; ++k)
        QVERIFY(c.answerSlots[k]->isHidden());
    if (mode == "Listening")
        QVERIFY(m_f->mode<ListeningMode>().awaitingAnswer());
    if (mode == "groups") {
        QCOMPARE(c.answerBox->text(), QStringLiteral("ab"));
        QVERIFY(!m_f->mode<GroupsMode>().groupPerfect());
    }
}

// Starts a mode and brings it to where the replay key would play something,
// which it gives in `expected` (empty: nothing). False when a step failed.
bool KeyboardTest::startForReplay(const QString& mode, QString& expected)
{
    const WindowControls& c = this->c();
    expected.clear();
    if (mode == "Listening") {
        QTest::mouseClick(modeButton(c, "listeningButton"), Qt::LeftButton);
        if (!m_f->settle())
            return false;
        expected = m_f->lastPlayed();
    } else if (mode == "groups") {
        QTest::mouseClick(modeButton(c, "groupsButton"), Qt::LeftButton);
        for (int n = 0; n < 3; ++n)
            if (!m_f->fire("spellTimer"))
                return false;
        QTest::keyClicks(c.answerBox, QStringLiteral("ab"));
        if (QApplication::focusWidget() != c.answerBox)
            return false;
        expected = m_f->player.names.first();
    } else if (mode == "Reading") {
        QTest::mouseClick(modeButton(c, "readingButton"), Qt::LeftButton);
        if (!m_f->fire("nextLetterTimer"))
            return false;
        expected = c.largeLetter->text();
    } else {
        QTest::mouseClick(modeButton(c, "learnSpellingButton"), Qt::LeftButton);
        keyText(QStringLiteral("k"));
        if (!m_f->settle())
            return false;
        expected = m_f->lastPlayed(); // the name heard last
    }
    return true;
}

void KeyboardTest::replayKeysPlayNothingUnderTheMenu_data()
{
    replayKeyPlaysAgainAndAnswersNothing_data();
    for (const char* mode : {"Listening", "groups", "Reading", "Learn spelling"})
        QTest::addRow("%s, Shift+F5", mode) << mode << (Qt::SHIFT | Qt::Key_F5).toCombined();
}

// The menu covers the practice screen after Esc: F5 and Up stand for a click
// on a replay control that cannot be seen, so they play nothing.
void KeyboardTest::replayKeysPlayNothingUnderTheMenu()
{
    QFETCH(QString, mode);
    QFETCH(int, code);
    make();
    QString heard;
    QVERIFY(startForReplay(mode, heard));
    key(Qt::Key_Escape);
    QVERIFY(c().menuFrame->isVisible());
    const QStringList before = m_f->player.names;

    key(code);
    QVERIFY(m_f->settle());
    QCOMPARE(m_f->player.names, before);
    QVERIFY(!m_f->window->sound().playTimer().isActive());
    QVERIFY(!m_f->fire("spellTimer")); // no group starts over beneath the menu
}

void KeyboardTest::slowReplayKeyIsForSpelledItemsAlone_data()
{
    QTest::addColumn<QString>("mode");
    for (const char* mode : {"Listening", "groups", "Reading", "Learn spelling"})
        QTest::newRow(mode) << mode;
}

// Shift+F5 asks for an item spelled at twice the gap between its letters:
// the modes that spell no such item play nothing for it and go on as they
// were.
void KeyboardTest::slowReplayKeyIsForSpelledItemsAlone()
{
    QFETCH(QString, mode);
    make();
    QString heard;
    QVERIFY(startForReplay(mode, heard));
    const QStringList before = m_f->player.names;
    key((Qt::SHIFT | Qt::Key_F5).toCombined());
    QVERIFY(m_f->settle());
    QCOMPARE(m_f->player.names, before);
    QVERIFY(!m_f->fire("spellTimer"));
    if (mode == "groups")
        QVERIFY(m_f->mode<GroupsMode>().groupPerfect());
    if (mode == "Listening")
        QVERIFY(m_f->mode<ListeningMode>().awaitingAnswer());
}

// F5 and Up are shortcuts of the window: they are on only while the practice
// screen shows, so that under the menu they neither replay nor take Up from
// the mode buttons.
void KeyboardTest::replayShortcutsAreOffUnderTheMenu()
{
    make();
    std::vector<QShortcut*> replayKeys;
    for (QShortcut* shortcut : m_f->window->findChildren<QShortcut*>()) {
        const QKeySequence key = shortcut->key();
        if (key == QKeySequence(Qt::Key_F5) || key == QKeySequence(Qt::Key_Up) ||
            key == QKeySequence(Qt::SHIFT | Qt::Key_F5))
            replayKeys.push_back(shortcut);
    }
    QCOMPARE(replayKeys.size(), std::size_t(3));
    auto enabled = [&replayKeys] {
        return std::count_if(replayKeys.begin(), replayKeys.end(),
                             [](const QShortcut* s) { return s->isEnabled(); });
    };

    QCOMPARE(enabled(), 0);
    for (const char* mode : {"listeningButton", "groupsButton", "readingButton"}) {
        QTest::mouseClick(modeButton(c(), mode), Qt::LeftButton);
        QVERIFY(!c().menuFrame->isVisible());
        QCOMPARE(enabled(), 3);
        key(Qt::Key_Escape);
        QVERIFY(c().menuFrame->isVisible());
        QCOMPARE(enabled(), 0);
    }
}

void KeyboardTest::controlsHaveSpokenNames_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    for (Language language : {Language::English, Language::Czech, Language::Slovak}) {
        const char* tag = language == Language::English ? "English"
                          : language == Language::Czech ? "Czech"
                                                        : "Slovak";
        // Each flag names its own language, whatever the interface speaks.
        QTest::addRow("%s: English flag", tag) << language << "englishFlag"
                                               << "English";
        QTest::addRow("%s: Czech flag", tag) << language << "czechFlag"
                                             << "Čeština";
        QTest::addRow("%s: Slovak flag", tag) << language << "slovakFlag"
                                              << "Slovenčina";
    }
    QTest::newRow("loudspeaker") << Language::English << "loudspeaker"
                                 << "Play again";
    QTest::newRow("loudspeaker, Czech") << Language::Czech << "loudspeaker"
                                        << "Přehrát znovu";
    QTest::newRow("loudspeaker, Slovak") << Language::Slovak << "loudspeaker"
                                         << "Prehrať znova";
    QTest::newRow("answer box") << Language::English << "answerBox"
                                << "Your answer";
    QTest::newRow("answer box, Czech") << Language::Czech << "answerBox"
                                       << "Vaše odpověď";
    QTest::newRow("large letter") << Language::English << "largeLetter"
                                  << "k";
    QTest::newRow("wrong answer") << Language::English << "answerSlots(0)"
                                  << "Q, wrong, correct answer N";
    QTest::newRow("wrong answer, Czech") << Language::Czech << "answerSlots(0)"
                                         << "Q, špatně, správná odpověď N";
    QTest::newRow("wrong answer, Slovak") << Language::Slovak << "answerSlots(0)"
                                          << "Q, špatne, správna odpoveď N";
    QTest::newRow("correction") << Language::English << "answerSlots(11)"
                                << "correct answer N";
    QTest::newRow("right answer") << Language::English << "answerSlots(1)"
                                  << "M, right";
}

void KeyboardTest::controlsHaveSpokenNames()
{
    QFETCH(Language, language);
    QFETCH(QString, control);
    QFETCH(QString, name);
    make(language);
    const WindowControls& c = this->c();
    if (control == "largeLetter") {
        QTest::mouseClick(modeButton(c, "learnSpellingButton"), Qt::LeftButton);
        keyText(QStringLiteral("k"));
    } else if (control.startsWith(QLatin1String("answerSlots"))) {
        // The scripted draws ask N, then M.
        QTest::mouseClick(modeButton(c, "listeningButton"), Qt::LeftButton);
        QCOMPARE(m_f->mode<ListeningMode>().askedLetter(), QStringLiteral("N"));
        keyText(QStringLiteral("q"));
        QCOMPARE(m_f->mode<ListeningMode>().askedLetter(), QStringLiteral("M"));
        keyText(QStringLiteral("m"));
    }
    auto* widget = m_f->window->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(spokenName(widget), name);
    if (control.startsWith(QLatin1String("practiceBackground")) || control == "czechFlag")
        QCOMPARE(widget->toolTip(), control == "loudspeaker" ? name + " (F5)" : name);
}

void KeyboardTest::gradeAreaExplainsItsScale_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("scale");
    // The grade's scale, and why a perfect series does not make it a 1 at once.
    QTest::newRow("English, grade")
        << Language::English << "listeningButton"
        << "Your grade, as at school: 1 is the best, 5 the worst; + is a little better, − a "
           "little worse, and 1* is the very best.\nThe grade measures how well your letters are "
           "learnt over their boxes, so it rises over several series; the count beside it is "
           "this series' own.";
    QTest::newRow("Czech, grade")
        << Language::Czech << "readingButton"
        << "Známka jako ve škole: 1 je nejlepší, 5 nejhorší; + je o něco lepší, − o něco horší a "
           "1* je úplně nejlepší.\nZnámka měří, jak dobře máte písmena naučená podle jejich "
           "přihrádek, a proto stoupá během několika sérií; počet vedle ní patří jen této sérii.";
    QTest::newRow("Slovak, grade")
        << Language::Slovak << "listeningButton"
        << "Známka ako v škole: 1 je najlepšia, 5 najhoršia; + je o niečo lepšia, − o niečo "
           "horšia a 1* je úplne najlepšia.\nZnámka meria, ako dobre máte písmená naučené podľa "
           "ich priehradok, a preto stúpa počas niekoľkých sérií; počet vedľa nej patrí len tejto "
           "sérii.";
    QTest::newRow("English, level")
        << Language::English << "groupsButton"
        << "Your level, from 3 to 10: five groups typed without a mistake take you a level up.";
    QTest::newRow("Czech, level")
        << Language::Czech << "groupsButton"
        << "Vaše úroveň, od 3 do 10: pět skupin napsaných bez chyby vás posune o úroveň výš.";
}

// The grade is a number on a scale that not every learner knows: its tooltip
// and what a screen reader says of it explain the scale, or the level's.
void KeyboardTest::gradeAreaExplainsItsScale()
{
    QFETCH(Language, language);
    QFETCH(QString, mode);
    QFETCH(QString, scale);
    make(language);
    QTest::mouseClick(modeButton(c(), qPrintable(mode)), Qt::LeftButton);
    for (QWidget* w :
         {static_cast<QWidget*>(c().gradeLabel), static_cast<QWidget*>(c().gradeCaption)}) {
        QVERIFY(w->isVisible());
        QCOMPARE(w->toolTip(), scale);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Description), scale);
    }
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
