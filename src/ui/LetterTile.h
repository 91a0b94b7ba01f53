#pragma once

#include "ui/EnterButton.h"

#include <QColor>

// A letter of "My letters" on the colour of its box: a button that plays
// the letter when clicked, or on Space or Enter. The arrow keys, Home and End
// do not move along the tab chain as on other buttons: the window that lays
// out the tiles moves among them.
class LetterTile : public EnterButton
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
