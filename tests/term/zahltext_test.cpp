/*
 * Checks how doubles become text and how they are rounded for it. ZahlText, FestForm and WissForm
 * work with at most 11 significant digits, and RundeElfstellig exposes the digits and exponent of
 * that rounding. Long numbers are also sent back through ParseTerm and Auswerten, so the printed
 * form must remain a readable term. The last tests cover rounding to a step and the choice Min and
 * Max make between equal arguments.
 */
#include "term/auswerten.h"
#include "term/infix.h"
#include "term/parser.h"
#include "term/zahltext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kurvilo {
namespace {

struct Textfall {
    double v;
    // The expected result of Dezimalstellen for v; ZahlText is called without it.
    int dezimalen;
    const char* text;
};

TEST(ZahlText, Tabelle) {
    // Digits past the 11th turn into zeros: 1234567890123 prints as 1234567890100. At most 11
    // decimals are kept, so 6e-12 rounds up to the last of them and 1e-12 vanishes. A tiny
    // negative value keeps its sign as -0, but negative zero prints as 0.
    const Textfall faelle[] = {
        {0.5, 1, "0.5"},
        {1.0 / 3, 11, "0.33333333333"},
        {2.0 / 3, 11, "0.66666666667"},
        {123456.789, 3, "123456.789"},
        {1e-7, 7, "0.0000001"},
        {1.5e-5, 6, "0.000015"},
        {1e-12, 0, "0"},
        {6e-12, 11, "0.00000000001"},
        {1e12, 0, "1000000000000"},
        {1234567890123, 0, "1234567890100"},
        {3.14159265358979, 10, "3.1415926536"},
        {9.9999999999999, 0, "10"},
        {-2.5, 1, "-2.5"},
        {0, 0, "0"},
        {-0.0, 0, "0"},
        {1e15, 0, "1000000000000000"},
        {-0.25, 2, "-0.25"},
        {-1e-15, 0, "-0"},
        {2, 0, "2"},
        {100, 0, "100"},
        {1e10, 0, "10000000000"},
        {12345678901.5, 0, "12345678902"},
        {0.1 + 0.2, 1, "0.3"},
        // Half up on the 11-digit value, not half to even on the binary one.
        {2.675, 3, "2.675"},
        {0.000123456789012345, 11, "0.00012345679"},
        {100000000005, 0, "100000000010"},
        {1e19, 0, "10000000000000000000"},
    };
    for (const Textfall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(Dezimalstellen(f.v), f.dezimalen);
        EXPECT_EQ(ZahlText(f.v), f.text);
    }
}

TEST(ZahlText, ZuLangFuerZwanzigZeichenWirdNieGekuerzt) {
    struct Fall {
        double v;
        const char* text;
    };
    // The sign counts towards the 20 characters: 1e19 still prints in full, while -1e19 would need
    // 21 and switches to a power of ten. A factor of exactly 1 is left out, giving 10^20.
    const Fall faelle[] = {
        {1e20, "10^20"}, // the 21 digits cut to 20 read 10^19
        {-1e19, "-10^19"},
        {1.7177507372E21, "1.7177507372*10^21"},
        {-2.5e30, "-2.5*10^30"},
        {123456789012345678901.0, "1.2345678901*10^20"},
        {9.99999999999e20, "10^21"}, // the carry of the 11-digit rounding
        {-1.2345678901e308, "-1.2345678901*10^308"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const std::string text = ZahlText(f.v);
        EXPECT_EQ(text, f.text);
        EXPECT_LE(text.size(), MaxZahlTextLaenge);
        const Term t = ParseTerm(text);
        ASSERT_TRUE(t);
        // Beyond the undefined value the evaluator has no number to give back;
        // below it the text holds 11 digits, half a unit of the 11th.
        if (std::fabs(f.v) < undefiniert) {
            // For a leading digit of 1, half a unit of the 11th digit is a relative error of
            // 5E-11; the rest of the tolerance is room for the evaluator's own rounding.
            EXPECT_NEAR(Auswerten(*t, 0, 0), f.v, 6E-11 * std::fabs(f.v));
        }
    }

    // Inside a term the long form stays one operand: x/1.7177507372*10^21 would
    // multiply by 10^21 instead of dividing.
    Term quotient = ParseTerm("x/2");
    ASSERT_TRUE(quotient);
    // The value is put straight into the node, because parsing its printed form would give a
    // product with a power instead of a single number.
    quotient->Rechts->Wert = 1.7177507372E21;
    const std::string text = InfixText(quotient.get());
    EXPECT_EQ(text, "x/(1.7177507372*10^21)");
    const Term zurueck = ParseTerm(text);
    ASSERT_TRUE(zurueck);
    // The right grouping gives about 5.8E-12, the wrong one about 5.8E30.
    EXPECT_NEAR(Auswerten(*zurueck, 1E10, 0), 1E10 / 1.7177507372E21, 1E-22);
}

struct Formfall {
    const char* name;
    double v;
    // For FestForm a minimum width, filled with blanks on the left. For WissForm it sets the
    // decimals: 17 gives 10 and 10 gives 3, since sign, first digit, point and a two-digit
    // exponent part take 7 places. At least one decimal stays, so width 0 gives 8 characters.
    int breite;
    int dezimalen; // -1: scientific form
    const char* text;
};

TEST(Zahlformen, FestUndWissenschaftlich) {
    // FestForm rounds twice: 2.675 is slightly less in binary, becomes 2.6750000000 at 11 digits,
    // and only then goes half up to 2.68.
    const Formfall faelle[] = {
        {"digits past the 11th are 0", 1234567890123, 0, 0, "1234567890100"},
        {"too small for the decimals", 1e-12, 0, 11, "0.00000000000"},
        {"padded to the width", 2.5, 6, 2, "  2.50"},
        {"decimals limited to 11", 1.0 / 3, 0, 15, "0.33333333333"},
        {"half up after the 11-digit rounding", 2.675, 0, 2, "2.68"},
        {"half up on an exact binary half", 0.125, 0, 2, "0.13"},
        {"carry into a new digit", 9.996, 0, 2, "10.00"},
        {"negative rounding to 0 keeps its sign", -0.004, 0, 2, "-0.00"},
        {"rounding to one unit", 0.5, 0, 0, "1"},
        {"width 17", 123456.789, 17, -1, " 1.2345678900E+05"},
        {"width 0 gives one decimal", 1234, 0, -1, " 1.2E+03"},
        {"negative, width 10", -0.000123, 10, -1, "-1.230E-04"},
        {"carry raises the exponent", 9.96, 0, -1, " 1.0E+01"},
        {"eleven digits carry first", 9.99999999999, 17, -1, " 1.0000000000E+01"},
        {"zero", 0, 17, -1, " 0.0000000000E+00"},
        {"three exponent digits", 1e-300, 0, -1, " 1.0E-300"},
        {"a 12th digit just below 5 stays", 1.00000000004999, 17, -1, " 1.0000000000E+00"},
        {"a 12th digit of 5 rounds up", 1.00000000005001, 17, -1, " 1.0000000001E+00"},
    };
    for (const Formfall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.dezimalen < 0 ? WissForm(f.v, f.breite) : FestForm(f.v, f.breite, f.dezimalen),
                  f.text);
    }
}

TEST(Zahlformen, ZwoelfteStelleAusDemExaktenWert) {
    // The double nearest 0.300000000005 is 0.30000000000499998931..., so it rounds
    // down, although a 12-digit printout says ...005.
    const Elfstellig unten = RundeElfstellig(0.300000000005);
    EXPECT_EQ(std::string(unten.ziffern.begin(), unten.ziffern.end()), "30000000000");
    // The exponent belongs to the first digit: 0.3 is 3 times 10^-1.
    EXPECT_EQ(unten.exponent, -1);
    // An exact half at the 12th digit rounds up.
    const Elfstellig halb = RundeElfstellig(100000000005);
    EXPECT_EQ(std::string(halb.ziffern.begin(), halb.ziffern.end()), "10000000001");
    EXPECT_EQ(halb.exponent, 11);
    // The 12th digit is an exact 5, so the carry runs through all eleven nines and raises the
    // exponent from 10 to 11.
    const Elfstellig uebertrag = RundeElfstellig(-99999999999.5);
    EXPECT_EQ(std::string(uebertrag.ziffern.begin(), uebertrag.ziffern.end()), "10000000000");
    EXPECT_EQ(uebertrag.exponent, 11);
    EXPECT_TRUE(uebertrag.negativ);
}

struct Rundefall {
    double v;
    double s;
    double erwartet;
};

TEST(RundeAufSchritt, Tabelle) {
    // A finer step keeps more decimals: 0.05 leaves two, 0.02 three. Halves go away from zero, a
    // negative step acts like its positive counterpart, and undefiniert comes back unchanged for
    // small and large steps.
    const Rundefall faelle[] = {
        {1.23456, 0.1, 1.23},
        {1.23456, 0.05, 1.23},
        {1.23456, 0.02, 1.235},
        {1.23456, 1, 1.2},
        {1.23456, 10, 1},
        {1234, 100, 1200},
        {2.5, 10, 3},
        {-2.5, 10, -3},
        {-1e-15, 0.1, 0},
        {0.000123456, 1e-5, 0.000123},
        {1.23456, 0.5, 1.2},
        {1.23456, -0.1, 1.23},
        {undefiniert, 0.001, undefiniert},
        {undefiniert, 1e6, undefiniert},
    };
    for (const Rundefall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.v) + " / " + std::to_string(f.s));
        EXPECT_EQ(RundeAufSchritt(f.v, f.s), f.erwartet);
    }
    // ZahlText alone prints -1e-15 as -0; rounding to the step first removes the stray sign.
    EXPECT_EQ(ZahlText(RundeAufSchritt(-1e-15, 0.1)), "0");
}

TEST(MinMax, GleicheArgumenteGebenDasZweite) {
    EXPECT_EQ(Min(1, 2), 1);
    EXPECT_EQ(Max(1, 2), 2);
    // Zeros of opposite sign compare equal, so only signbit shows which argument came back.
    EXPECT_FALSE(std::signbit(Min(-0.0, 0.0)));
    EXPECT_TRUE(std::signbit(Max(0.0, -0.0)));
}

} // namespace
} // namespace kurvilo
