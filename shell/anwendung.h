// The names the desktop knows the program and its windows by.
#pragma once

namespace kurvilo {

// The class of every window (X11's WM_CLASS): the desktop entry's
// StartupWMClass, by which the desktop groups the windows under the entry.
inline constexpr char Fensterklasse[] = "kurvlo";
// The desktop entry's name without ".desktop" (Wayland's app id), also the
// name of the icon.
inline constexpr char Desktopeintrag[] = "de.kurvilo.Kurvilo";

// Gives the running application these names and the program's icon.
void BenenneAnwendung();

} // namespace kurvilo
