#include "formelbild.h"

#include "formelmasse.h"

namespace kurvilo {

Formelbild ZeichneFormelbild(const Knoten* term, int ableitungsgrad, const Schrift& schrift) {
    Aufzeichnung mess(schrift);
    const Formelmasse m = MissFormel(term, ableitungsgrad, mess);
    Formelbild ergebnis{Aufzeichnung(schrift), {m.Gesamtbreite, m.Gesamthoehe}};
    ergebnis.bild.SetMapMode(Abbildung::Anisotrop);
    ergebnis.bild.SetWindowExt(m.Gesamtbreite, m.Gesamthoehe);
    Formelsatz satz;
    satz.Flaeche = &ergebnis.bild;
    satz.Messflaeche = &mess;
    satz.Zeilenhoehe = m.Zeilenhoehe;
    satz.Ableitungsgrad = ableitungsgrad;
    satz.SichtLinks = -1;
    satz.SichtRechts = 32767;
    satz.ZeichneFormel(term, 1, m.Grundlinie);
    return ergebnis;
}

} // namespace kurvilo
