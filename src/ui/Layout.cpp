#include "ui/Layout.h"

#include "ui/Colors.h"
#include "ui/Credits.h"
#include "ui/Texts.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace
{

QFont makeFont(const char* family, double points, bool bold, bool underline = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

void setBack(QWidget* widget, const QColor& color)
{
    widget->setAutoFillBackground(true);
    setColor(widget, QPalette::Window, color);
    setColor(widget, QPalette::Button, color);
}

template <typename W> W* place(W* widget, const char* name, QRect twips)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(twips);
    return widget;
}

ClickLabel* label(QWidget* parent, const char* name, QRect where, const QFont& font,
                  Qt::Alignment align = Qt::AlignLeft)
{
    auto* l = place(new ClickLabel(parent), name, where);
    l->setFont(font);
    l->setAlignment(align | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}

ClickLabel* picture(QWidget* parent, const char* name, QRect where, const char* resource = nullptr,
                    bool stretched = false)
{
    auto* p = place(new ClickLabel(parent), name, where);
    if (resource)
        p->setPicture(resourcePicture(QString::fromLatin1(resource), p->devicePixelRatioF()),
                      stretched);
    return p;
}

GraphicalButton* button(QWidget* parent, const char* name, const char* caption, QRect where,
                        const QFont& font, const QColor& back)
{
    auto* b = place(new GraphicalButton(QString::fromUtf8(caption), parent), name, where);
    b->setFont(font);
    b->setBackColor(back);
    return b;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption, QRect where,
                    bool checked, double points = 9.75)
{
    auto* box = place(new QCheckBox(QString::fromUtf8(caption), parent), name, where);
    box->setFont(makeFont("Georgia", points, true));
    setBack(box, vbColor(0xE0E0E0));
    box->setChecked(checked);
    box->setCursor(handCursor());
    return box;
}

// Within a container the first control lies on top; buttons and boxes always
// lie above labels and pictures, which the order of each list respects.
void stackTopFirst(std::initializer_list<QWidget*> topFirst)
{
    for (auto it = std::rbegin(topFirst); it != std::rend(topFirst); ++it)
        (*it)->raise();
}

// The controls that the window does not show when it opens.
void hideAtStart(std::initializer_list<QWidget*> hidden)
{
    for (QWidget* widget : hidden)
        widget->hide();
}

void buildWindowControls(QWidget* window, Controls& c)
{
    const QColor lightGrey = vbColor(0xE0E0E0);

    c.Command1 = button(window, "Command1", "Exit", twipsRect(9960, 1095, 510, 300),
                        makeFont("Arial", 9.75, true), lightGrey);

    c.fmeSetting = place(new QFrame(window), "fmeSetting", twipsRect(1320, 1320, 8895, 5895));
    c.fmeSetting->setFrameShape(QFrame::NoFrame);
    setBack(c.fmeSetting, vbColor(0xC0C0C0));

    c.fmeSpelling = place(new QFrame(window), "fmeSpelling", twipsRect(1320, 1320, 8895, 5895));
    c.fmeSpelling->setFrameShape(QFrame::NoFrame);
    setBack(c.fmeSpelling, systemColor(SystemColor::ScrollBars));

    c.Label23 = label(window, "Label23", twipsRect(8880, 240, 3015, 375),
                      makeFont("Georgia", 15.75, true), Qt::AlignHCenter);
    c.Label23->setText(QString::fromUtf8(credits::edition));
    setTextColor(c.Label23, vbColor(0x404040));

    c.Label2 = label(window, "Label2", twipsRect(1080, 240, 9375, 1215),
                     makeFont("Georgia", 48, true), Qt::AlignHCenter);
    c.Label2->setText(QStringLiteral("Korvanta"));

    c.Image5 = picture(window, "Image5", twipsRect(1080, 1080, 9375, 6375));

    c.Label8_1 = label(window, "Label8(1)", twipsRect(10440, 7920, 1095, 255),
                       makeFont("Small Fonts", 6.75, true));
    c.Label8_1->setText(QString::fromUtf8(credits::makerAndYear));
    c.Label8_1->setWordWrap(false);

    c.Label6 = picture(window, "Label6", twipsRect(11520, 75, 300, 285));
    c.Label6->setCursor(handCursor());
    c.Label7 = picture(window, "Label7", twipsRect(11190, 75, 300, 285));
    c.Label7->setCursor(handCursor());

    c.lblGrade = label(window, "lblGrade", twipsRect(10440, 1800, 1335, 1095),
                       makeFont("Times New Roman", 48, true), Qt::AlignHCenter);
    setTextColor(c.lblGrade, lightGrey);

    // The caption of the grade area starts where the grey panel ends, left of
    // its design place (10560), where "Your grade:" ran past the window's edge.
    c.Label3_12 =
        label(window, "Label3(12)", twipsRect(10455, 1560, 1365, 375), makeFont("Arial", 12, true));
    c.Label3_12->setText(QStringLiteral("Your grade:"));
    setTextColor(c.Label3_12, lightGrey);

    c.Image2 = picture(window, "Image2", twipsRect(10080, 7440, 1530, 855), ":/main/logo.png");
    c.Image6 = picture(window, "Image6", twipsRect(0, -60, 11895, 8445));

    // A small loudspeaker that replays like the large one but is never shown.
    c.Image3 = picture(window, "Image3", twipsRect(9360, 2040, 360, 405),
                       ":/main/speaker_small.png", true);
    c.Image3->setCursor(handCursor());
    c.Image3->hide();

    stackTopFirst({c.Command1, c.fmeSetting, c.fmeSpelling, c.Label23, c.Label2, c.Image5,
                   c.Label8_1, c.Label6, c.Label7, c.lblGrade, c.Label3_12, c.Image2, c.Image3,
                   c.Image6});
}

void buildMenu(QFrame* menu, Controls& c)
{
    const QFont modeFont = makeFont("Georgia", 15.75, true);
    const QColor modeBack = systemColor(SystemColor::InactiveBorder);
    const QFont creditFont = makeFont("Georgia", 8.25, false);

    // The panel is 600 twips taller than first drawn, so that all four mode
    // buttons stand in it at one left edge and one pitch; the check boxes and
    // the credits below it move down by the same 600.
    c.chkNum = checkBox(menu, "chkNum", "Numbers (0-9)", twipsRect(4440, 3360, 2775, 450), false);
    c.chkLet = checkBox(menu, "chkLet", "Letters", twipsRect(1800, 3360, 2655, 450), true);

    c.Command4 =
        button(menu, "Command4", "Reading", twipsRect(2520, 2520, 3975, 435), modeFont, modeBack);
    c.cmdGroups = button(menu, "cmdGroups", "Listening: groups", twipsRect(2520, 1920, 3975, 435),
                         modeFont, modeBack);
    c.Command2 = button(menu, "Command2", "Learn Spelling", twipsRect(2520, 720, 3975, 435),
                        modeFont, modeBack);
    c.cmdStart =
        button(menu, "cmdStart", "Listening", twipsRect(2520, 1320, 3975, 435), modeFont, modeBack);
    for (GraphicalButton* mode : {c.Command4, c.cmdGroups, c.Command2, c.cmdStart})
        mode->setCursor(handCursor());

    // The way to the options that narrow the set and choose the voice: at the
    // end of the row of check boxes, clear of the panel.
    c.cmdOptions = button(menu, "cmdOptions", "Options…", twipsRect(7335, 3360, 1335, 450),
                          makeFont("Georgia", 9.75, true), vbColor(0xE0E0E0));
    c.cmdOptions->setCursor(handCursor());
    c.cmdOptions->setAccessibleName(speakable(c.cmdOptions->text()));

    c.Image13 = picture(menu, "Image13", twipsRect(6240, 120, 240, 150), ":/main/flag_en.png");
    c.Image12 = picture(menu, "Image12", twipsRect(6960, 120, 225, 150), ":/main/flag_sk.png");
    c.Image4 = picture(menu, "Image4", twipsRect(6600, 120, 225, 150), ":/main/flag_cz.png");
    // Each flag names its language in that language, whatever the interface
    // speaks at the moment: the learner who needs it can read it.
    for (auto [flag, name] : {std::pair{c.Image13, "English"}, std::pair{c.Image4, "Čeština"},
                              std::pair{c.Image12, "Slovenčina"}}) {
        flag->setAccessibleName(QString::fromUtf8(name));
        flag->setToolTip(QString::fromUtf8(name));
    }

    // Under the check boxes: what a narrowed set holds, shown only then. It is
    // wider than the panel, since an own selection may name all 36 characters.
    c.lblPractising = label(menu, "lblPractising", twipsRect(240, 3840, 8415, 255),
                            makeFont("Georgia", 8.25, true), Qt::AlignHCenter);
    c.lblPractising->setWordWrap(false);

    // The credits span the panel above them, about the same centre as their
    // design places (2160, 4695 wide), so that the recordings' credit, which
    // names both voices, stays on one line.
    c.Labelxx = label(menu, "Labelxx", twipsRect(1800, 5280, 5415, 255),
                      makeFont("Georgia", 8.25, false, true), Qt::AlignHCenter);
    c.Labelxx->setText(QString::fromUtf8(credits::webHost));
    setTextColor(c.Labelxx, vbColor(0xFF0000));
    c.Label17 =
        label(menu, "Label17", twipsRect(1800, 4920, 5415, 255), creditFont, Qt::AlignHCenter);
    c.Label17->setText(QString::fromUtf8(credits::notice));
    c.Labelxxx =
        label(menu, "Labelxxx", twipsRect(1800, 4560, 5415, 255), creditFont, Qt::AlignHCenter);
    c.Labelxxx->setText(QString::fromUtf8(credits::recordings));
    c.Label15 =
        label(menu, "Label15", twipsRect(1800, 4200, 5415, 255), creditFont, Qt::AlignHCenter);
    c.Label15->setText(QString::fromUtf8(credits::programming));

    c.Shape2 = place(new RectShape(menu), "Shape2", twipsRect(1800, 480, 5415, 2775));
    c.Image9 = picture(menu, "Image9", twipsRect(1800, 480, 5415, 2775));
    c.Image8 = picture(menu, "Image8", twipsRect(0, 0, 12780, 8745));

    stackTopFirst({c.chkNum, c.chkLet, c.Command4, c.cmdGroups, c.Command2, c.cmdStart,
                   c.cmdOptions, c.Image13, c.Image12, c.Image4, c.lblPractising, c.Labelxx,
                   c.Label17, c.Labelxxx, c.Label15, c.Shape2, c.Image9, c.Image8});
    hideAtStart({c.lblPractising});
}

void buildPractice(QFrame* practice, Controls& c)
{
    const QColor lightGrey = vbColor(0xE0E0E0);
    const QFont promptFont = makeFont("Arial", 14.25, true);

    c.cmdOK = button(practice, "cmdOK", "OK", twipsRect(6960, 3600, 735, 495),
                     makeFont("Arial", 13.5, true), lightGrey);
    c.cmdOK->setCursor(handCursor());

    c.txtAnswer = place(new QLineEdit(practice), "txtAnswer", twipsRect(1320, 3600, 5655, 525));
    c.txtAnswer->setFont(makeFont("MS Sans Serif", 17.25, false));
    setColor(c.txtAnswer, QPalette::Base, vbColor(0xC0FFFF));
    setColor(c.txtAnswer, QPalette::Text, vbColor(0x8080));
    c.txtAnswer->setAccessibleName(texts::answerBox.in(Language::English));

    // The Right and Wrong buttons show their plain back colours, without skin pictures.
    c.Command6 = button(practice, "Command6", "Right", twipsRect(3360, 4560, 1095, 315),
                        makeFont("Arial", 9.75, true), vbColor(0x80FF80));
    c.Command7 = button(practice, "Command7", "Wrong", twipsRect(4680, 4560, 1095, 315),
                        makeFont("Arial", 9.75, true), vbColor(0x8080FF));
    c.Command6->setCursor(handCursor());
    c.Command7->setCursor(handCursor());

    c.Command5 = button(practice, "Command5", "Repeat", twipsRect(3840, 3120, 1215, 255),
                        makeFont("MS Sans Serif", 8.25, true), QColor());
    c.lblNext = button(practice, "lblNext", "NEXT >>", twipsRect(6840, 5040, 1815, 495),
                       makeFont("Arial", 13.5, true), lightGrey);
    c.lblNext->setCursor(handCursor());

    const QFont plain = QFont();
    c.lblSpelledPos = label(practice, "lblSpelledPos", twipsRect(1080, 4320, 255, 255), plain);
    c.lblSpelledPos->setText(QStringLiteral("0"));
    c.lblCorrectGroup = label(practice, "lblCorrectGroup", twipsRect(120, 4080, 1215, 255), plain);
    c.Label12 =
        label(practice, "Label12", twipsRect(120, 1920, 8655, 495), promptFont, Qt::AlignHCenter);
    c.lblLetter = label(practice, "lblLetter", twipsRect(3360, 3000, 2415, 2535),
                        makeFont("Georgia", 99.75, true), Qt::AlignHCenter);
    setTextColor(c.lblLetter, vbColor(0x4000));
    c.lblLetter->setWordWrap(false);
    c.lblLetter->setCursor(handCursor());
    // Reading's verdict buttons stand below the large letter, whose lower part
    // they would otherwise cover (E would read as F).
    for (GraphicalButton* verdict : {c.Command6, c.Command7})
        verdict->move(verdict->x(), readingButtonsTop(c.lblLetter));
    c.Label10 =
        label(practice, "Label10", twipsRect(600, 2160, 7695, 495), promptFont, Qt::AlignHCenter);
    c.Label10->setText(QStringLiteral("Check your answers and press NEXT>>"));
    c.Label9 =
        label(practice, "Label9", twipsRect(600, 2040, 7695, 495), promptFont, Qt::AlignHCenter);
    c.Label9->setText(QStringLiteral("Listen to the sound and press the right key"));
    c.Image10 = picture(practice, "Image10", twipsRect(4080, 2400, 750, 615), ":/main/listen.png");
    c.Image10->setCursor(handCursor());
    c.Image10->setToolTip(texts::playAgainTip.in(Language::English));
    c.Image10->setAccessibleName(texts::playAgain.in(Language::English));

    // The answer-slot row: 0..10 large answers, 11..21 the corrections beneath.
    // A slot is wider than the row's pitch, so that a W fits whole, and the
    // corrections start where the answers end, clear of a Q's tail and of
    // the "_" of a position left empty.
    const QFont answerFont = makeFont("Georgia", 36, true);
    const QFont correctionFont = makeFont("Georgia", 12, true);
    for (int k = 0; k < kSlotCount; ++k) {
        const QByteArray name = "Label5(" + QByteArray::number(k) + ")";
        const bool answer = k < kAnswerSlots;
        const int column = answer ? k : k - kAnswerSlots;
        const QRect where = answer ? twipsRect(480 + 720 * column, 240, 900, 855)
                                   : twipsRect(480 + 720 * column, 1095, 900, 375);
        ClickLabel* slot = label(practice, name.constData(), where,
                                 answer ? answerFont : correctionFont, Qt::AlignHCenter);
        slot->setWordWrap(false);
        if (!answer)
            setTextColor(slot, vbColor(0x80));
        c.Label5[k] = slot;
    }
    c.Image1 = picture(practice, "Image1", twipsRect(0, 0, 12780, 6465));

    // Between the slot row and the prompts, where it covers nothing: shown
    // only while the plays reach no sound device.
    c.lblNoSound = label(practice, "lblNoSound", twipsRect(120, 1470, 8655, 450),
                         makeFont("Arial", 9.75, true), Qt::AlignHCenter);
    setTextColor(c.lblNoSound, vbColor(0x80));

    QWidget* slotsTopFirst[kSlotCount];
    for (int k = 0; k < kSlotCount; ++k)
        slotsTopFirst[k] = c.Label5[kSlotCount - 1 - k];
    stackTopFirst({c.cmdOK, c.txtAnswer, c.Command6, c.Command7, c.Command5, c.lblNext,
                   c.lblSpelledPos, c.lblCorrectGroup, c.Label12, c.lblLetter, c.Label10, c.Label9,
                   c.lblNoSound, c.Image10});
    for (QWidget* slot : slotsTopFirst)
        slot->stackUnder(c.Image10);
    // Each slot goes under the previous one so Label5(21) ends on top of the row.
    for (int k = 1; k < kSlotCount; ++k)
        slotsTopFirst[k]->stackUnder(slotsTopFirst[k - 1]);
    c.Image1->lower();

    hideAtStart({c.txtAnswer, c.Command6, c.Command7, c.Command5, c.lblNext, c.lblSpelledPos,
                 c.lblCorrectGroup, c.Label12, c.lblLetter, c.Label10, c.Image10, c.lblNoSound});
    for (ClickLabel* slot : c.Label5)
        slot->hide();
}

void buildOptions(QDialog* window, Controls& c)
{
    const QFont captionFont = makeFont("Georgia", 8.25, true);
    const QColor lightGrey = vbColor(0xE0E0E0);

    // The problem groups, indented under the box that turns them on.
    c.chkProb = checkBox(window, "chkProb", "Practise only problematic letters",
                         twipsRect(240, 240, 5175, 330), false, 8.25);
    c.chkAEI = checkBox(window, "chkAEI", "A - E - I", twipsRect(600, 600, 2175, 300), true, 8.25);
    c.chkGHJ = checkBox(window, "chkGHJ", "G - H - J", twipsRect(600, 930, 2175, 300), true, 8.25);
    c.chkCS = checkBox(window, "chkCS", "C - S", twipsRect(600, 1260, 2175, 300), true, 8.25);
    c.chkYVWUQ = checkBox(window, "chkYVWUQ", "Y - V - W - U - Q", twipsRect(600, 1590, 2175, 300),
                          true, 8.25);
    // A screen reader spells the letters of a group instead of reading dashes.
    c.chkAEI->setAccessibleName(QStringLiteral("A, E, I"));
    c.chkGHJ->setAccessibleName(QStringLiteral("G, H, J"));
    c.chkCS->setAccessibleName(QStringLiteral("C, S"));
    c.chkYVWUQ->setAccessibleName(QStringLiteral("Y, V, W, U, Q"));

    // The learner's own letters.
    c.Check1 = checkBox(window, "Check1", "Practise selected: ", twipsRect(240, 2040, 2535, 330),
                        false, 8.25);
    c.Text1 = place(new QLineEdit(window), "Text1", twipsRect(2880, 2040, 2535, 330));
    c.Text1->setToolTip(QStringLiteral("Enter the letters and numbers to practise"));
    c.Check1->setToolTip(c.Text1->toolTip());
    setColor(c.Text1, QPalette::Base, selectionBoxBackground(false));

    // The voice of the recordings, under a heading with a back colour of its
    // own: a plain label, not the transparent kind of the main window.
    c.Label14 = place(new QLabel(QStringLiteral("Voice"), window), "Label14",
                      twipsRect(240, 2640, 5175, 255));
    c.Label14->setFont(captionFont);
    setBack(c.Label14, lightGrey);
    auto voice = [&](const char* name, const char* caption, int top, bool selected) {
        auto* option = place(new QRadioButton(QString::fromLatin1(caption), window), name,
                             twipsRect(600, top, 4815, 300));
        option->setFont(captionFont);
        setBack(option, lightGrey);
        option->setChecked(selected);
        return option;
    };
    c.Option1 = voice("Option1", "Random male/female voice", 2940, true);
    c.Option2 = voice("Option2", "male", 3270, false);
    c.Option3 = voice("Option3", "female", 3600, false);

    c.cmdClose = button(window, "cmdClose", "Close", twipsRect(4095, 4200, 1320, 390), captionFont,
                        lightGrey);
    c.cmdClose->setCursor(handCursor());

    // Screen readers name each control by its caption; the own selection box
    // by the caption of the box that turns it on.
    const std::initializer_list<QAbstractButton*> captioned = {c.chkProb, c.Check1,  c.Option1,
                                                               c.Option2, c.Option3, c.cmdClose};
    for (QAbstractButton* control : captioned)
        control->setAccessibleName(speakable(control->text()));
    c.Text1->setAccessibleName(speakable(c.Check1->text()));
    c.Label14->setAccessibleName(c.Label14->text());

    hideAtStart({c.chkAEI, c.chkGHJ, c.chkCS, c.chkYVWUQ});
    QWidget* tabOrder[] = {c.chkProb, c.chkAEI,  c.chkGHJ,  c.chkCS,   c.chkYVWUQ, c.Check1,
                           c.Text1,   c.Option1, c.Option2, c.Option3, c.cmdClose};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

} // namespace

int readingButtonsTop(const QLabel* letter)
{
    // The letter is drawn from the top of its label, so the lowest ink of
    // any letter or digit lies its descent below the baseline.
    const QFontMetrics metrics(letter->font());
    int lowest = 0;
    for (const QChar ch : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
        lowest = std::max(lowest, metrics.boundingRect(ch).bottom());
    constexpr int kGap = 4;
    return std::max(px(4560), letter->y() + metrics.ascent() + lowest + 1 + kGap);
}

QColor selectionBoxBackground(bool inUse)
{
    return inUse ? systemColor(SystemColor::WindowBackground) : vbColor(0xE0E0E0);
}

void buildMainWindowLayout(QWidget* window, Controls& c)
{
    c.frmKorvanta = window;
    buildWindowControls(window, c);
    buildMenu(c.fmeSetting, c);
    buildPractice(c.fmeSpelling, c);

    // The options that narrow the set are tabbed through in their own window;
    // the button that opens it follows the check boxes. Reading's Correct
    // comes before Wrong, as they stand from left to right.
    QWidget* tabOrder[] = {c.txtAnswer, c.Command5, c.Command1,  c.cmdStart,  c.lblNext,
                           c.cmdOK,     c.Command2, c.cmdGroups, c.Command4,  c.Command6,
                           c.Command7,  c.chkLet,   c.chkNum,    c.cmdOptions};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void buildOptionsWindowLayout(QDialog* window, Controls& c)
{
    c.frmOptions = window;
    window->setObjectName(QStringLiteral("frmOptions"));
    window->setFixedSize(px(5655), px(4830));
    setBack(window, vbColor(0xC0C0C0));
    buildOptions(window, c);
}
