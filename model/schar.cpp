/*
 * Counts the members of a family of curves, lists them as texts and reads such a text back.
 */
#include "schar.h"

#include "term/knoten.h"
#include "term/parser.h"
#include "term/zahltext.h"

namespace kurvilo {

bool MitA(const Funktionsdaten& d) {
    if (d.f && EnthaeltA(d.f.get())) return true;
    // An a in an additional function alone is enough to make a family.
    for (const Zusatzfunktion& z : d.weitere)
        if (z.baum && EnthaeltA(z.baum.get())) return true;
    return false;
}

int Scharglieder(const Funktionsdaten& d) {
    if (!MitA(d)) return 1;
    return Scharglieder(d.avon, d.abis, d.astep);
}

int Scharglieder(double avon, double abis, double astep) {
    int k = 1;
    // avon 0, abis 1 and astep 0.5 give k = 3, for 0, 0.5 and 1.
    while (k < MaxScharglieder && avon + k * astep <= abis)
        ++k;
    return k;
}

std::vector<std::string> AEintraege(const Funktionsdaten& d) {
    if (!MitA(d))
        return {"kein \xB4"
                "a\xB4"};
    std::vector<std::string> eintraege;
    const int glieder = Scharglieder(d);
    eintraege.reserve(static_cast<std::size_t>(glieder));
    for (int k = 0; k < glieder; ++k)
        eintraege.push_back(ZahlText(Scharwert(d, k)));
    return eintraege;
}

double AusAEintrag(std::string_view eintrag) {
    std::string text(eintrag);
    // A text of blanks only is erased completely, as npos then serves as the length.
    text.erase(0, text.find_first_not_of(' '));
    const Zahlgelesen z = LiesZahl(text);
    return z.ok ? z.wert : 0;
}

} // namespace kurvilo
