#include "app/MainWindow.h"

#include "app/HeldKeyGuard.h"
#include "app/KeyRouter.h"
#include "app/MyLettersWindow.h"
#include "app/OptionsWindow.h"
#include "app/WindowPracticeView.h"
#include "app/WindowZoom.h"
#include "engine/PracticeSet.h"
#include "engine/RandomSource.h"
#include "modes/Modes.h"
#include "sound/SoundQueue.h"
#include "ui/Captions.h"
#include "ui/ClickLabel.h"
#include "ui/Colours.h"
#include "ui/Credits.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/Layout.h"
#include "ui/OnScreen.h"
#include "ui/SpokenNotice.h"
#include "ui/Twips.h"
#include "ui/WebLink.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <algorithm>
#include <string>

namespace
{

// The window to a screen reader, without the hot spot beside the one that
// acts as Exit: it only changes the pointer, and offers nothing to press.
class AccessibleMainWindow : public QAccessibleWidget
{
public:
    explicit AccessibleMainWindow(MainWindow* window) : QAccessibleWidget(window), m_window(window)
    {
    }

    int childCount() const override { return static_cast<int>(offered().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> children = offered();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return static_cast<int>(offered().indexOf(child));
    }

private:
    QList<QAccessibleInterface*> offered() const
    {
        QList<QAccessibleInterface*> children;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child && child->object() != m_window->controls().idleHotSpot)
                children << child;
        }
        return children;
    }

    MainWindow* m_window;
};

QAccessibleInterface* accessibleMainWindow(const QString& className, QObject* object)
{
    auto* window = qobject_cast<MainWindow*>(object);
    if (window && className == QLatin1String("MainWindow"))
        return new AccessibleMainWindow(window);
    return nullptr;
}

} // namespace

