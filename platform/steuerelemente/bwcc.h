// The control library in the look of the old one: the dialog class, shade frames
// and lines, bitmap push buttons and check boxes. Built as a shared library.
#pragma once

namespace kurvilo::bwcc {

// The library's version, for the About box and the installer's check.
const char* Version();

} // namespace kurvilo::bwcc
