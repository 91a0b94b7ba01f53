#pragma once

#include "ui/EnterButton.h"

#include <QPixmap>

// A control drawn as its picture or its line of text alone, with no bevel:
// a flag, the loudspeaker, the top-right hot spot. It is a button to the
// keyboard and to a screen reader: Tab reaches it unless its focus policy
// says otherwise, Space or Enter presses it, and a screen reader finds a
// button with a press action. While it holds the focus a mark rings its
// picture, or its text; made checkable and checked, a bar stands under its
// picture.
class FlatButton : public EnterButton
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