MainWindow::MainWindow(const engine::Settings& settings, SoundPlayer& player,
                       engine::RandomSource& random, engine::RandomSource& voices, ModeClock clock,
                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_settings(settings), m_clock(clock),
      m_sound(std::make_unique<SoundQueue>(player, [this] { paintBeforePlay(); })),
      m_endProgram([] { QCoreApplication::quit(); })
{
    static const bool accessibleKnown = [] {
        QAccessible::installFactory(accessibleMainWindow);
        return true;
    }();
    Q_UNUSED(accessibleKnown);
    setObjectName(QStringLiteral("mainWindow"));
    setFixedSize(px(11820), px(8325));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, rgb(0x808080));
    setPalette(back);
    setWindowIcon(QIcon(QStringLiteral(":/icons/korvanta.ico")));

    Controls& c = m_controls;
    buildMainWindowLayout(this, c, Modes::menuButtons());
    m_options = new OptionsWindow(c, this);
    m_view =
        std::make_unique<WindowPracticeView>(c, m_settings, [this](const std::string& letters) {
            m_options->showOwnLetters(QString::fromStdString(letters));
        });
    m_modes = std::make_unique<Modes>(
        ModeContext{*m_view, m_run, *m_sound, random, voices, m_clock, *c.practiceFrame});
    m_keyRouter = new KeyRouter({this, c.repeatButton, c.loudspeaker, c.exitButton, c.answerBox},
                                *m_modes, this);
    connectNavigation();
    connectMenuOptions();
    connectPractice();
    m_zoom = new WindowZoom(this, m_skins, [this] {
        copySkinPictures();
        showPractising(); // cut to the width of its line at the new size
    });

    // The load, in order.
    m_skins.load(devicePixelRatioF(), 1);
    copySkinPictures();
    c.menuFrame->move(px(1320), px(1320)); // exactly over the practice frame
    setWindowTitle(QString::fromLatin1(texts::title));
    takeChoices();
    if (m_settings.language != Language::English)
        applyLanguage();
    c.gradeLabel->hide();
    c.gradeCaption->hide();
    m_view->describeGradeArea();
    showPractising();

    centreOnScreen(this);
    c.exitButton->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::copySkinPictures()
{
    // The controls share the pictures' pixels: nothing is copied.
    Controls& c = m_controls;
    c.windowBackground->setPicture(m_skins.darkBackground, true);
    c.panelPicture->setPicture(m_skins.greyPanel, true);
    c.menuBackground->setPicture(m_skins.greyPaper, false);
    c.practiceBackground->setPicture(m_skins.greyPaper, false);
    c.modePanel->setPicture(m_skins.sandPanel, true);

    for (GraphicalButton* button : {c.exitButton, c.repeatButton, c.okButton, c.nextButton})
        button->setPictures(m_skins.buttonFace, m_skins.buttonPressedFace,
                            m_skins.buttonDisabledFace);
    for (GraphicalButton* button : c.modeButtons)
        button->setPictures(m_skins.buttonFace, m_skins.buttonPressedFace,
                            m_skins.buttonDisabledFace);
}

void MainWindow::connectNavigation()
{
    Controls& c = m_controls;
    connect(c.exitButton, &QAbstractButton::clicked, this, &MainWindow::onExitClicked);
    connect(c.exitHotSpot, &QAbstractButton::clicked, this, &MainWindow::onExitClicked);
    // Esc anywhere in the window presses the Exit button, once for each press:
    // a held Esc must not go on through the menu and end the program. The
    // shortcut leaves out the repeats that Qt marks as such; the guard drops
    // also those that Qt takes for new presses on a busy machine, in the
    // Options window as well.
    QApplication::instance()->installEventFilter(new HeldKeyGuard(Qt::Key_Escape, this));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    escape->setAutoRepeat(false);
    connect(escape, &QShortcut::activated, c.exitButton, &QAbstractButton::click);

    // While the menu covers the practice screen, nothing there takes the
    // keyboard or is reported to a screen reader: Tab reaches only what the
    // learner sees, and no key acts on a screen the learner cannot see.
    c.menuFrame->installEventFilter(this);
    c.practiceFrame->setEnabled(false);
    c.practiceFrame->hide();

    connect(c.nextButton, &QAbstractButton::clicked, this, &MainWindow::onNextClicked);

    connect(c.englishFlag, &QAbstractButton::clicked, this,
            [this] { selectLanguage(Language::English); });
    connect(c.czechFlag, &QAbstractButton::clicked, this,
            [this] { selectLanguage(Language::Czech); });
    connect(c.slovakFlag, &QAbstractButton::clicked, this,
            [this] { selectLanguage(Language::Slovak); });

    connect(c.webLink, &QAbstractButton::clicked, this,
            [] { openWebPage(QString::fromLatin1(credits::webAddress)); });

    connect(c.optionsButton, &QAbstractButton::clicked, m_options,
            &OptionsWindow::openAtFirstOption);
    connect(c.myLettersButton, &QAbstractButton::clicked, this, &MainWindow::openMyLetters);
    // F2 opens it from the practice screen, where no button leads to it, and
    // from the menu alike.
    auto* myLettersKey = new QShortcut(QKeySequence(Qt::Key_F2), this);
    myLettersKey->setContext(Qt::WindowShortcut);
    myLettersKey->setAutoRepeat(false);
    connect(myLettersKey, &QShortcut::activated, this, &MainWindow::openMyLetters);
}

void MainWindow::selectLanguage(Language language)
{
    m_settings.language = language;
    applyLanguage();
    // NEXT's caption is now the plain one of the language, and so is what
    // NEXT does: a level-up or an end it offered is dropped.
    m_modes->languageChanged();
}

void MainWindow::applyLanguage()
{
    Controls& c = m_controls;
    const Language l = m_settings.language;
    const std::vector<ModeButton> modes = Modes::menuButtons();
    for (std::size_t i = 0; i < modes.size(); ++i)
        c.modeButtons[i]->setText(modes[i].caption.in(l));
    c.lettersBox->setText(texts::lettersBox.in(l));
    c.numbersBox->setText(texts::numbersBox.in(l));
    setCaption(c.problemLettersBox, texts::problemLettersBox.in(l));
    setCaption(c.practiseSelectedBox, texts::practiseSelectedBox.in(l));
    c.prompt->setText(texts::listeningPrompt.in(l));
    c.checkPrompt->setText(texts::checkPrompt.in(l));
    m_view->relabelGradeArea(texts::gradeCaption.in(l));
    c.nextButton->setText(texts::nextButton.in(l));
    setCaption(c.randomVoiceOption, texts::randomVoiceOption.in(l));
    setCaption(c.maleVoiceOption, texts::maleVoiceOption.in(l));
    setCaption(c.femaleVoiceOption, texts::femaleVoiceOption.in(l));
    c.practiseSelectedBox->setToolTip(texts::selectionTip.in(l));
    c.ownLettersBox->setToolTip(texts::selectionTip.in(l));
    c.loudspeaker->setToolTip(texts::replayTip(l));
    setToolTip(texts::zoomKeysTip.in(l));
    c.loudspeaker->setAccessibleName(texts::playAgain.in(l));
    c.answerBox->setAccessibleName(texts::answerBox.in(l));

    // Our own credits, and the notices: a notice shown reads on in the new
    // language.
    c.editionLabel->setText(credits::editionLabel.in(l));
    c.programmingCredit->setText(credits::programming.in(l));
    c.recordingsCredit->setText(credits::recordings.in(l));
    c.noticeCredit->setText(credits::notice.in(l));
    c.nothingToPractiseNotice->setText(texts::nothingToPractise.in(l));
    c.noSoundNotice->setText(texts::noSound.in(l));

    // The Options window and the way to it follow the same language.
    setCaption(c.optionsButton, texts::optionsButton.in(l));
    c.optionsWindow->setWindowTitle(texts::optionsTitle.in(l));
    c.ownLettersBox->setAccessibleName(speakable(c.practiseSelectedBox->text()));
    c.voiceHeading->setText(texts::voiceHeading.in(l));
    c.voiceHeading->setAccessibleName(c.voiceHeading->text());
    setCaption(c.closeButton, texts::closeButton.in(l));
    setCaption(c.myLettersButton, texts::myLetters.in(l));
    c.myLettersButton->setToolTip(texts::myLettersTip.in(l));
    showPractising();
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
        m_myLetters = new MyLettersWindow(m_run, *m_modes, m_settings, this);
        connect(m_myLetters, &MyLettersWindow::practiseLetters, m_options,
                &OptionsWindow::setOwnSelection);
    }
    m_myLetters->openOnLetters();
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
        m_run.nextStep = NextStep::NextItem;
        m_controls.nextButton->setText(QString::fromLatin1(texts::nextCaption));
        m_controls.menuFrame->show();
        m_controls.exitButton->setEnabled(true);
        return;
    }
    m_modes->next();
}

