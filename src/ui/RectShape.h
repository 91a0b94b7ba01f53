#pragma once

#include <QWidget>

// A one-pixel outline rectangle; it never takes the mouse.
class RectShape : public QWidget
{
    Q_OBJECT
public:
    explicit RectShape(QWidget* parent = nullptr);
    // The outline, drawn zoom times as wide as at 1x.
    void setZoom(qreal zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_zoom = 1;
};
