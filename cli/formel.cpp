// kurvlo-cli formel: the typeset picture of a term or of one of its
// derivatives, as the program copies it, written as SVG or PNG.
#include "argumente.h"
#include "bildbefehle.h"

#include "formula/formelbild.h"
#include "platform/bildexport.h"
#include "platform/ganzschreiben.h"
#include "term/ableitung.h"

#include <QGuiApplication>

#include <memory>
#include "platform/poolfaeden.h"

namespace kurvilo::cli {
namespace {

enum class Format { Svg, Png };

// Only A to Z in the text are folded to lower case, so ende has to be passed in lower case:
// "Bild.SVG" matches ".svg", but nothing would match ".SVG".
bool EndetAuf(std::string_view text, std::string_view ende) {
    // Both sizes are unsigned, so without this test a short name would make the index below wrap
    // around.
    if (text.size() < ende.size()) return false;
    for (std::size_t i = 0; i < ende.size(); ++i) {
        const char c = text[text.size() - ende.size() + i];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != ende[i]) return false;
    }
    return true;
}

// Texts are measured and drawn with the application's font; without a display
// the offscreen platform supplies one.
std::unique_ptr<QGuiApplication> Anwendung() {
    // Qt permits one application object per process. A null result means one exists already and
    // nobody here owns it.
    if (QCoreApplication::instance()) return nullptr;
    // A platform chosen by the user stays in force. The variable must be set before the
    // constructor runs, because Qt picks its platform there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv for its whole life, which outlasts this
    // call, hence static storage.
    static int argc = 1;
    static char name[] = "kurvlo-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

const Befehl formel{
    "formel", FormelAufruf, [](const Argumente& eingabe) {
        Argumente argumente = eingabe;
        std::optional<Sitzung> sitzung;
        if (const int rc = NimmSitzung(argumente, sitzung)) return rc;
        // A session can supply the term, so the positional one becomes optional. Without a session
        // it is required, which is why *sitzung may be dereferenced further down when no position
        // was given.
        Aufruf aufruf(FormelAufruf, sitzung ? 0 : 1, 1, {{"--grad", 1}, {"--bild", 1}});
        if (const int rc = aufruf.Lies(argumente)) return rc;
        const std::optional<std::string> datei = aufruf.Wert("--bild");
        if (!datei || datei->empty())
            return Fehler("--bild DATEI fehlt\nAufruf: kurvlo-cli " + std::string(FormelAufruf));
        Format format;
        if (EndetAuf(*datei, ".svg"))
            format = Format::Svg;
        else if (EndetAuf(*datei, ".png"))
            format = Format::Png;
        else
            return Fehler("Bilddatei muss auf .svg oder .png enden: " + *datei);
        int grad = 0;
        if (const auto g = aufruf.Wert("--grad")) {
            if (*g != "0" && *g != "1" && *g != "2")
                return Fehler("--grad muss 0, 1 oder 2 sein: " + *g);
            // The test above leaves one digit from 0 to 2, so grad stays a valid index into
            // terme[3].
            grad = *g->data() - '0';
        }

        Term terme[3];
        const std::string term =
            aufruf.Positionen().empty() ? SitzungsTerm(*sitzung) : aufruf.Position(0);
        if (const int rc = LiesTerm(term, terme[0])) return rc;
        // Derivatives build on one another: --grad 2 fills terme[1] from terme[0], then terme[2]
        // from terme[1]. The null test must come before the next round dereferences the result.
        for (int i = 1; i <= grad; ++i) {
            terme[i] = Ableiten(*terme[i - 1]);
            if (!terme[i]) {
                Fehler("Ableitung zu umfangreich");
                return ExitAbgelehnt;
            }
        }

        // Locals are destroyed in reverse order, so the application goes first and poolende after
        // it. Swapping the two declarations would reverse that.
        const Poolfaedenende poolende;
        const auto anwendung = Anwendung();
        const Formelbild bild = ZeichneFormelbild(terme[grad].get(), grad, Schrift::System());
        return SchreibeBild(*datei, format == Format::Svg ? AlsSvg(bild.bild) : AlsPng(bild.bild));
    }};

} // namespace
} // namespace kurvilo::cli
