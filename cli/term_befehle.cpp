// Subcommands over the term engine: the parser's passes, the tree, evaluation
// and the number text.
#include "argumente.h"

#include "term/auswerten.h"
#include "term/infix.h"
#include "term/parser.h"
#include "term/zahltext.h"

#include <iostream>

namespace kurvilo::cli {
namespace {

// The text is printed whether or not the check succeeds, so a rejected term still appears on
// stdout, followed by the message and the exit code for a refusal.
const Befehl pruefe{"pruefe", "pruefe TERM", [](const Argumente& argumente) {
                        Aufruf aufruf("pruefe TERM", 1, 1);
                        if (const int rc = aufruf.Lies(argumente)) return rc;
                        std::string text;
                        if (const int rc = LiesTermtext(aufruf.Position(0), text)) return rc;
                        const bool ok = PruefeTerm(text);
                        GibAus(text);
                        if (ok) return 0;
                        Fehler("Funktionsterm fehlerhaft");
                        return ExitAbgelehnt;
                    }};

// Unlike pruefe, this prints nothing to stdout when the term is refused.
const Befehl normiere{"normiere", "normiere TERM", [](const Argumente& argumente) {
                          Aufruf aufruf("normiere TERM", 1, 1);
                          if (const int rc = aufruf.Lies(argumente)) return rc;
                          std::string text;
                          if (const int rc = LiesTermtext(aufruf.Position(0), text)) return rc;
                          // The order counts: the short circuit lets NormiereTerm see only text
                          // that PruefeTerm has accepted. NormiereTerm works on text in place, and
                          // that is what gets printed.
                          if (!PruefeTerm(text) || !NormiereTerm(text)) {
                              Fehler("Funktionsterm fehlerhaft");
                              // The code for a refused term is returned explicitly in place of the
                              // one Fehler yields, so callers can tell it from a wrong call.
                              return ExitAbgelehnt;
                          }
                          GibAus(text);
                          return 0;
                      }};

// Parses the term into its tree and writes the tree back as infix text, so the output shows how
// the parser grouped the input.
const Befehl baum{"baum", "baum TERM", [](const Argumente& argumente) {
                      Aufruf aufruf("baum TERM", 1, 1);
                      if (const int rc = aufruf.Lies(argumente)) return rc;
                      Term f;
                      if (const int rc = LiesTerm(aufruf.Position(0), f)) return rc;
                      GibAus(InfixText(f.get()));
                      return 0;
                  }};

constexpr std::string_view WertAufruf = "wert TERM X [A] [--a A] [--roh]";
const Befehl wert{"wert", WertAufruf, [](const Argumente& argumente) {
                      // Two or three positions are accepted because A may be given as the third.
                      // --roh stands alone, while --a takes one value.
                      Aufruf aufruf(WertAufruf, 2, 3, {{"--roh"}, {"--a", 1}});
                      if (const int rc = aufruf.Lies(argumente)) return rc;
                      const std::optional<std::string> aOption = aufruf.Wert("--a");
                      // Two sources for a would leave it open which one counts, so "wert TERM 2 3
                      // --a 4" is refused before anything is parsed.
                      if (aOption && aufruf.Positionen().size() > 2)
                          return aufruf.Falsch("A steht als Argument oder nach --a, nicht beides");
                      Term f;
                      if (const int rc = LiesTerm(aufruf.Position(0), f)) return rc;
                      double x = 0;
                      // Stays 0 if neither form of A is given, so a term containing a is then
                      // evaluated with a = 0.
                      double a = 0;
                      if (const int rc = LiesKonstante(aufruf.Position(1), "x", x)) return rc;
                      if (aOption) {
                          if (const int rc = LiesKonstante(*aOption, "--a", a)) return rc;
                      } else if (aufruf.Positionen().size() > 2) {
                          if (const int rc = LiesKonstante(aufruf.Position(2), "a", a)) return rc;
                      }
                      const double y = Auswerten(*f, x, a);
                      // undefiniert is a marker value that ordinary results lie below. The
                      // comparison keeps the marker from being printed as a raw number: it goes to
                      // WertText even with --roh. A NaN fails the comparison as well and takes the
                      // same way.
                      GibAus(aufruf.Hat("--roh") && y < undefiniert ? Roh(y) : WertText(y));
                      return 0;
                  }};

// V is read as a constant first, so what is printed is the program's own spelling of the parsed
// value and not the input text.
const Befehl zahl{"zahl", "zahl V", [](const Argumente& argumente) {
                      Aufruf aufruf("zahl V", 1, 1);
                      if (const int rc = aufruf.Lies(argumente)) return rc;
                      double v = 0;
                      if (const int rc = LiesKonstante(aufruf.Position(0), "V", v)) return rc;
                      GibAus(ZahlText(v));
                      return 0;
                  }};

// The count is taken from the parsed value, so the way the user spelled V does not enter into it
// directly.
const Befehl dezimalstellen{"dezimalstellen", "dezimalstellen V", [](const Argumente& argumente) {
                                Aufruf aufruf("dezimalstellen V", 1, 1);
                                if (const int rc = aufruf.Lies(argumente)) return rc;
                                double v = 0;
                                if (const int rc = LiesKonstante(aufruf.Position(0), "V", v))
                                    return rc;
                                GibAus(std::to_string(Dezimalstellen(v)));
                                return 0;
                            }};

const Befehl runde{"runde", "runde V S", [](const Argumente& argumente) {
                       Aufruf aufruf("runde V S", 2, 2);
                       if (const int rc = aufruf.Lies(argumente)) return rc;
                       double v = 0;
                       double s = 0;
                       if (const int rc = LiesKonstante(aufruf.Position(0), "V", v)) return rc;
                       if (const int rc = LiesKonstante(aufruf.Position(1), "S", s)) return rc;
                       // Rounding to multiples of a step has no meaning for 0, and -0 compares
                       // equal to 0 and is caught too. A negative step passes.
                       if (s == 0) return Fehler("´S´: die Schrittweite darf nicht 0 sein");
                       // Roh shows the rounded double itself, where ZahlText would apply the
                       // formatting used for reports.
                       GibAus(Roh(RundeAufSchritt(v, s)));
                       return 0;
                   }};

} // namespace
} // namespace kurvilo::cli
