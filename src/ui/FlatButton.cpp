#include "ui/FlatButton.h"

#include "ui/Edges.h"
#include "ui/Pictures.h"

#include <QAccessibleWidget>
#include <QPainter>

FlatButton::FlatButton(QWidget* parent) : EnterButton(parent)
{
    // Tab reaches it, but a click leaves the focus where it was: the keys
    // typed after a click on the loudspeaker or a flag go where they went
    // before it.
    setFocusPolicy(Qt::TabFocus);
}

void FlatButton::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void FlatButton::setResourcePicture(const QString& path)
{
    m_resource = path;
    setPicture(resourcePicture(path, devicePixelRatioF(), m_zoom));
}

void FlatButton::setZoom(qreal zoom)
{
    m_zoom = zoom;
    if (!m_resource.isEmpty())
        m_picture = resourcePicture(m_resource, devicePixelRatioF(), zoom);
    update();
}

void FlatButton::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void FlatButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect content;
    if (!m_picture.isNull()) {
        painter.drawPixmap(0, 0, m_picture);
        content = QRect(QPoint(0, 0), m_picture.size());
    }
    if (!text().isEmpty()) {
        QRect written;
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), static_cast<int>(m_alignment.toInt()), text(), &written);
        content |= written.adjusted(-3, -1, 3, 1);
    }
    content &= rect();
    if (isChecked() && !m_picture.isNull()) {
        // The one of a group that is chosen, such as the flag of the language
        // in use: a bar under its picture, in the ring's colours.
        const int line = lineWidth(m_zoom);
        const QRect picture(QPoint(0, 0), m_picture.deviceIndependentSize().toSize());
        const QRect bar(picture.left(), picture.bottom() + 1 + 2 * line, picture.width(), 3 * line);
        painter.fillRect(bar, Qt::black);
        painter.fillRect(bar.adjusted(line, line, -line, -line), Qt::white);
    }
    if (hasFocus() && !content.isEmpty()) {
        // A dark ring with a light one inside it, which shows on any picture
        // and any background.
        const int ring = lineWidth(m_zoom);
        drawEdges(painter, content, ring, Qt::black, Qt::black);
        drawEdges(painter, content.adjusted(ring, ring, -ring, -ring), ring, Qt::white, Qt::white);
    }
}

namespace
{

// A link to a screen reader: its text as its name unless it has one of its
// own, and pressing it as its first action.
class AccessibleLink : public QAccessibleWidget
{
public:
    explicit AccessibleLink(QWidget* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && own.isEmpty())
            return link()->text();
        return own;
    }
    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction()) {
            if (link()->isEnabled())
                link()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* link() const { return static_cast<QAbstractButton*>(widget()); }
};

// Qt knows our own kinds of control by their class names only when they
// derive from one of its own; a link is told to it here.
QAccessibleInterface* accessibleLink(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && className == QLatin1String("LinkButton"))
        return new AccessibleLink(widget);
    return nullptr;
}

} // namespace

LinkButton::LinkButton(QWidget* parent) : FlatButton(parent)
{
    static const bool told = [] {
        QAccessible::installFactory(accessibleLink);
        return true;
    }();
    Q_UNUSED(told);
}
