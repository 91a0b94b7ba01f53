#pragma once

#include <QWidget>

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
