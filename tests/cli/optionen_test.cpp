// The one option reader across the subcommands: '--' ends the options
// everywhere, values are taken as they stand, and each subcommand keeps its
// messages for a bad call.
#include "lauf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kurvilo::test {
namespace {

using Args = std::vector<std::string>;

// Two calls that must give the same output, messages and exit code; the first
// must succeed.
struct Gleichwertig {
    // The spelling under test.
    Args aufruf;
    // The plain spelling it is measured against; it may differ in the place of the options, in a
    // '--' or in how a value is given.
    Args wie;
};

TEST(CliOptionen, DoppelstrichUndGleichwertigeSchreibweisen) {
    // The terms begin with a minus in many rows because there a term could be mistaken for an
    // option. The right-hand calls show that such a term is also accepted without '--'. Moving the
    // options from behind the term to before it must change nothing, and in wert the value of a
    // may come as a third argument, after --a or joined with '=', even when it is negative as in
    // --a=-2.
    const Gleichwertig faelle[] = {
        {{"diskussion", "--", "-x^2"}, {"diskussion", "-x^2"}},
        {{"diskussion", "--genauigkeit", "3", "--", "-x^3+x"}, {"diskussion", "-x^3+x", "--genauigkeit", "3"}},
        {{"tabelle", "--a", "2", "--", "-a*x"}, {"tabelle", "-a*x", "--a", "2"}},
        {{"schnitt", "--", "-x", "x-1"}, {"schnitt", "-x", "x-1"}},
        {{"flaeche", "--bei", "0.5", "--", "-x^2+1"}, {"flaeche", "-x^2+1", "--bei", "0.5"}},
        {{"pruefe", "--", "-x"}, {"pruefe", "-x"}},
        {{"tangente", "--a", "2", "--", "-a*x^2", "1"}, {"tangente", "-a*x^2", "1", "--a", "2"}},
        // wert: A as the third argument, after --a or as --a=A.
        {{"wert", "--a", "2", "a*x", "3"}, {"wert", "a*x", "3", "2"}},
        {{"wert", "a*x", "3", "--a=-2"}, {"wert", "a*x", "3", "-2"}},
        {{"wert", "--roh", "--a", "1/3", "--", "-a*x", "3"}, {"wert", "-a*x", "3", "1/3", "--roh"}},
        // The last of a repeated option counts.
        {{"diskussion", "x^2-1", "--a", "5", "--a", "1"}, {"diskussion", "x^2-1", "--a", "1"}},
    };
    for (const Gleichwertig& f : faelle) {
        // Prints the argument list of the row, which has no name of its own.
        SCOPED_TRACE(::testing::PrintToString(f.aufruf));
        const Lauf lauf = StarteCli(f.aufruf);
        const Lauf wie = StarteCli(f.wie);
        // Two calls refused in the same way would also agree, so success is asked for first.
        EXPECT_EQ(lauf.exitCode, 0) << lauf.fehler;
        // Likewise two empty outputs would agree without showing that anything was calculated.
        EXPECT_FALSE(lauf.ausgabe.empty());
        EXPECT_EQ(lauf.exitCode, wie.exitCode);
        EXPECT_EQ(lauf.ausgabe, wie.ausgabe);
        // The progress messages count as well: the spelling of a call must not show in them.
        EXPECT_EQ(lauf.fehler, wie.fehler);
    }
    // --a takes its value from a: -a*x at x=3 for a=1/3 is -1.
    EXPECT_EQ(StarteCli({"wert", "-a*x", "3", "--a", "1/3"}).ausgabe, "-1\n");
}

struct Fehlfall {
    Args aufruf;
    // A std::string and not a plain pointer, because many rows join a reason and a usage line at
    // run time.
    std::string fehler; // the whole of standard error
};

TEST(CliOptionen, FehlerhafteAufrufe) {
    // For wert the usage line follows a line with the reason. The view subcommands behave
    // differently: when the term is missing, the usage line itself stands after the prefix, and a
    // bad argument gives its reason without any usage line.
    const std::string wert = "Aufruf: kurvlo-cli wert TERM X [A] [--a A] [--roh]\n";
    const std::string disk = "Aufruf: kurvlo-cli diskussion TERM [--koord XL XR YO YU XS YS] "
                             "[--genauigkeit P] [--a A] [--vollstaendig] [--exakt] [--rechenweg] "
                             "[--g TERM] [--sitzung DATEI.kurv]\n";
    const std::string schnitt = "Aufruf: kurvlo-cli schnitt F G [--koord XL XR YO YU XS YS] "
                                "[--genauigkeit P] [--a A] [--groesse B H]\n";
    // Rows with two faults fix which one is named. "--genauigkeit 21 --foo" and "--foo
    // --genauigkeit 21" hold the same faults in both orders, and the earlier one must win. wert
    // with four arguments and --genau names the unknown option, not the number of arguments. After
    // '--' even "--koord" is a plain argument, and as x is already the term it is one too many.
    // --a=2 is unknown to diskussion although wert takes that form.
    const Fehlfall faelle[] = {
        // The view subcommands: at the first bad argument, in order.
        {{"diskussion", "x", "y"}, "kurvlo-cli: unbekannte Angabe 'y'\n"},
        {{"diskussion", "x", "--foo"}, "kurvlo-cli: unbekannte Angabe '--foo'\n"},
        {{"diskussion", "x", "--a=2"}, "kurvlo-cli: unbekannte Angabe '--a=2'\n"},
        {{"diskussion", "x", "--", "--koord"}, "kurvlo-cli: unbekannte Angabe '--koord'\n"},
        {{"diskussion", "x", "--genauigkeit", "21", "--foo"},
         "kurvlo-cli: --genauigkeit braucht eine ganze Zahl von 1 bis 20\n"},
        {{"diskussion", "--foo", "--genauigkeit", "21"}, "kurvlo-cli: unbekannte Angabe '--foo'\n"},
        {{"diskussion", "x", "--koord", "1", "2", "3"},
         "kurvlo-cli: --koord braucht sechs Zahlen: XL XR YO YU XS YS\n"},
        {{"diskussion", "x", "--koord", "1", "a", "1", "1", "1", "1"},
         "kurvlo-cli: ´--koord´ ist kein konstanter Term: 'a'\n"},
        {{"diskussion", "x", "--a"}, "kurvlo-cli: --a braucht eine Zahl\n"},
        {{"diskussion"}, ("kurvlo-cli: " + disk)},
        {{"diskussion", "--"}, ("kurvlo-cli: " + disk)},
        {{"tabelle", "x", "--groesse", "10"},
         "kurvlo-cli: --groesse braucht Breite und Höhe in Pixeln (1 bis 32767)\n"},
        {{"tabelle", "x", "--g"}, "kurvlo-cli: --g braucht einen Term\n"},
        {{"schar", "a*x", "--schar", "1", "2"}, "kurvlo-cli: --schar braucht VON BIS SCHRITT\n"},
        {{"schnitt", "x", "1", "2"}, "kurvlo-cli: unbekannte Angabe '2'\n"},
        {{"schnitt", "x"}, ("kurvlo-cli: " + schnitt)},
        {{"flaeche", "x", "--bei"}, "kurvlo-cli: --bei braucht eine Zahl\n"},
        {{"flaeche", "x", "--von", "0", "--bis"}, "kurvlo-cli: --bis braucht eine Zahl\n"},
        // The other subcommands: after the whole call, the first reason.
        {{"wert", "x", "1", "--a"}, ("kurvlo-cli: Option '--a' braucht einen Wert\n" + wert)},
        {{"wert", "x", "1", "--roh=1"}, ("kurvlo-cli: Option '--roh' nimmt keinen Wert\n" + wert)},
        {{"wert", "x", "1", "2", "3", "--genau"},
         ("kurvlo-cli: unbekannte Option '--genau'\n" + wert)},
        {{"wert", "x", "1", "2", "--a", "3"},
         ("kurvlo-cli: A steht als Argument oder nach --a, nicht beides\n" + wert)},
        {{"wert", "x", "1", "--a", "y"}, "kurvlo-cli: ´--a´ ist kein konstanter Term: 'y'\n"},
        {{"wert", "--", "x"}, ("kurvlo-cli: zu wenige Argumente\n" + wert)},
        {{"wert", "x", "--sitzung", "s.kurv"}, ("kurvlo-cli: unbekannte Option '--sitzung'\n" + wert)},
        {{"steckbrief", "--grad"},
         "kurvlo-cli: Option '--grad' braucht einen Wert\n"
         "Aufruf: kurvlo-cli steckbrief --grad N BEDINGUNG...\n"},
        {{"baum", "--", "x", "y"}, "kurvlo-cli: zu viele Argumente\nAufruf: kurvlo-cli baum TERM\n"},
#ifndef KURVILO_OHNE_BILDER
        {{"graph", "x", "--optionen", "1", "2", "1", "3"},
         "kurvlo-cli: --optionen: F, F1 und F2 sind je 0 oder 1\n"},
        {{"graph", "x", "--bild"}, "kurvlo-cli: --bild braucht einen Dateinamen\n"},
        {{"formel", "x", "--grad", "3", "--bild", "f.svg"}, "kurvlo-cli: --grad muss 0, 1 oder 2 sein: 3\n"},
#endif
    };
    for (const Fehlfall& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.aufruf));
        const Lauf lauf = StarteCli(f.aufruf);
        // 2 holds for the whole table, also for a value such as 'y' after --a that is no constant
        // term: it counts as a bad call, while a faulty function term ends with 1 in the tests of
        // the single subcommands.
        EXPECT_EQ(lauf.exitCode, 2);
        EXPECT_EQ(lauf.ausgabe, "");
        // Compared as a whole, so neither a progress message before the refusal nor a second
        // reason after it would pass.
        EXPECT_EQ(lauf.fehler, f.fehler);
    }
}

} // namespace
} // namespace kurvilo::test
