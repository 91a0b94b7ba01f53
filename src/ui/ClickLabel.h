#pragma once

#include <QLabel>
#include <QPixmap>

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
