#include "app/MainWindow.h"

#include "app/HeldKeyGuard.h"
#include "app/Holder.h"
#include "app/MyLettersWindow.h"
#include "app/OptionsWindow.h"
#include "app/ScreenView.h"
#include "app/WindowZoom.h"
#include "engine/PracticeSet.h"
#include "engine/RandomSource.h"
#include "modes/KeyRouter.h"
#include "modes/Modes.h"
#include "sound/SoundQueue.h"
#include "ui/Colors.h"
#include "ui/Credits.h"
#include "ui/Layout.h"
#include "ui/MenuOptions.h"
#include "ui/Twips.h"
#include "ui/WebLink.h"
#include "ui/Widgets.h"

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

MainWindow::MainWindow(Holder& holder, SoundPlayer& player, engine::RandomSource& random,
                       engine::RandomSource& voices, ModeClock clock, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_holder(holder), m_clock(clock),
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

    buildMainWindowLayout(this, m_c, Modes::menuButtons());
    m_options = new OptionsWindow(m_c, this);
    m_view = std::make_unique<ScreenView>(m_c, m_holder);
    m_modes = std::make_unique<Modes>(
        ModeContext{*m_view, m_state, *m_sound, random, voices, m_clock, *m_c.practiceFrame});
    // The router is a child of the window, which owns it from here on.
    new KeyRouter({this, m_c.repeatButton, m_c.loudspeaker, m_c.exitButton, m_c.answerBox}, *m_view,
                  *m_modes, this);
    connectNavigation();
    connectMenuOptions();
    connectPractisingLine();
    connectPractice();
    m_zoom = new WindowZoom(this, m_holder, [this] {
        copySkinPictures();
        showPractising(); // cut to the width of its line at the new size
    });

    // The load, in order.
    copySkinPictures();
    m_c.menuFrame->move(px(1320), px(1320)); // exactly over the practice frame
    setWindowTitle(QString::fromLatin1(texts::title));
    if (m_holder.language() != Language::English)
        applyLanguage();
    m_c.gradeLabel->hide();
    m_c.gradeCaption->hide();
    m_view->describeGradeArea();
    showPractising();

    centreOnScreen(this);
    m_c.exitButton->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::copySkinPictures()
{
    // The pictures share their pixels with the holder's: nothing is copied.
    const QPixmap greyBig = m_holder.greyPaper->pixmap();
    m_c.windowBackground->setPicture(m_holder.darkBackground->pixmap(), true);
    m_c.panelPicture->setPicture(m_holder.greyPanel->pixmap(), true);
    m_c.menuBackground->setPicture(greyBig, false);
    m_c.practiceBackground->setPicture(greyBig, false);
    m_c.modePanel->setPicture(m_holder.sandPanel->pixmap(), true);

    const QPixmap normal = m_holder.buttonPicture->pixmap();
    const QPixmap pressed = m_holder.buttonPressedPicture->pixmap();
    const QPixmap disabled = m_holder.buttonDisabledPicture->pixmap();
    for (GraphicalButton* button : {m_c.exitButton, m_c.repeatButton, m_c.okButton, m_c.nextButton})
        button->setPictures(normal, pressed, disabled);
    for (GraphicalButton* button : m_c.modeButtons)
        button->setPictures(normal, pressed, disabled);
}

void MainWindow::connectNavigation()
{
    connect(m_c.exitButton, &QAbstractButton::clicked, this, &MainWindow::onExitClicked);
    connect(m_c.exitHotSpot, &QAbstractButton::clicked, this, &MainWindow::onExitClicked);
    // Esc anywhere in the window presses the Exit button, once for each press:
    // a held Esc must not go on through the menu and end the program. The
    // shortcut leaves out the repeats that Qt marks as such; the guard drops
    // also those that Qt takes for new presses on a busy machine, in the
    // Options window as well.
    QApplication::instance()->installEventFilter(new HeldKeyGuard(Qt::Key_Escape, this));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    escape->setAutoRepeat(false);
    connect(escape, &QShortcut::activated, m_c.exitButton, &QAbstractButton::click);

    // While the menu covers the practice screen, nothing there takes the
    // keyboard or is reported to a screen reader: Tab reaches only what the
    // learner sees, and no key acts on a screen the learner cannot see.
    m_c.menuFrame->installEventFilter(this);
    m_c.practiceFrame->setEnabled(false);
    m_c.practiceFrame->hide();

    connect(m_c.nextButton, &QAbstractButton::clicked, this, &MainWindow::onNextClicked);

    connect(m_c.englishFlag, &QAbstractButton::clicked, this,
            [this] { selectLanguage(Language::English); });
    connect(m_c.czechFlag, &QAbstractButton::clicked, this,
            [this] { selectLanguage(Language::Czech); });
    connect(m_c.slovakFlag, &QAbstractButton::clicked, this,
            [this] { selectLanguage(Language::Slovak); });

    connect(m_c.webLink, &QAbstractButton::clicked, this,
            [] { openWebPage(QString::fromLatin1(credits::webAddress)); });

    connect(m_c.optionsButton, &QAbstractButton::clicked, m_options,
            &OptionsWindow::openAtFirstOption);
    connect(m_c.myLettersButton, &QAbstractButton::clicked, this, &MainWindow::openMyLetters);
    // F2 opens it from the practice screen, where no button leads to it, and
    // from the menu alike.
    auto* myLettersKey = new QShortcut(QKeySequence(Qt::Key_F2), this);
    myLettersKey->setContext(Qt::WindowShortcut);
    myLettersKey->setAutoRepeat(false);
    connect(myLettersKey, &QShortcut::activated, this, &MainWindow::openMyLetters);
}

void MainWindow::selectLanguage(Language language)
{
    m_holder.select(language);
    applyLanguage();
    // NEXT's caption is now the plain one of the language, and so is what
    // NEXT does: a level-up or an end it offered is dropped.
    m_modes->languageChanged();
}

void MainWindow::applyLanguage()
{
    const Language l = m_holder.language();
    const std::vector<ModeButton> modes = Modes::menuButtons();
    for (std::size_t i = 0; i < modes.size(); ++i)
        m_c.modeButtons[i]->setText(modes[i].caption.in(l));
    m_c.lettersBox->setText(texts::lettersBox.in(l));
    m_c.numbersBox->setText(texts::numbersBox.in(l));
    setCaption(m_c.problemLettersBox, texts::problemLettersBox.in(l));
    setCaption(m_c.practiseSelectedBox, texts::practiseSelectedBox.in(l));
    m_c.prompt->setText(texts::standingPrompt.in(l));
    m_c.checkPrompt->setText(texts::checkPrompt.in(l));
    m_c.gradeCaption->setText(texts::gradeCaption.in(l));
    m_c.nextButton->setText(texts::nextButton.in(l));
    setCaption(m_c.randomVoiceOption, texts::randomVoiceOption.in(l));
    setCaption(m_c.maleVoiceOption, texts::maleVoiceOption.in(l));
    setCaption(m_c.femaleVoiceOption, texts::femaleVoiceOption.in(l));
    m_c.practiseSelectedBox->setToolTip(texts::selectionTip.in(l));
    m_c.ownLettersBox->setToolTip(texts::selectionTip.in(l));
    m_c.loudspeaker->setToolTip(texts::replayTip(l));
    setToolTip(texts::zoomKeysTip.in(l));
    m_c.loudspeaker->setAccessibleName(texts::playAgain.in(l));
    m_c.answerBox->setAccessibleName(texts::answerBox.in(l));
    m_view->describeGradeArea();

    // Our own credits, and the notices: a notice shown reads on in the new
    // language.
    m_c.editionLabel->setText(credits::editionLabel.in(l));
    m_c.programmingCredit->setText(credits::programming.in(l));
    m_c.recordingsCredit->setText(credits::recordings.in(l));
    m_c.noticeCredit->setText(credits::notice.in(l));
    m_c.nothingToPractiseNotice->setText(texts::nothingToPractise.in(l));
    m_c.noSoundNotice->setText(texts::noSound.in(l));

    // The Options window and the way to it follow the same language.
    setCaption(m_c.optionsButton, texts::optionsButton.in(l));
    m_c.optionsWindow->setWindowTitle(texts::optionsTitle.in(l));
    m_c.ownLettersBox->setAccessibleName(speakable(m_c.practiseSelectedBox->text()));
    m_c.voiceHeading->setText(texts::voiceHeading.in(l));
    m_c.voiceHeading->setAccessibleName(m_c.voiceHeading->text());
    setCaption(m_c.closeButton, texts::closeButton.in(l));
    setCaption(m_c.myLettersButton, texts::myLetters.in(l));
    m_c.myLettersButton->setToolTip(texts::myLettersTip.in(l));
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
    if (!m_myLetters)
        m_myLetters = new MyLettersWindow(m_c, m_state, *m_modes, m_holder, this);
    m_myLetters->openOnLetters();
}

void MainWindow::onExitClicked()
{
    if (m_c.menuFrame->isVisible()) {
        m_endProgram();
        return;
    }
    // Back to the menu: it covers the practice screen again. What the mode
    // left showing stays; only a group's spelling stops, so that no letter
    // plays on beneath the menu.
    m_c.menuFrame->show();
    m_modes->leave();
}

void MainWindow::onNextClicked()
{
    if (m_state.nextStep == NextStep::Finish) {
        m_state.nextStep = NextStep::NextItem;
        m_c.nextButton->setText(QString::fromLatin1(texts::nextCaption));
        m_c.menuFrame->show();
        m_c.exitButton->setEnabled(true);
        return;
    }
    m_modes->next();
}

void MainWindow::connectPractice()
{
    // A mode button that finds nothing to practise says what to do, on the
    // menu, until a mode starts or an option changes.
    for (std::size_t i = 0; i < m_c.modeButtons.size(); ++i)
        connect(m_c.modeButtons[i], &QAbstractButton::clicked, this, [this, i] {
            const bool started = m_modes->start(i);
            m_c.nothingToPractiseNotice->setVisible(!started);
            // A learner who cannot see the notice hears it.
            if (!started)
                m_c.menuSpokenNotice->say(m_c.nothingToPractiseNotice->text());
            showPractising();
        });
    connect(m_c.loudspeaker, &QAbstractButton::clicked, this,
            [this] { m_modes->replay(ReplayControl::Loudspeaker); });
    connect(m_c.repeatButton, &QAbstractButton::clicked, this,
            [this] { m_modes->replay(ReplayControl::RepeatButton); });
    connect(m_c.smallLoudspeaker, &ClickLabel::clicked, this,
            [this] { m_modes->playCurrentItem(); });
    // The one message the program shows: a play that reached no sound device
    // shows it, the next one that reached a device takes it away. It covers
    // nothing and asks for nothing; the practice goes on.
    connect(m_sound.get(), &SoundQueue::played, this, [this](PlayOutcome outcome) {
        if (outcome == PlayOutcome::NoDevice) {
            m_c.noSoundNotice->setText(texts::noSound.in(m_holder.language()));
            m_c.noSoundNotice->show();
        } else {
            m_c.noSoundNotice->hide();
        }
    });
    connect(m_c.largeLetter, &ClickLabel::clicked, this,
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
        connect(m_c.answerSlots[k], &ClickLabel::clicked, this,
                [this, k] { m_modes->slotClicked(k); });
}

void MainWindow::connectMenuOptions()
{
    // Setting a box from the program reacts exactly like a click on it.
    connect(m_c.numbersBox, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked)
            m_c.practiseSelectedBox->setChecked(false);
    });
    connect(m_c.practiseSelectedBox, &QCheckBox::toggled, this, [this](bool checked) {
        QPalette palette = m_c.ownLettersBox->palette();
        if (checked) {
            m_c.lettersBox->setChecked(false);
            m_c.numbersBox->setChecked(false);
            palette.setColor(QPalette::Base, selectionBoxBackground(true));
            m_c.ownLettersBox->setPalette(palette);
            m_c.ownLettersBox->setFocus();
        } else {
            palette.setColor(QPalette::Base, selectionBoxBackground(false));
            m_c.ownLettersBox->setPalette(palette);
        }
    });
    m_c.ownLettersBox->installEventFilter(this);
    connect(m_c.problemLettersBox, &QCheckBox::toggled, this, [this](bool checked) {
        m_state.practiceSet.clear();
        for (QCheckBox* group :
             {m_c.aeiGroupBox, m_c.ghjGroupBox, m_c.csGroupBox, m_c.yvwuqGroupBox})
            group->setVisible(checked);
    });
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

void MainWindow::connectPractisingLine()
{
    // Connected after the reactions of the options, so that the line is
    // composed from the state they leave. Any change of an option also takes
    // away the notice that there was nothing to practise.
    auto optionChanged = [this] {
        m_c.nothingToPractiseNotice->hide();
        showPractising();
    };
    for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{
             m_c.lettersBox, m_c.numbersBox, m_c.problemLettersBox, m_c.aeiGroupBox,
             m_c.ghjGroupBox, m_c.csGroupBox, m_c.yvwuqGroupBox, m_c.practiseSelectedBox,
             m_c.randomVoiceOption, m_c.maleVoiceOption, m_c.femaleVoiceOption})
        connect(option, &QAbstractButton::toggled, this, optionChanged);
    connect(m_c.ownLettersBox, &QLineEdit::textChanged, this, optionChanged);
}

