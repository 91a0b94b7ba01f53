#pragma once

#include "ui/EnterButton.h"

#include <QColor>
#include <QPixmap>

// A command button of "graphical" style: its back colour, over it the normal,
// pressed or disabled picture at natural size and centred, over that the caption.
class GraphicalButton : public EnterButton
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

private:
    QPixmap m_normal, m_pressed, m_disabled;
    QColor m_back;
    qreal m_zoom = 1;
};
