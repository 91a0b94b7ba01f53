#include "ui/Colors.h"

#include <QGuiApplication>
#include <QPalette>

QColor systemColor(SystemColor which)
{
    const QPalette palette = QGuiApplication::palette();
    switch (which) {
    case SystemColor::ScrollBars:
        return palette.color(QPalette::Button);
    case SystemColor::InactiveBorder:
        return palette.color(QPalette::Window);
    case SystemColor::WindowBackground:
        return palette.color(QPalette::Base);
    case SystemColor::WindowText:
        return palette.color(QPalette::WindowText);
    case SystemColor::ButtonText:
        return palette.color(QPalette::ButtonText);
    }
    return palette.color(QPalette::Window);
}
