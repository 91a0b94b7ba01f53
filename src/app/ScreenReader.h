#pragma once

// Whether an assistive technology, such as a screen reader, follows the
// program: then the practice waits for its speech before each letter. Qt
// learns it from the desktop's accessibility bus; a test, whose platform has
// none, says it itself.

#include <optional>

bool screenReaderActive();
// A test's word for it, or nullopt to leave it to Qt again.
void setScreenReaderForTests(std::optional<bool> active);
