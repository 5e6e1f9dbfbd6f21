// The program's pictures, compiled in: the 18 button bitmaps ("btfx1" up,
// "btfx2" down, ...) and the icon "Logo".
#pragma once

#include "platform/bitmap.h"

#include <QIcon>
#include <string_view>

namespace kurvilo {

// An empty bitmap for an unknown name.
Bitmap LadeBild(std::string_view name);

// The sizes of the desktop's icon theme, in which the program's icon is drawn.
inline constexpr int Symbolgroessen[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The icon of the windows and of the desktop entry; "Logo" stays the dialogs' picture.
QIcon Programmsymbol();

} // namespace kurvilo
