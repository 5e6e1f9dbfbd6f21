// kurvlo-cli graph: the graph view's picture, as the clipboard gets it, written
// to a file as SVG or PNG.
#include "argumente.h"
#include "befehl.h"
#include "bildbefehle.h"

#include "platform/bildexport.h"
#include "platform/ganzschreiben.h"
#include "plot/graphbild.h"

#include <QGuiApplication>
#include "platform/poolfaeden.h"

namespace kurvilo::cli {
namespace {

// Lowers a copy of the tail and compares it with ende, which must itself be lower case. The cast
// to unsigned char matters because tolower is undefined for negative values, which bytes of an
// umlaut can have where char is signed.
bool Endet(const std::string& text, std::string_view ende) {
    if (text.size() < ende.size()) return false;
    std::string t = text.substr(text.size() - ende.size());
    for (char& c : t)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t == ende;
}

// Values are layered: built-in defaults first, then the session's, then the command line's. Checks
// that need the final values therefore wait until the arguments have been read, and drawing starts
// after the last of them.
int Graph(const Argumente& eingabe) {
    Argumente args = eingabe;
    std::optional<Sitzung> sitzung;
    if (const int rc = NimmSitzung(args, sitzung)) return rc;
    Funktionsdaten daten;
    Koordinaten k;
    Optionen o;
    // From the session's function this block takes just the range and step of a. The term itself
    // is settled later, since a positional term takes precedence over the stored one.
    if (sitzung) {
        daten.avon = sitzung->funktion.avon;
        daten.abis = sitzung->funktion.abis;
        daten.astep = sitzung->funktion.astep;
        k = sitzung->koordinaten;
        o = sitzung->optionen;
    }
    Groesse groesse{800, 600};
    std::optional<std::string> gTerm = SitzungsG(sitzung);
    std::string datei;
    // The handler writes straight into datei. An empty datei after reading therefore stands for a
    // missing option as well as an empty name.
    const Optionsangabe bildOption{"--bild", 1,
                             [&datei](std::span<const std::string> w) {
                                 datei = w[0];
                                 return 0;
                             },
                             "--bild braucht einen Dateinamen"};
    const Optionsangabe optionen{
        "--optionen", 4,
        [&o](std::span<const std::string> w) {
            // The table maps the first three values to fields of o, so the loop can parse,
            // range-check and store them in place. The fourth value is a number of its own, and
            // PruefeOptionen then judges the whole set.
            int* schalter[] = {&o.plotteF, &o.plotteF1, &o.plotteF2};
            for (std::size_t i = 0; i < 3; ++i)
                if (!LiesGanzzahl(w[i], *schalter[i]) || (*schalter[i] != 0 && *schalter[i] != 1))
                    return Fehler("--optionen: F, F1 und F2 sind je 0 oder 1");
            if (const int rc = LiesKonstante(w[3], "--optionen", o.Zeichengenauigkeit)) return rc;
            return Melde(PruefeOptionen(o));
        },
        "--optionen braucht F F1 F2 (je 0 oder 1) und GENAUIGKEIT"};
    // The options work on the locals declared above, so these must hold their session values
    // before this point and stay alive until Lies has returned.
    Aufruf aufruf(GraphAufruf, sitzung ? 0 : 1, 1,
                  {bildOption, KoordOption(k), optionen, ScharOption("--a-bereich", daten),
                   GroesseOption(groesse), GOption(gTerm)},
                  Aufruf::Pruefung::Sofort);
    if (const int rc = aufruf.Lies(args)) return rc;
    if (datei.empty()) return aufruf.Falsch();
    const std::string term =
        aufruf.Positionen().empty() ? SitzungsTerm(*sitzung) : aufruf.Position(0);
    const bool svg = Endet(datei, ".svg");
    if (!svg && !Endet(datei, ".png"))
        return Fehler("--bild: der Dateiname endet auf .svg oder .png");
    // Widening one factor first makes the product a long long, so two large int sizes cannot
    // overflow before the comparison. The limit applies to PNG; an SVG of the same size passes.
    if (!svg && static_cast<long long>(groesse.breite) * groesse.hoehe > MaxPngBildpunkte)
        return Fehler("--groesse: ein PNG-Bild hat höchstens " + std::to_string(MaxPngBildpunkte) +
                      " Bildpunkte (etwa 8192 × 4096); größere Bilder als .svg");
    if (const int rc = Melde(PruefeKoordinaten(k))) return rc;
    if (const int rc = LiesFunktion(term, daten)) return rc;
    if (const int rc = LiesG(gTerm, daten)) return rc;

    // Text is measured and drawn with the application's font; no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application refers to argc and argv while it lives. Declared before it, they are
    // destroyed after it.
    int argc = 1;
    char name[] = "kurvlo-cli";
    char* argv[] = {name, nullptr};
    // Placed ahead of the application so that its destructor runs after the application's.
    const Poolfaedenende poolende;
    QGuiApplication anwendung(argc, argv);

    Fehlerausgabe status;
    KeinAbbruch nie;
    KeineUmgebung fenster;
    Graphfenster g(daten, k, o, status, nie, fenster);
    // The window gets its size before the picture is recorded, as there is no real window to
    // report one.
    g.GroesseGeaendert(groesse.breite, groesse.hoehe);
    const Aufzeichnung bild = Graphbild(g);
    // A recording that ran out of room ends here with its own exit code, so a partial picture does
    // not replace an existing file.
    if (bild.Unvollstaendig()) {
        Fehler("Bild zu umfangreich für den Speicher: '" + datei + "' nicht geschrieben");
        return ExitSpeicher;
    }

    return SchreibeBild(datei, svg ? AlsSvg(bild) : AlsPng(bild));
}

const Befehl graph("graph", GraphAufruf, Graph);

} // namespace

// An empty inhalt counts as a failed export: SchreibeGanz is then skipped and the preset reason
// appears in the message. Otherwise SchreibeGanz can put its own reason into grund. The formel
// command relies on this function too.
int SchreibeBild(const std::string& datei, const std::string& inhalt) {
    std::string grund = "kein Bild erzeugt";
    if (!inhalt.empty() && SchreibeGanz(datei, inhalt, &grund)) return 0;
    return Fehler("Bild konnte nicht geschrieben werden: '" + datei + "': " + grund);
}

} // namespace kurvilo::cli