void MainWindow::connectPractice()
{
    Controls& c = m_controls;
    // A mode button that finds nothing to practise says what to do, on the
    // menu, until a mode starts or an option changes.
    for (std::size_t i = 0; i < c.modeButtons.size(); ++i)
        connect(c.modeButtons[i], &QAbstractButton::clicked, this, [this, i] {
            QLabel* notice = m_controls.nothingToPractiseNotice;
            const bool started = m_modes->start(i);
            notice->setVisible(!started);
            // A learner who cannot see the notice hears it.
            if (!started)
                m_controls.menuSpokenNotice->say(notice->text());
            showPractising();
        });
    connect(c.loudspeaker, &QAbstractButton::clicked, this,
            [this] { m_modes->replay(ReplayControl::Loudspeaker); });
    connect(c.repeatButton, &QAbstractButton::clicked, this,
            [this] { m_modes->replay(ReplayControl::RepeatButton); });
    connect(c.smallLoudspeaker, &ClickLabel::clicked, this, [this] { m_modes->playCurrentItem(); });
    connect(c.okButton, &QAbstractButton::clicked, this,
            [this] { m_modes->answerEntered(m_controls.answerBox->text()); });
    connect(c.correctButton, &QAbstractButton::clicked, this,
            [this] { m_modes->verdictPressed(VerdictButton::Correct); });
    connect(c.wrongButton, &QAbstractButton::clicked, this,
            [this] { m_modes->verdictPressed(VerdictButton::Wrong); });
    // The one message the program shows: a play that reached no sound device
    // shows it, the next one that reached a device takes it away. It covers
    // nothing and asks for nothing; the practice goes on.
    connect(m_sound.get(), &SoundQueue::played, this, [this](PlayOutcome outcome) {
        QLabel* notice = m_controls.noSoundNotice;
        if (outcome == PlayOutcome::NoDevice) {
            notice->setText(texts::noSound.in(m_settings.language));
            notice->show();
        } else {
            notice->hide();
        }
    });
    connect(c.largeLetter, &ClickLabel::clicked, this,
            [this] { m_modes->replay(ReplayControl::Letter); });
    // A key to hear it again, wherever the focus is: it answers nothing and
    // types nothing. The Up arrow moves nothing on this screen, so it may.
    // On the menu the keys are off: there Up moves among the mode buttons.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_F5), QKeySequence(Qt::Key_Up)}) {
        auto* again = new QShortcut(key, this);
        again->setContext(Qt::WindowShortcut);
        again->setEnabled(false);
        connect(again, &QShortcut::activated, this, [this] { m_modes->replayKey(); });
        m_replayKeys.push_back(again);
    }

    for (int k = 0; k < kSlotCount; ++k)
        connect(c.answerSlots[k], &ClickLabel::clicked, this,
                [this, k] { m_modes->slotClicked(k); });
}