void MainWindow::showPractising()
{
    // The notice of a start that found nothing stands in the line's place.
    if (!m_c.nothingToPractiseNotice->isHidden()) {
        m_c.practisingLine->hide();
        return;
    }
    // The engine composes the set as a mode start will, from the options as
    // they stand; the own selection box is left as typed until a start.
    const engine::MenuOptions options = readMenuOptions(m_c);
    const std::string items = distinctItems(engine::composeSet(options).practiceSet);
    engine::MenuOptions plain = options;
    plain.problemLettersOnly = false;
    plain.ownSelection = false;
    const std::string plainItems = distinctItems(engine::composeSet(plain).practiceSet);
    if (!items.empty() && sameItems(items, plainItems)) {
        m_c.practisingLine->hide();
        return;
    }

    const Language language = m_holder.language();
    QStringList names;
    for (char ch : items)
        names << QString(QLatin1Char(ch)).toUpper();
    if (items.empty())
        names << texts::nothingSelected.in(language);
    const QString line =
        texts::practising.in(language) + QLatin1Char(' ') + names.join(QLatin1Char(' '));
    // An own selection can name all 36 characters; what does not fit is cut
    // with an ellipsis, and the whole line stays in the tooltip.
    QLabel* label = m_c.practisingLine;
    label->setText(QFontMetrics(label->font()).elidedText(line, Qt::ElideRight, label->width()));
    label->setToolTip(line);
    label->setAccessibleName(line);
    label->show();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_c.menuFrame &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        const bool menuShown = event->type() == QEvent::Show;
        // Back on the menu from a mode, the keyboard is on that mode's button,
        // so that Enter starts it again. A window shown again after being
        // minimised keeps its focus.
        const int ran = m_modes->runningIndex();
        if (menuShown && !event->spontaneous() && ran >= 0)
            m_c.modeButtons[static_cast<std::size_t>(ran)]->setFocus();
        m_c.practiceFrame->setEnabled(!menuShown);
        m_c.practiceFrame->setVisible(!menuShown);
        for (QShortcut* key : m_replayKeys)
            key->setEnabled(!menuShown);
    }
    // The own selection box taking the focus turns the own selection on.
    if (watched == m_c.ownLettersBox && event->type() == QEvent::FocusIn)
        m_c.practiseSelectedBox->setChecked(true);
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
    m_holder.programNameBox->setText(QStringLiteral("korvanta"));
    if (m_firstActivation)
        m_firstActivation();
    m_holder.emptiedBox->clear();
    m_state.boxes.forgetLastItem();
    m_zoom->followScreen();
    // The voice options are offered in the Options window, so the activation
    // no longer hides them, whatever the holder's accent option says.
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_endProgram();
}
