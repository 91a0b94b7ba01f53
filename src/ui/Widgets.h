#pragma once

// The few control kinds the window needs that Qt lacks as such: a button drawn
// from skin pictures, a transparent label or picture that reports clicks, and
// an outline rectangle. Plus the hand pointer, which doubles as a playable flag.

#include <QAbstractButton>
#include <QCursor>
#include <QLabel>
#include <QPixmap>

// A command button of "graphical" style: its back colour, over it the normal,
// pressed or disabled picture at natural size and centred, over that the caption.
class GraphicalButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit GraphicalButton(const QString& caption, QWidget* parent = nullptr);

    void setPictures(const QPixmap& normal, const QPixmap& pressed, const QPixmap& disabled);
    void setBackColor(const QColor& color);

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A focused button is pressed by Enter as well as Space, as desktop users expect.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap m_normal, m_pressed, m_disabled;
    QColor m_back;
};

// A letter of "My letters" on the colour of its box: a button that plays
// the letter when clicked, or on Space or Enter. The arrow keys, Home and End
// do not move along the tab chain as on other buttons: the window that lays
// out the tiles moves among them.
class LetterTile : public QAbstractButton
{
    Q_OBJECT
public:
    explicit LetterTile(QWidget* parent = nullptr);

    void setBackColor(const QColor& color);

    QSize sizeHint() const override { return size(); }

signals:
    // An arrow key, Home or End pressed on the tile.
    void stepAsked(int key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor m_back;
};

// A label or picture with a transparent background that reports a click.
// Pictures are shown at natural size (clipped by the label) or stretched.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture, bool stretched);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

// A one-pixel outline rectangle; it never takes the mouse.
class RectShape : public QWidget
{
public:
    explicit RectShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A picture of the program's resources, read by Qt's reader of the format its
// name ends in (PNG, Netpbm), and no image plugin. One stored uncompressed as
// binary Netpbm, grey (P5) or colour (P6) with 255 as the largest value, is
// shown from where it lies in the program, in its own pixel format, neither
// decoded nor copied.
QPixmap resourcePicture(const QString& path);

// The pointing-hand cursor of the program (hot spot at the fingertip).
const QCursor& handCursor();

// A control's pointer is either the hand or the ordinary one. On the answer
// slots the hand also marks a slot that plays its letter when clicked.
void setHandPointer(QWidget* widget, bool hand);
bool hasHandPointer(const QWidget* widget);

// Paints what the window's controls have asked to have painted since it last
// painted, and sends just that to the screen, now: nothing else is painted
// again, and no input or timer is handled meanwhile. The window calls it
// before a recording blocks the thread, so that the changes of the handler
// that queued it are seen while it plays.
void paintPendingUpdates(QWidget* window);

// Places a window in the middle of the screen's free area.
void centreOnScreen(QWidget* window);

// Sets a button's caption and its accessible name: the caption as a screen
// reader should speak it, without a trailing blank, colon or ellipsis.
void setCaption(QAbstractButton* control, const QString& caption);
QString speakable(const QString& caption);

// The colour a label or other control writes its text in.
void setTextColor(QWidget* widget, const QColor& color);
