#include "formelmasse.h"

#include <algorithm>
#include <cmath>

namespace kurvilo {

Formelmasse MissFormel(const Knoten* term, int ableitungsgrad, Zeichenflaeche& mess, char name) {
    Formelsatz satz;
    satz.Flaeche = &mess;
    satz.Messflaeche = &mess;
    satz.Ableitungsgrad = ableitungsgrad;
    satz.Name = name;
    Formelmasse m;
    // A font without height would put every line at 0 and divide by zero.
    m.Zeilenhoehe = std::max(1, mess.GetTextMetrics().hoehe);
    satz.Zeilenhoehe = m.Zeilenhoehe;
    m.Gesamtbreite = satz.Formelbreite(term);
    // The label takes a line of its own even without a term; counting no lines
    // would give a picture of negative height with the label above it.
    const int oben = std::max(1, Formelsatz::Oben(term));
    const int unten = std::max(1, Formelsatz::Unten(term));
    m.Grundlinie = oben * m.Zeilenhoehe - m.Zeilenhoehe;
    m.Gesamthoehe = unten * m.Zeilenhoehe + m.Grundlinie;
    return m;
}

Bildlauf Anfangsbildlauf(const Formelmasse& m, int cw, int ch) {
    const int h = m.Zeilenhoehe;
    Bildlauf b;
    b.xBereich = (m.Gesamtbreite - cw) / Bildlaufschritt + 1;
    b.yBereich = (m.Gesamthoehe - ch) / h + 1;
    // A formula taller than its window opens at its top: centred on the
    // baseline, the raised exponents of f´ were hidden until scrolled to.
    b.yPos = 0;
    return b;
}

Ursprung Formelursprung(const Formelmasse& m, const Bildlauf& b, int cw, int ch) {
    Ursprung u{0, m.Grundlinie};
    if (b.xBereich <= 0) u.x = (cw - 10 - m.Gesamtbreite) / 2;
    if (b.yBereich <= 0) u.y += (ch - m.Gesamthoehe) / 2;
    return u;
}

void ZeichneAnsicht(const Knoten* term, int ableitungsgrad, const Formelmasse& m, const Bildlauf& b,
                    int cw, int ch, int links, int rechts, Zeichenflaeche& flaeche, char name) {
    if (cw <= 0 || ch <= 0) return;
    const Ursprung u = Formelursprung(m, b, cw, ch);
    Formelsatz satz;
    satz.Flaeche = &flaeche;
    satz.Messflaeche = &flaeche;
    satz.Zeilenhoehe = m.Zeilenhoehe;
    satz.Ableitungsgrad = ableitungsgrad;
    satz.Name = name;
    const int versatz = std::max(0, b.xPos) * Bildlaufschritt;
    satz.SichtLinks = versatz + links;
    satz.SichtRechts = versatz + rechts;
    satz.ZeichneFormel(term, u.x, u.y);
}

} // namespace kurvilo
