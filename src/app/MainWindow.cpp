#include "app/MainWindow.h"

#include "app/AccessibleMainWindow.h"
#include "app/HeldKeyGuard.h"
#include "app/KeyRouter.h"
#include "app/LearnerWindow.h"
#include "app/MenuScreen.h"
#include "app/MyLettersWindow.h"
#include "app/OptionsWindow.h"
#include "app/PracticeScreen.h"
#include "app/ProgressNotices.h"
#include "app/WindowZoom.h"
#include "engine/RandomSource.h"
#include "modes/Modes.h"
#include "progress/LocalDays.h"
#include "progress/ProgressStore.h"
#include "sound/SoundQueue.h"
#include "ui/ClickLabel.h"
#include "ui/Colours.h"
#include "ui/Credits.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/Layout.h"
#include "ui/OnScreen.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

MainWindow::MainWindow(const engine::Settings& settings, SoundPlayer& player,
                       engine::RandomSource& random, engine::RandomSource& voices, ModeClock clock,
                       progress::ProgressStore* store, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_settings(settings), m_clock(clock),
      m_sound(std::make_unique<SoundQueue>(player, [this] { paintBeforePlay(); })), m_store(store),
      m_log(store), m_endProgram([] { QCoreApplication::quit(); })
{
    AccessibleMainWindow::install();
    setObjectName(QStringLiteral("mainWindow"));
    setFixedSize(px(11820), px(8325));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, rgb(0x808080));
    setPalette(back);
    setWindowIcon(QIcon(QStringLiteral(":/icons/korvanta.ico")));

    MenuControls menu;
    PracticeControls practice;
    buildMainWindowLayout(this, Modes::menuButtons(), m_controls, menu, practice);
    const MainWindowControls& c = m_controls;
    m_menu = new MenuScreen(menu, this);
    m_options = new OptionsWindow(this);
    m_practice = new PracticeScreen(
        practice, {this, c.menuFrame, c.gradeLabel, c.gradeCaption, c.gradeScore}, m_settings,
        [this](const std::string& letters) {
            m_options->showOwnLetters(QString::fromStdString(letters));
        },
        this);
    m_modes = std::make_unique<Modes>(ModeContext{*m_practice, m_run, *m_sound, random, voices,
                                                  m_clock, *c.practiceFrame, m_log});
    m_practice->connectTo(*m_modes, *m_sound);
    m_keyRouter = new KeyRouter(
        {this, practice.repeatButton, practice.loudspeaker, c.exitButton, practice.answerBox},
        *m_modes, this);
    connectNavigation();
    connectMenu();
    connectReplayKeys();
    m_zoom = new WindowZoom(this, m_skins, c.windowBackground->geometry(), [this] {
        copySkinPictures();
        showPractising(); // cut to the width of its line at the new size
        m_menu->refitLearner();
    });

    // The load, in order.
    m_skins.load(devicePixelRatioF(), 1);
    copySkinPictures();
    c.menuFrame->move(px(1320), px(1320)); // exactly over the practice frame
    setWindowTitle(QString::fromLatin1(texts::title));
    showChoices(m_settings);
    m_menu->markLanguage(m_settings.language);
    if (m_settings.language != Language::English)
        applyLanguage();
    m_practice->describeGradeArea();
    showPractising();

    // The run starts as the store's current learner, in their choices: what
    // they remember of what was heard as what, and their boxes already in
    // My letters.
    m_keptSettings = m_settings;
    if (m_store) {
        if (const std::optional<progress::LearnerId> current = m_store->currentLearner()) {
            m_log.setLearner(current);
            m_run.confusions = m_store->progress(*current).confusions;
            m_modes->rebuildPool();
        }
        connect(m_store, &progress::ProgressStore::writeFaultChanged, this, [this] {
            m_writesTold = true;
            showProgressNotice();
        });
    } else {
        // Nobody can be chosen without the learners' store.
        m_menu->controls().learnerButton->setEnabled(false);
    }
    readLearnerName();
    showLearner();
    showProgressNotice();

    centreOnScreen(this);
    c.exitButton->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::copySkinPictures()
{
    // The controls share the pictures' pixels: nothing is copied.
    const MainWindowControls& c = m_controls;
    const MenuControls& menu = m_menu->controls();
    const PracticeControls& practice = m_practice->controls();
    c.windowBackground->setPicture(m_skins.darkBackground, true);
    c.panelPicture->setPicture(m_skins.greyPanel, true);
    menu.menuBackground->setPicture(m_skins.greyPaper, false);
    practice.practiceBackground->setPicture(m_skins.greyPaper, false);
    menu.modePanel->setPicture(m_skins.sandPanel, true);

    std::vector<GraphicalButton*> faced{c.exitButton, practice.repeatButton, practice.okButton,
                                        practice.nextButton};
    faced.insert(faced.end(), menu.modeButtons.begin(), menu.modeButtons.end());
    for (GraphicalButton* button : faced)
        button->setPictures(m_skins.buttonFace, m_skins.buttonPressedFace,
                            m_skins.buttonDisabledFace);
}

void MainWindow::connectNavigation()
{
    const MainWindowControls& c = m_controls;
    connect(c.exitButton, &QAbstractButton::clicked, this, &MainWindow::onExitClicked);
    connect(c.exitHotSpot, &QAbstractButton::clicked, this, &MainWindow::onExitClicked);
    // Esc anywhere in the window presses the Exit button, once for each press:
    // a held Esc must not go on through the menu and end the program. The
    // shortcut leaves out the repeats that Qt marks as such; the guard drops
    // also those that Qt takes for new presses on a busy machine, in the
    // Options window as well. In full screen, Esc on the menu leaves full
    // screen first, as it does in other programs; the next Esc ends.
    QApplication::instance()->installEventFilter(new HeldKeyGuard(Qt::Key_Escape, this));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    escape->setAutoRepeat(false);
    connect(escape, &QShortcut::activated, this, [this] {
        if (m_controls.menuFrame->isVisible() && m_zoom->isFullScreen())
            m_zoom->toggleFullScreen();
        else
            m_controls.exitButton->click();
    });

    // While the menu covers the practice screen, nothing there takes the
    // keyboard or is reported to a screen reader: Tab reaches only what the
    // learner sees, and no key acts on a screen the learner cannot see.
    c.menuFrame->installEventFilter(this);
    c.practiceFrame->setEnabled(false);
    c.practiceFrame->hide();

    connect(m_practice, &PracticeScreen::nextPressed, this, &MainWindow::onNextClicked);
    connect(c.smallLoudspeaker, &ClickLabel::clicked, this, [this] { m_modes->playCurrentItem(); });

    // F2 opens My letters from the practice screen, where no button leads to
    // it, and from the menu alike.
    auto* myLettersKey = new QShortcut(QKeySequence(Qt::Key_F2), this);
    myLettersKey->setContext(Qt::WindowShortcut);
    myLettersKey->setAutoRepeat(false);
    connect(myLettersKey, &QShortcut::activated, this, &MainWindow::openMyLetters);
}

void MainWindow::connectMenu()
{
    connect(m_menu, &MenuScreen::modeChosen, this, &MainWindow::startMode);
    connect(m_menu, &MenuScreen::languageChosen, this, &MainWindow::selectLanguage);
    connect(m_menu, &MenuScreen::optionsAsked, m_options, &OptionsWindow::openAtFirstOption);
    connect(m_menu, &MenuScreen::myLettersAsked, this, &MainWindow::openMyLetters);
    connect(m_menu, &MenuScreen::learnerAsked, this, &MainWindow::openLearners);

    // The menu and the Options window share the rule that the own selection
    // takes the place of Letters and Numbers, and Numbers that of the own
    // selection.
    connect(m_menu, &MenuScreen::numbersTickedOn, m_options, &OptionsWindow::stopOwnSelection);
    connect(m_options, &OptionsWindow::ownSelectionTakenUp, this,
            [this] { m_menu->setLettersAndNumbers(false, false); });
    connect(m_options, &OptionsWindow::problemLettersToggled, this,
            [this] { m_run.practiceSet.clear(); });

    // Connected after the reactions of the options, so that the choices are
    // taken as they leave them. Any change of an option also takes away the
    // notice that there was nothing to practise.
    auto optionChanged = [this] {
        takeChoices();
        m_menu->hideNothingToPractise();
        m_menu->hidePractiseTheseDone();
        showPractising();
        keepSettings();
    };
    connect(m_menu, &MenuScreen::choicesChanged, this, optionChanged);
    connect(m_options, &OptionsWindow::choicesChanged, this, optionChanged);
}

void MainWindow::connectReplayKeys()
{
    // A key to hear it again, wherever the focus is: it answers nothing and
    // types nothing. The Up arrow moves nothing on the practice screen, so it
    // may. On the menu the keys are off: there Up moves among the mode
    // buttons. Shift+F5 asks for a spelled item more slowly.
    const std::pair<QKeySequence, bool> keys[] = {{QKeySequence(Qt::Key_F5), false},
                                                  {QKeySequence(Qt::Key_Up), false},
                                                  {QKeySequence(Qt::SHIFT | Qt::Key_F5), true}};
    for (const auto& [key, slow] : keys) {
        auto* again = new QShortcut(key, this);
        again->setContext(Qt::WindowShortcut);
        again->setEnabled(false);
        connect(again, &QShortcut::activated, this, [this, slow = slow] {
            if (slow)
                m_modes->replaySlowKey();
            else
                m_modes->replayKey();
        });
        m_replayKeys.push_back(again);
    }
}

void MainWindow::takeChoices()
{
    engine::MenuOptions practice = m_options->menuOptions();
    practice.letters = m_menu->lettersTicked();
    practice.numbers = m_menu->numbersTicked();
    m_settings.practice = practice;
    m_settings.voice = m_options->chosenVoice();
    m_settings.speechPause = m_options->chosenSpeechPause();
    m_settings.letterGap = m_options->chosenLetterGap();
    m_settings.dictation = m_options->dictationLists();
}

void MainWindow::showChoices(const engine::Settings& settings)
{
    // Each control taken in its turn takes the choices as they stand then,
    // so they are shown from a copy. The menu's come last: Numbers ticked
    // puts the own selection out of use, as a click would.
    const engine::Settings shown = settings;
    m_options->showChoices(shown.practice, shown.voice);
    m_options->showSpeechPause(shown.speechPause);
    m_options->showLetterGap(shown.letterGap);
    m_options->showDictationLists(shown.dictation);
    m_menu->setLettersAndNumbers(shown.practice.letters, shown.practice.numbers);
    m_settings.language = shown.language;
    takeChoices();
}

void MainWindow::showPractising()
{
    m_menu->showPractising(m_settings);
}

void MainWindow::startMode(std::size_t index)
{
    // A mode button that finds nothing to practise says what to do, on the
    // menu, until a mode starts or an option changes.
    m_menu->hidePractiseTheseDone();
    if (m_modes->start(index))
        m_menu->hideNothingToPractise();
    else
        m_menu->showNothingToPractise(m_modes->nothingToPractise(index));
    showPractising();
}

void MainWindow::selectLanguage(Language language)
{
    m_settings.language = language;
    applyLanguage();
    // NEXT's caption is now the plain one of the language, and so is what
    // NEXT does: a level-up or an end it offered is dropped.
    m_modes->languageChanged();
    keepSettings();
}

void MainWindow::keepSettings()
{
    const std::optional<progress::LearnerId> learner = m_log.learner();
    if (m_applyingLearner || !m_store || !learner || m_settings == m_keptSettings)
        return;
    m_keptSettings = m_settings;
    m_store->saveSettings(*learner, m_settings);
}

void MainWindow::openLearners()
{
    if (!m_store)
        return;
    if (!m_learnerWindow) {
        m_learnerWindow = new LearnerWindow(*m_store, this);
        connect(m_learnerWindow, &LearnerWindow::learnerChosen, this, &MainWindow::chooseLearner);
        // A new learner starts from the choices the program has now.
        connect(
            m_learnerWindow, &LearnerWindow::learnerCreated, this,
            [this](progress::LearnerId learner) { m_store->saveSettings(learner, m_settings); });
        connect(m_learnerWindow, &LearnerWindow::learnersChanged, this, [this] {
            // Deleting the learner who practises leaves nobody chosen.
            if (m_store->currentLearner() != m_log.learner()) {
                chooseLearner(m_store->currentLearner());
            } else {
                readLearnerName();
                showLearner();
            }
        });
    }
    m_learnerWindow->openFor(m_log.learner(), m_settings.language);
}

void MainWindow::chooseLearner(std::optional<progress::LearnerId> learner)
{
    if (!m_store)
        return;
    m_store->setCurrentLearner(learner);
    m_log.setLearner(learner);
    if (learner) {
        // Their choices, shown as if made on the menu and in Options, and
        // what they remember of what was heard as what.
        const progress::LearnerProgress kept = m_store->progress(*learner);
        m_applyingLearner = true;
        if (kept.settings.language != m_settings.language)
            selectLanguage(kept.settings.language);
        showChoices(kept.settings);
        m_applyingLearner = false;
        m_run.confusions = kept.confusions;
        // Where a choice reads back otherwise than the store had it, the
        // store then has what is shown.
        m_keptSettings = kept.settings;
        keepSettings();
    } else {
        m_run.confusions = engine::Confusions{};
    }
    if (learner || m_modes->running())
        m_modes->rebuildPool();
    showPractising();
    readLearnerName();
    showLearner();
}

void MainWindow::readLearnerName()
{
    m_learnerName.clear();
    const std::optional<progress::LearnerId> learner = m_log.learner();
    if (!m_store || !learner)
        return;
    for (const progress::Learner& each : m_store->learners())
        if (each.id == *learner)
            m_learnerName = each.name;
}

void MainWindow::showLearner()
{
    const std::optional<progress::LearnerId> learner = m_log.learner();
    std::optional<int> due;
    if (m_store && learner)
        due = m_store->dueCount(*learner, progress::localToday());
    m_menu->showLearner(m_learnerName, due);
}

void MainWindow::showProgressNotice()
{
    if (!m_store)
        return;
    // A fault of writing while it lasts; otherwise what the start found,
    // unless it was a file that could not be written, which the next writes
    // tell about.
    progress::FaultReport fault = m_store->writeFault();
    const progress::FaultReport opened = m_store->openFault();
    if (fault.fault == progress::Fault::None &&
        (!m_writesTold || opened.fault != progress::Fault::NotSaved))
        fault = opened;
    m_menu->showProgressNotice(progressNotice(fault, m_settings.language));
}

void MainWindow::applyLanguage()
{
    const Language language = m_settings.language;
    const MainWindowControls& c = m_controls;
    setToolTip(texts::zoomKeysTip.in(language));
    c.editionLabel->setText(credits::editionLabel.in(language));
    m_menu->applyLanguage(language);
    m_practice->applyLanguage(language);
    m_options->applyLanguage(language);
    showPractising();
    // A notice shown reads on in the new language.
    showProgressNotice();
}

void MainWindow::paintBeforePlay()
{
    paintPendingUpdates(this);
    // A letter heard from a modal window shows its click there too.
    if (QWidget* modal = QApplication::activeModalWidget())
        paintPendingUpdates(modal);
}

void MainWindow::openMyLetters()
{
    if (!m_myLetters) {
        m_myLetters = new MyLettersWindow(m_run, *m_modes, m_settings, m_store, this);
        connect(m_myLetters, &MyLettersWindow::practiseLetters, m_options,
                &OptionsWindow::setOwnSelection);
        // After the choice has been taken: the menu says what was chosen.
        // Opened by F2 from the practice screen, a screen reader hears it
        // there at once, and again when the menu shows it.
        connect(
            m_myLetters, &MyLettersWindow::practiseLetters, this, [this](const QString& letters) {
                const QString said = m_menu->showPractiseTheseDone(letters, m_settings.language);
                if (m_controls.menuFrame->isHidden())
                    m_practice->announce(said);
            });
    }
    m_myLetters->openOnLetters(m_log.learner().has_value());
}

void MainWindow::onExitClicked()
{
    if (m_controls.menuFrame->isVisible()) {
        m_endProgram();
        return;
    }
    // Back to the menu: it covers the practice screen again. What the mode
    // left showing stays; only a group's spelling stops, so that no letter
    // plays on beneath the menu.
    m_controls.menuFrame->show();
    m_modes->leave();
}

void MainWindow::onNextClicked()
{
    if (m_run.nextStep == NextStep::Finish) {
        // The end of the highest level leaves for the menu; a spelling asked
        // again after the congratulations goes on beneath it.
        m_run.nextStep = NextStep::NextItem;
        m_practice->showText(ScreenText::NextCaption, QString::fromLatin1(texts::nextCaption));
        m_controls.menuFrame->show();
        m_controls.exitButton->setEnabled(true);
        return;
    }
    m_modes->next();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const MainWindowControls& c = m_controls;
    if (watched == c.menuFrame &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        const bool menuShown = event->type() == QEvent::Show;
        // Back on the menu from a mode, the keyboard is on that mode's button,
        // so that Enter starts it again, or on what "Practise these" just
        // chose, so that it is heard. A window shown again after being
        // minimised keeps its focus.
        const int ran = m_modes->runningIndex();
        if (menuShown && !event->spontaneous() && ran >= 0 && !m_menu->focusPractiseTheseDone())
            m_menu->focusModeButton(static_cast<std::size_t>(ran));
        c.practiceFrame->setEnabled(!menuShown);
        c.practiceFrame->setVisible(!menuShown);
        m_keyRouter->setPracticeShown(!menuShown);
        m_modes->setMenuShown(menuShown);
        for (QShortcut* key : m_replayKeys)
            key->setEnabled(!menuShown);
        if (menuShown) {
            // What the answers left due, and a notice that came meanwhile.
            showLearner();
            m_menu->menuShown();
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool MainWindow::event(QEvent* event)
{
    // Activation runs once: after start-up this is the only window shown, and
    // switching to another program and back does not count.
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        onActivated();
    }
    return QWidget::event(event);
}

void MainWindow::onActivated()
{
    if (m_firstActivation)
        m_firstActivation();
    m_run.boxes.forgetLastItem();
    m_zoom->followScreen();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_endProgram();
}
