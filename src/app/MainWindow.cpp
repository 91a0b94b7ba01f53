#include "app/MainWindow.h"

#include "app/Holder.h"
#include "app/OptionsWindow.h"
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

MainWindow::MainWindow(Holder& holder, SoundPlayer& player, engine::RandomSource& random,
                       engine::RandomSource& voices, ModeClock clock, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_holder(holder), m_clock(clock),
      m_sound(std::make_unique<SoundQueue>(player, [this] { paintPendingUpdates(this); })),
      m_endProgram([] { QCoreApplication::quit(); })
{
    setObjectName(QStringLiteral("frmKorvanta"));
    setFixedSize(px(11820), px(8325));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, vbColor(0x808080));
    setPalette(back);
    setWindowIcon(QIcon(QStringLiteral(":/icons/korvanta.ico")));

    buildMainWindowLayout(this, m_c);
    m_options = new OptionsWindow(m_c, this);
    m_modes = std::make_unique<Modes>(
        m_c, m_state, [&holder] { return holder.language(); }, *m_sound, random, voices, m_clock);
    // The router is a child of the window, which owns it from here on.
    new KeyRouter(m_c, *m_modes, this);
    connectNavigation();
    connectMenuOptions();
    connectPractisingLine();
    connectPractice();

    // The load, in order.
    copySkinPictures();
    m_c.fmeSetting->move(px(1320), px(1320)); // exactly over the practice frame
    setWindowTitle(QString::fromLatin1(texts::title));
    if (m_holder.language() != Language::English)
        ApplyLanguage();
    m_c.lblGrade->hide();
    m_c.Label3_12->hide();
    showPractising();

    centreOnScreen(this);
    m_c.Command1->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::copySkinPictures()
{
    // The pictures share their pixels with the holder's: nothing is copied.
    const QPixmap greyBig = m_holder.picGreyBig->pixmap();
    m_c.Image6->setPicture(m_holder.picDarkBig->pixmap(), true);
    m_c.Image5->setPicture(m_holder.picGreyBigPanel->pixmap(), true);
    m_c.Image8->setPicture(greyBig, false);
    m_c.Image1->setPicture(greyBig, false);
    m_c.Image9->setPicture(m_holder.PicSandMid->pixmap(), true);

    const QPixmap normal = m_holder.picCmdGrey->pixmap();
    const QPixmap pressed = m_holder.picCmdGreyDown->pixmap();
    const QPixmap disabled = m_holder.picCmdGreyDisabled->pixmap();
    for (GraphicalButton* button : {m_c.Command1, m_c.Command5, m_c.cmdOK, m_c.lblNext,
                                    m_c.Command2, m_c.cmdStart, m_c.Command4, m_c.cmdGroups})
        button->setPictures(normal, pressed, disabled);
}

void MainWindow::connectNavigation()
{
    connect(m_c.Command1, &QAbstractButton::clicked, this, &MainWindow::Exit);
    connect(m_c.Label6, &ClickLabel::clicked, this, &MainWindow::Exit);
    // Esc anywhere in the window presses the Exit button, once for each press:
    // a held Esc must not go on through the menu and end the program.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    escape->setAutoRepeat(false);
    connect(escape, &QShortcut::activated, m_c.Command1, &QAbstractButton::click);

    // While the menu covers the practice screen, nothing there takes the
    // keyboard: Tab reaches only what the learner sees, and no key acts on
    // a screen the learner cannot see.
    m_c.fmeSetting->installEventFilter(this);
    m_c.fmeSpelling->setEnabled(false);

    connect(m_c.lblNext, &QAbstractButton::clicked, this, &MainWindow::onNextClicked);

    connect(m_c.Image13, &ClickLabel::clicked, this, [this] { selectLanguage(Language::English); });
    connect(m_c.Image4, &ClickLabel::clicked, this, [this] { selectLanguage(Language::Czech); });
    connect(m_c.Image12, &ClickLabel::clicked, this, [this] { selectLanguage(Language::Slovak); });

    connect(m_c.Labelxx, &ClickLabel::clicked, this,
            [] { OpenWebPage(QString::fromLatin1(credits::webAddress)); });

    connect(m_c.cmdOptions, &QAbstractButton::clicked, m_options,
            &OptionsWindow::openAtFirstOption);
}

void MainWindow::selectLanguage(Language language)
{
    m_holder.select(language);
    ApplyLanguage();
}

void MainWindow::ApplyLanguage()
{
    const Language l = m_holder.language();
    m_c.cmdStart->setText(texts::cmdStart.in(l));
    m_c.Command2->setText(texts::Command2.in(l));
    m_c.Command4->setText(texts::Command4.in(l));
    m_c.cmdGroups->setText(texts::cmdGroups.in(l));
    m_c.chkLet->setText(texts::chkLet.in(l));
    m_c.chkNum->setText(texts::chkNum.in(l));
    setCaption(m_c.chkProb, texts::chkProb.in(l));
    setCaption(m_c.Check1, texts::Check1.in(l));
    m_c.Label9->setText(texts::Label9.in(l));
    m_c.Label10->setText(texts::Label10.in(l));
    m_c.Label3_12->setText(texts::gradeCaption.in(l));
    m_c.lblNext->setText(texts::lblNext.in(l));
    setCaption(m_c.Option1, texts::Option1.in(l));
    setCaption(m_c.Option2, texts::Option2.in(l));
    setCaption(m_c.Option3, texts::Option3.in(l));
    m_c.Check1->setToolTip(texts::selectionTip.in(l));
    m_c.Text1->setToolTip(texts::selectionTip.in(l));
    m_c.Image10->setToolTip(texts::playAgainTip.in(l));
    m_c.Image10->setAccessibleName(texts::playAgain.in(l));
    m_c.txtAnswer->setAccessibleName(texts::answerBox.in(l));

    // The Options window and the way to it follow the same language.
    setCaption(m_c.cmdOptions, texts::cmdOptions.in(l));
    m_c.frmOptions->setWindowTitle(texts::frmOptions.in(l));
    m_c.Text1->setAccessibleName(speakable(m_c.Check1->text()));
    m_c.Label14->setText(texts::Label14.in(l));
    m_c.Label14->setAccessibleName(m_c.Label14->text());
    setCaption(m_c.cmdClose, texts::cmdClose.in(l));
    showPractising();
}

void MainWindow::Exit()
{
    if (m_c.fmeSetting->isVisible()) {
        m_endProgram();
        return;
    }
    // Back to the menu: it covers the practice screen again. What the mode
    // left showing stays; only a group's spelling stops, so that no letter
    // plays on beneath the menu.
    m_c.fmeSetting->show();
    m_modes->leave();
}

void MainWindow::onNextClicked()
{
    if (hasCaption(m_c.lblNext, texts::exitCaption)) {
        m_c.lblNext->setText(QString::fromLatin1(texts::nextCaption));
        m_c.fmeSetting->show();
        m_c.Command1->setEnabled(true);
        return;
    }
    m_modes->next();
}

// The mode buttons are connected by the owner of the modes, which knows them.
void MainWindow::connectPractice()
{
    connect(m_c.Image10, &ClickLabel::clicked, this,
            [this] { m_modes->replay(ReplayControl::Loudspeaker); });
    connect(m_c.Command5, &QAbstractButton::clicked, this,
            [this] { m_modes->replay(ReplayControl::RepeatButton); });
    connect(m_c.Image3, &ClickLabel::clicked, this, [this] { m_modes->playCurrentItem(); });
    // The one message the program shows: a play that reached no sound device
    // shows it, the next one that reached a device takes it away. It covers
    // nothing and asks for nothing; the practice goes on.
    connect(m_sound.get(), &SoundQueue::played, this, [this](PlayOutcome outcome) {
        if (outcome == PlayOutcome::NoDevice) {
            m_c.lblNoSound->setText(texts::noSound.in(m_holder.language()));
            m_c.lblNoSound->show();
        } else {
            m_c.lblNoSound->hide();
        }
    });
    connect(m_c.lblLetter, &ClickLabel::clicked, this,
            [this] { m_modes->replay(ReplayControl::Letter); });
    // A key to hear it again, wherever the focus is: it answers nothing and
    // types nothing. The Up arrow moves nothing on this screen, so it may.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_F5), QKeySequence(Qt::Key_Up)}) {
        auto* again = new QShortcut(key, this);
        again->setContext(Qt::WindowShortcut);
        connect(again, &QShortcut::activated, this, [this] { m_modes->replayKey(); });
    }

    for (int k = 0; k < kSlotCount; ++k)
        connect(m_c.Label5[k], &ClickLabel::clicked, this, [this, k] { m_modes->slotClicked(k); });
}

