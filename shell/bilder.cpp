/*
 * Pictures compiled in as XPM arrays are looked up by name in one table and decoded anew on each
 * call of LadeBild; nothing is cached here. Programmsymbol goes another way and builds its icon
 * from PNG files in the Qt resources.
 */
#include "bilder.h"

#include <QSize>
#include <QString>
#include <utility>

// The pictures are drawn by resources/knoepfe.py.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wwrite-strings"
#include "resources/btdisk1.xpm"
#include "resources/btdisk2.xpm"
#include "resources/btfunkhelp1.xpm"
#include "resources/btfunkhelp2.xpm"
#include "resources/btfx1.xpm"
#include "resources/btfx2.xpm"
#include "resources/btint1.xpm"
#include "resources/btint2.xpm"
#include "resources/btkoord1.xpm"
#include "resources/btkoord2.xpm"
#include "resources/btplot1.xpm"
#include "resources/btplot2.xpm"
#include "resources/bttab1.xpm"
#include "resources/bttab2.xpm"
#include "resources/bttan1.xpm"
#include "resources/bttan2.xpm"
#include "resources/btxy1.xpm"
#include "resources/btxy2.xpm"
#include "resources/logo.xpm"
#include "resources/btdisk1_2x.xpm"
#include "resources/btdisk2_2x.xpm"
#include "resources/btfunkhelp1_2x.xpm"
#include "resources/btfunkhelp2_2x.xpm"
#include "resources/btfx1_2x.xpm"
#include "resources/btfx2_2x.xpm"
#include "resources/btint1_2x.xpm"
#include "resources/btint2_2x.xpm"
#include "resources/btkoord1_2x.xpm"
#include "resources/btkoord2_2x.xpm"
#include "resources/btplot1_2x.xpm"
#include "resources/btplot2_2x.xpm"
#include "resources/bttab1_2x.xpm"
#include "resources/bttab2_2x.xpm"
#include "resources/bttan1_2x.xpm"
#include "resources/bttan2_2x.xpm"
#include "resources/btxy1_2x.xpm"
#include "resources/btxy2_2x.xpm"
#pragma GCC diagnostic pop

namespace kurvilo {
namespace {

// A new picture needs both its include above and its entry here; without the entry the lookup just
// gives an empty bitmap at run time. Knopf forms its names from a stem, 1 or 2 and an optional
// _2x, so btfx leads to btfx1, btfx2, btfx1_2x and btfx2_2x.
const std::pair<std::string_view, const char* const*> Bilder[] = {
    {"btfx1", btfx1},
    {"btfx2", btfx2},
    {"btkoord1", btkoord1},
    {"btkoord2", btkoord2},
    {"btplot1", btplot1},
    {"btplot2", btplot2},
    {"btdisk1", btdisk1},
    {"btdisk2", btdisk2},
    {"bttab1", bttab1},
    {"bttab2", bttab2},
    {"btfunkhelp1", btfunkhelp1},
    {"btfunkhelp2", btfunkhelp2},
    {"btxy1", btxy1},
    {"btxy2", btxy2},
    {"bttan1", bttan1},
    {"bttan2", bttan2},
    {"btint1", btint1},
    {"btint2", btint2},
    {"logo", logo},
    // Twice the size, for screens with a device pixel ratio above 1.
    {"btfx1_2x", btfx1_2x},
    {"btfx2_2x", btfx2_2x},
    {"btkoord1_2x", btkoord1_2x},
    {"btkoord2_2x", btkoord2_2x},
    {"btplot1_2x", btplot1_2x},
    {"btplot2_2x", btplot2_2x},
    {"btdisk1_2x", btdisk1_2x},
    {"btdisk2_2x", btdisk2_2x},
    {"bttab1_2x", bttab1_2x},
    {"bttab2_2x", bttab2_2x},
    {"btfunkhelp1_2x", btfunkhelp1_2x},
    {"btfunkhelp2_2x", btfunkhelp2_2x},
    {"btxy1_2x", btxy1_2x},
    {"btxy2_2x", btxy2_2x},
    {"bttan1_2x", bttan1_2x},
    {"bttan2_2x", bttan2_2x},
    {"btint1_2x", btint1_2x},
    {"btint2_2x", btint2_2x},
};

} // namespace

Bitmap LadeBild(std::string_view name) {
    // The comparison is exact, including case. XPM data that cannot be decoded gives the same
    // empty bitmap as an unknown name, so a caller cannot tell the two apart.
    for (const auto& [n, daten] : Bilder)
        if (n == name) return Bitmap::AusXpm(daten).value_or(Bitmap());
    return Bitmap();
}

QIcon Programmsymbol() {
    QIcon symbol;
    // Size 16 becomes :/symbol/16.png. addFile returns no result, so a size added to
    // Symbolgroessen without its resource file goes unnoticed here.
    for (int s : Symbolgroessen) symbol.addFile(QStringLiteral(":/symbol/%1.png").arg(s), QSize(s, s));
    return symbol;
}

} // namespace kurvilo
