// kurvlo-cli graph: the graph view's picture, as the clipboard gets it, written
// to a file as SVG or PNG.
#include "argumente.h"
#include "befehl.h"

#include "platform/bildexport.h"
#include "plot/graphfenster.h"
#include "term/ableitung.h"
#include "term/zahltext.h"
#include "term/zeichensatz.h"

#include <QGuiApplication>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>

namespace kurvilo::cli {
namespace {

constexpr std::string_view Verwendung =
    "graph TERM --bild DATEI.svg|DATEI.png [--koord XL XR YO YU XS YS] "
    "[--optionen F F1 F2 GENAUIGKEIT] [--a-bereich VON BIS SCHRITT] [--groesse B H]";

class Fehlerausgabe final : public Statusausgabe {
public:
    void ZeigeStatus(std::string_view text) override { std::cerr << Cp1252NachUtf8(text) << '\n'; }
    void ZeigeFehler(std::string_view text) override { std::cerr << Cp1252NachUtf8(text) << '\n'; }
};

bool LiesGanzzahl(const std::string& text, int& wert) {
    const char* ende = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), ende, wert);
    return ec == std::errc() && p == ende;
}

bool WeitGenug(double a, double b) {
    const double d = std::fabs(a - b);
    return !(d <= 1E-6 || d < 1E-5 * Max(std::fabs(a), std::fabs(b)));
}

// The checks of the coordinate dialog: the plot divides by the ranges and draws
// every tick, so both must stay within what the dialog lets through.
std::string KoordinatenFehler(const Koordinaten& k) {
    if (k.xskal <= 0 || k.yskal <= 0) return "nur positive Zahlen zulässig";
    if (!WeitGenug(k.xlinks, k.xrechts))
        return "´x´links und ´x´rechts müssen weiter auseinander liegen";
    if (!WeitGenug(k.yoben, k.yunten))
        return "´y´oben und ´y´unten müssen weiter auseinander liegen";
    for (double v : {k.xlinks, k.xrechts, k.yoben, k.yunten})
        if (std::fabs(v) >= 1000000)
            return "Koordinaten müssen im Intervall ] -1000000 ; +1000000 [ liegen";
    if (!(std::fabs(k.xlinks - k.xrechts) / k.xskal <= 40) ||
        !(std::fabs(k.yoben - k.yunten) / k.yskal <= 40))
        return "´x´skal und ´y´skal müssen so gewählt werden, daß max. 40 Skalenstriche "
               "entstehen";
    return {};
}

bool Endet(const std::string& text, std::string_view ende) {
    if (text.size() < ende.size()) return false;
    std::string t = text.substr(text.size() - ende.size());
    for (char& c : t)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t == ende;
}

int Graph(const Argumente& args) {
    Funktionsdaten daten;
    Koordinaten k;
    Optionen o;
    int breite = 800, hoehe = 600;
    std::string term, datei;
    bool termGegeben = false;

    for (std::size_t n = 0; n < args.size(); ++n) {
        const std::string& arg = args[n];
        const std::size_t rest = args.size() - n - 1;
        if (arg == "--bild") {
            if (rest < 1) return Fehler("--bild braucht einen Dateinamen");
            datei = args[++n];
        } else if (arg == "--koord") {
            if (rest < 6) return Fehler("--koord braucht sechs Zahlen: XL XR YO YU XS YS");
            double* ziel[] = {&k.xlinks, &k.xrechts, &k.yoben, &k.yunten, &k.xskal, &k.yskal};
            for (double* z : ziel)
                if (const int rc = LiesKonstante(args[++n], "--koord", *z)) return rc;
        } else if (arg == "--optionen") {
            if (rest < 4) return Fehler("--optionen braucht F F1 F2 (je 0 oder 1) und GENAUIGKEIT");
            int* schalter[] = {&o.plotteF, &o.plotteF1, &o.plotteF2};
            for (int* s : schalter)
                if (!LiesGanzzahl(args[++n], *s) || (*s != 0 && *s != 1))
                    return Fehler("--optionen: F, F1 und F2 sind je 0 oder 1");
            if (const int rc = LiesKonstante(args[++n], "--optionen", o.Zeichengenauigkeit))
                return rc;
            if (o.plotteF + o.plotteF1 + o.plotteF2 == 0)
                return Fehler("f(x), f´(x) oder f´´(x) muß angeklicked sein");
            const double g = o.Zeichengenauigkeit;
            if (g < 1 || g > 20 || g != std::floor(g))
                return Fehler("Genauigkeit muß Ganzzahl zwischen 1 und 20 sein");
        } else if (arg == "--a-bereich") {
            if (rest < 3) return Fehler("--a-bereich braucht VON BIS SCHRITT");
            double* ziel[] = {&daten.avon, &daten.abis, &daten.astep};
            for (double* z : ziel)
                if (const int rc = LiesKonstante(args[++n], "--a-bereich", *z)) return rc;
            if (daten.astep < 0) return Fehler("nur positive Zahlen zulässig");
            if (daten.avon > daten.abis) return Fehler("´a´von muß kleiner als ´a´bis sein");
            if (daten.astep == 0) return Fehler("´a´step muß größer Null sein");
        } else if (arg == "--groesse") {
            if (rest < 2 || !LiesGanzzahl(args[n + 1], breite) ||
                !LiesGanzzahl(args[n + 2], hoehe) || breite < 1 || hoehe < 1 || breite > 32767 ||
                hoehe > 32767)
                return Fehler("--groesse braucht Breite und Höhe in Pixeln (1 bis 32767)");
            n += 2;
        } else if (!termGegeben && !(arg.size() > 1 && arg.starts_with("--"))) {
            term = arg;
            termGegeben = true;
        } else {
            return Fehler("unbekannte Angabe '" + arg + "'");
        }
    }
    if (!termGegeben || datei.empty())
        return Fehler("Aufruf: kurvlo-cli " + std::string(Verwendung));
    const bool svg = Endet(datei, ".svg");
    if (!svg && !Endet(datei, ".png"))
        return Fehler("--bild: der Dateiname endet auf .svg oder .png");
    if (const std::string f = KoordinatenFehler(k); !f.empty()) return Fehler(f);

    Term f;
    if (const int rc = LiesTerm(term, f)) return rc;
    if (const int rc = LiesTermtext(term, daten.termtext)) return rc;
    Term f1 = Ableiten(*f);
    Term f2 = f1 ? Ableiten(*f1) : nullptr;
    if (!f1 || !f2)
        std::cerr << (f1 ? "2." : "1.") << "Ableitung zu umfangreich, nicht berechnet\n";
    daten.f = std::move(f);
    daten.f1 = std::move(f1);
    daten.f2 = std::move(f2);

    // Text is measured and drawn with the application's font; no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "kurvlo-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication anwendung(argc, argv);

    Fehlerausgabe status;
    KeinAbbruch nie;
    KeineUmgebung fenster;
    Graphfenster g(daten, k, o, status, nie, fenster);
    g.GroesseGeaendert(breite, hoehe);
    const Aufzeichnung bild = g.Bild();

    const std::string inhalt = svg ? AlsSvg(bild) : AlsPng(bild);
    std::ofstream aus(datei, std::ios::binary);
    if (inhalt.empty() || !(aus << inhalt) || !aus.flush())
        return Fehler("Bild konnte nicht geschrieben werden: '" + datei + "'");
    return 0;
}

const Befehl graph("graph", Verwendung, Graph);

} // namespace
} // namespace kurvilo::cli