void MainWindow::connectMenuOptions()
{
    Controls& c = m_controls;
    // Setting a box from the program reacts exactly like a click on it.
    connect(c.numbersBox, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked)
            m_options->stopOwnSelection();
    });
    connect(m_options, &OptionsWindow::ownSelectionTakenUp, this, [this] {
        m_controls.lettersBox->setChecked(false);
        m_controls.numbersBox->setChecked(false);
    });
    connect(m_options, &OptionsWindow::problemLettersToggled, this,
            [this] { m_run.practiceSet.clear(); });

    // Connected after the reactions of the options, so that the choices are
    // taken as they leave them. Any change of an option also takes away the
    // notice that there was nothing to practise.
    auto optionChanged = [this] {
        takeChoices();
        m_controls.nothingToPractiseNotice->hide();
        showPractising();
    };
    for (QAbstractButton* option : {c.lettersBox, c.numbersBox})
        connect(option, &QAbstractButton::toggled, this, optionChanged);
    connect(m_options, &OptionsWindow::choicesChanged, this, optionChanged);
}

void MainWindow::takeChoices()
{
    engine::MenuOptions practice = m_options->menuOptions();
    practice.letters = m_controls.lettersBox->isChecked();
    practice.numbers = m_controls.numbersBox->isChecked();
    m_settings.practice = practice;
    m_settings.voice = m_options->chosenVoice();
}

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

void MainWindow::showPractising()
{
    QLabel* label = m_controls.practisingLine;
    // The notice of a start that found nothing stands in the line's place.
    if (!m_controls.nothingToPractiseNotice->isHidden()) {
        label->hide();
        return;
    }
    // The engine composes the set as a mode start will, from the choices as
    // they stand; the own selection box is left as typed until a start.
    const engine::MenuOptions& options = m_settings.practice;
    const std::string items = distinctItems(engine::composeSet(options).practiceSet);
    engine::MenuOptions plain = options;
    plain.problemLettersOnly = false;
    plain.ownSelection = false;
    const std::string plainItems = distinctItems(engine::composeSet(plain).practiceSet);
    if (!items.empty() && sameItems(items, plainItems)) {
        label->hide();
        return;
    }

    const Language language = m_settings.language;
    QStringList names;
    for (char ch : items)
        names << QString(QLatin1Char(ch)).toUpper();
    if (items.empty())
        names << texts::nothingSelected.in(language);
    const QString line =
        texts::practising.in(language) + QLatin1Char(' ') + names.join(QLatin1Char(' '));
    // An own selection can name all 36 characters; what does not fit is cut
    // with an ellipsis, and the whole line stays in the tooltip.
    label->setText(QFontMetrics(label->font()).elidedText(line, Qt::ElideRight, label->width()));
    label->setToolTip(line);
    label->setAccessibleName(line);
    label->show();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    Controls& c = m_controls;
    if (watched == c.menuFrame &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        const bool menuShown = event->type() == QEvent::Show;
        // Back on the menu from a mode, the keyboard is on that mode's button,
        // so that Enter starts it again. A window shown again after being
        // minimised keeps its focus.
        const int ran = m_modes->runningIndex();
        if (menuShown && !event->spontaneous() && ran >= 0)
            c.modeButtons[static_cast<std::size_t>(ran)]->setFocus();
        c.practiceFrame->setEnabled(!menuShown);
        c.practiceFrame->setVisible(!menuShown);
        m_keyRouter->setPracticeShown(!menuShown);
        m_modes->setMenuShown(menuShown);
        for (QShortcut* key : m_replayKeys)
            key->setEnabled(!menuShown);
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
