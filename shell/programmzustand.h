// The program state as the desktop program holds it, with its title.
#pragma once

#include "model/programmzustand.h"

#include <string_view>

namespace kurvilo {

// The product title: the main window's caption and the idle status text.
inline constexpr std::string_view Produkttitel = "Kurvilo V2.8";

} // namespace kurvilo