void MainWindow::connectMenuOptions()
{
    // Setting a box from the program reacts exactly like a click on it.
    connect(m_c.chkNum, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked)
            m_c.Check1->setChecked(false);
    });
    connect(m_c.Check1, &QCheckBox::toggled, this, [this](bool checked) {
        QPalette palette = m_c.Text1->palette();
        if (checked) {
            m_c.chkLet->setChecked(false);
            m_c.chkNum->setChecked(false);
            palette.setColor(QPalette::Base, selectionBoxBackground(true));
            m_c.Text1->setPalette(palette);
            m_c.Text1->setFocus();
        } else {
            palette.setColor(QPalette::Base, selectionBoxBackground(false));
            m_c.Text1->setPalette(palette);
        }
    });
    m_c.Text1->installEventFilter(this);
    connect(m_c.chkProb, &QCheckBox::toggled, this, [this](bool checked) {
        m_state.strSet.clear();
        for (QCheckBox* group : {m_c.chkAEI, m_c.chkGHJ, m_c.chkCS, m_c.chkYVWUQ})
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
    // composed from the state they leave.
    for (QCheckBox* option : {m_c.chkLet, m_c.chkNum, m_c.chkProb, m_c.chkAEI, m_c.chkGHJ,
                              m_c.chkCS, m_c.chkYVWUQ, m_c.Check1})
        connect(option, &QCheckBox::toggled, this, &MainWindow::showPractising);
    connect(m_c.Text1, &QLineEdit::textChanged, this, &MainWindow::showPractising);
}

void MainWindow::showPractising()
{
    // The engine composes the set as a mode start will, from the options as
    // they stand; the own selection box is left as typed until a start.
    const engine::MenuOptions options = readMenuOptions(m_c);
    const std::string items = distinctItems(engine::ComposeSet(options).strSet);
    engine::MenuOptions plain = options;
    plain.chkProb = false;
    plain.Check1 = false;
    const std::string plainItems = distinctItems(engine::ComposeSet(plain).strSet);
    if (items.empty() || sameItems(items, plainItems)) {
        m_c.lblPractising->hide();
        return;
    }

    QStringList names;
    for (char ch : items)
        names << QString(QLatin1Char(ch)).toUpper();
    const QString line =
        texts::practising.in(m_holder.language()) + QLatin1Char(' ') + names.join(QLatin1Char(' '));
    // An own selection can name all 36 characters; what does not fit is cut
    // with an ellipsis, and the whole line stays in the tooltip.
    QLabel* label = m_c.lblPractising;
    label->setText(QFontMetrics(label->font()).elidedText(line, Qt::ElideRight, label->width()));
    label->setToolTip(line);
    label->setAccessibleName(line);
    label->show();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_c.fmeSetting &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        const bool menuShown = event->type() == QEvent::Show;
        if (menuShown && m_c.fmeSpelling->isAncestorOf(QApplication::focusWidget()))
            m_c.Command1->setFocus();
        m_c.fmeSpelling->setEnabled(!menuShown);
    }
    // The own selection box taking the focus turns the own selection on.
    if (watched == m_c.Text1 && event->type() == QEvent::FocusIn)
        m_c.Check1->setChecked(true);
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
    m_holder.Text1->setText(QStringLiteral("korvanta"));
    if (m_firstActivation)
        m_firstActivation();
    m_holder.Text2->clear();
    m_state.boxes.intLastItem = -1;
    // The voice options are offered in the Options window, so the activation
    // no longer hides them, whatever the holder's accent option says.
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_endProgram();
}
