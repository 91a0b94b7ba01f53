/*
 * Reports whether assistive technology is active: from a test's override when one is set,
 * otherwise from QAccessible::isActive.
 */
#include "app/ScreenReader.h"

#include <QAccessible>

namespace
{

std::optional<bool>& testsSay()
{
    static std::optional<bool> said;
    return said;
}

} // namespace

bool screenReaderActive()
{
    return testsSay().value_or(QAccessible::isActive());
}

void setScreenReaderForTests(std::optional<bool> active)
{
    testsSay() = active;
}
