// The program's pictures, compiled in: the 18 button bitmaps ("btfx1" up,
// "btfx2" down, ...) and the icon "Logo".
#pragma once

#include "platform/bitmap.h"

#include <QIcon>
#include <string_view>

namespace kurvilo {

// An empty bitmap for an unknown name.
Bitmap LadeBild(std::string_view name);
QIcon Programmsymbol();

} // namespace kurvilo
