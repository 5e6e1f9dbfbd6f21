#include "formelbild.h"

#include "formelmasse.h"

namespace kurvilo {

Formelbild ZeichneFormelbild(const Knoten* term, int ableitungsgrad, const Schrift& schrift,
                             char name) {
    Aufzeichnung mess(schrift);
    const Formelmasse m = MissFormel(term, ableitungsgrad, mess, name);
    // Drawn one pixel from the left edge: the extent is one pixel wider than the
    // formula, or its last column would fall outside the picture.
    const Groesse ausdehnung{m.Gesamtbreite + Bildrand, m.Gesamthoehe};
    Formelbild ergebnis{Aufzeichnung(schrift), ausdehnung};
    ergebnis.bild.SetMapMode(Abbildung::Anisotrop);
    ergebnis.bild.SetWindowExt(ausdehnung.breite, ausdehnung.hoehe);
    Formelsatz satz;
    satz.Flaeche = &ergebnis.bild;
    satz.Messflaeche = &mess;
    satz.Zeilenhoehe = m.Zeilenhoehe;
    satz.Ableitungsgrad = ableitungsgrad;
    satz.Name = name;
    satz.SichtLinks = -1;
    satz.SichtRechts = 32767;
    satz.ZeichneFormel(term, Bildrand, m.Grundlinie);
    return ergebnis;
}

} // namespace kurvilo
