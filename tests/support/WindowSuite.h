#pragma once

// A suite of window tests: a window fixture that each test makes afresh (in
// init() or in the test itself) and drops in cleanup(), and its controls.

#include "support/WindowFixture.h"

#include <QObject>

#include <memory>

class WindowSuite : public QObject
{
protected:
    const WindowControls& c() const { return m_f->c(); }

    std::unique_ptr<WindowFixture> m_f;
};
