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
    void setBackColour(const QColor& colour);
    // Whether a face is drawn over the back colour (Options and My letters
    // have none).
    bool hasFace() const { return !m_normal.isNull(); }
    // The bevel and the focus mark, drawn zoom times as wide as at 1x.
    void setZoom(qreal zoom);

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A focused button is pressed by Enter as well as Space, as desktop users expect.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap m_normal, m_pressed, m_disabled;
    QColor m_back;
    qreal m_zoom = 1;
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

    void setBackColour(const QColor& colour);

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
    // A picture of the program's resources (see resourcePicture), in the
    // version for the label's screen and the zoom; remembered, so that a
    // change of zoom or of screen can read it again.
    void setResourcePicture(const QString& path, bool stretched, qreal zoom = 1);
    void reloadPicture(qreal zoom);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
    bool m_stretched = false;
    QString m_resource;
};

// A control drawn as its picture or its line of text alone, with no bevel:
// a flag, the loudspeaker, the top-right hot spot. It is a button to the
// keyboard and to a screen reader: Tab reaches it unless its focus policy
// says otherwise, Space or Enter presses it, and a screen reader finds a
// button with a press action. While it holds the focus a mark rings its
// picture, or its text.
class FlatButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit FlatButton(QWidget* parent = nullptr);

    // Shown at natural size from the top-left corner, clipped by the control.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }
    // A picture of the program's resources, read again at each zoom in the
    // version for the control's pixels; the focus ring widens with the zoom.
    void setResourcePicture(const QString& path);
    void setZoom(qreal zoom);
    // How the text stands in the control; it is written in the palette's
    // WindowText colour.
    void setAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap m_picture;
    QString m_resource;
    qreal m_zoom = 1;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
};

// A web address that opens in the browser: a flat button that a screen
// reader finds as a link, with the press action of a button.
class LinkButton : public FlatButton
{
    Q_OBJECT
public:
    explicit LinkButton(QWidget* parent = nullptr);
};

// The notice a screen reader speaks and nobody sees: what a step of the
// practice has just decided, such as a verdict or a grade. Each say() shows
// it anew, which a screen reader hears as a notification carrying the text.
class SpokenNotice : public QWidget
{
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget* parent = nullptr);

    void say(const QString& text);
};

// A one-pixel outline rectangle; it never takes the mouse.
class RectShape : public QWidget
{
public:
    explicit RectShape(QWidget* parent = nullptr);
    // The outline, drawn zoom times as wide as at 1x.
    void setZoom(qreal zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_zoom = 1;
};

// A picture of the program's resources, read by Qt's reader of the format its
// name ends in (PNG, Netpbm), and no image plugin. One stored uncompressed as
// binary Netpbm, grey (P5) or colour (P6) with 255 as the largest value, is
// shown from where it lies in the program, in its own pixel format, neither
// decoded nor copied.
//
// devicePixelRatio is how many device pixels each way the picture's place has
// for one of the layout's. Above 1 the picture comes from its larger version,
// NAME@2x.png or NAME@3x.png (see pictureVersion), the smallest with at least
// as many pixels, and carries that ratio, so that it covers the place the 1x
// picture covers, drawn pixel for pixel. A ratio between two versions gets the
// larger one scaled down smoothly, once, to the pixels of the place. Only the
// version used is read; at a ratio of 1 or less, only the 1x picture.
//
// zoom is how much larger than at 1x the window lays its controls out: the
// picture comes in the version for devicePixelRatio times zoom, and covers
// zoom times the 1x picture's place.
QPixmap resourcePicture(const QString& path, qreal devicePixelRatio = 1, qreal zoom = 1);

// The version of the pictures drawn for a device pixel ratio: 1, 2 or 3, the
// smallest that is not enlarged, or 3 for any larger ratio.
int pictureScale(qreal devicePixelRatio);

// The resource of a picture's version: the picture's own path for 1, and
// NAME@2x.png or NAME@3x.png beside it for 2 or 3, whatever the 1x format.
QString pictureVersion(const QString& path, int scale);

// The pointing-hand cursor of the program (hot spot at the fingertip), drawn
// from the version of its picture for the primary screen's pixel ratio.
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

// Places a window in the middle of the free area of the screen it is on.
void centreOnScreen(QWidget* window);

// Sets a button's caption and its accessible name: the caption as a screen
// reader should speak it, without a trailing blank, colon or ellipsis.
void setCaption(QAbstractButton* control, const QString& caption);
QString speakable(const QString& caption);

// The colour a label or other control writes its text in.
void setTextColour(QWidget* widget, const QColor& colour);
