/*
 * Runs term texts through the parser stage by stage and compares what each stage leaves behind.
 * PruefeTerm checks the text and rewrites it in place, NormiereTerm then shortens names and marks
 * whole-number powers, and ParseTerm goes from the raw text to a tree, which Struktur prints in
 * prefix form. One table drives these three; further tests cover spelling, constants, BaueTerm on
 * a root supplied by the caller, and the 255-character limit. LiesZahl and Konstante, which read a
 * plain number and a constant term, are checked last.
 */
#include "struktur.h"
#include "term/auswerten.h"
#include "term/infix.h"
#include "term/parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kurvilo {
namespace {

using test::Struktur;

// In normalised text: \xB0 is the whole-number power, \xB6 is pi.
struct Fall {
    const char* name;
    const char* eingabe;
    // Expected result of PruefeTerm. When it is false, ParseTerm must give a null tree and the
    // three columns below are not compared.
    bool ok;
    const char* kanonisch; // as PruefeTerm leaves an accepted text
    const char* normiert;  // after NormiereTerm
    const char* struktur;  // the tree, '#' for the whole-number power
};

// Some literals are split right after \xB0 because a hex escape swallows the hex digits that
// follow it: \xB02 would be one escape too large for a char, not the power sign and a 2. The rows
// also pin down which powers count as whole: x^0, x^2.0 and x^6 do, while x^7, x^2.5, x^(2) and
// the 2 in x^2^x stay general. Powers group from the right, minus and division from the left.
const Fall Faelle[] = {
    {"worked example", "2x^2 - sin(pi x)", true, "2*x^2-SIN(PI*x)",
     "2*x\xB0"
     "2-E(\xB6*x)",
     "-(*(2,#(x,2)),sin(*(pi,x)))"},
    {"empty", "", false, "", "", ""},
    {"blanks only", "   ", false, "", "", ""},
    {"unary minus", "-x", true, "-x", "0-x", "-(0,x)"},
    {"unary minus after '(' and a blank", "( -x)", true, "(-x)", "(0-x)", "-(0,x)"},
    {"nested unary minus", "-(-x)", true, "-(-x)", "0-(0-x)", "-(0,-(0,x))"},
    {"unary minus before a function", "-sin(x)", true, "-SIN(x)", "0-E(x)", "-(0,sin(x))"},
    {"leading plus", "+x", true, "x", "x", "x"},
    {"plus after '('", "2(+x)", true, "2*(x)", "2*(x)", "*(2,x)"},
    {"two signs", "--x", false, "", "", ""},
    {"trailing operator", "x+", false, "", "", ""},
    {"empty parentheses", "()", false, "", "", ""},
    {"open parenthesis", "sin(x", false, "", "", ""},
    {"extra parenthesis", "sin(x))", false, "", "", ""},
    {"parentheses the wrong way", ")x(", false, "", "", ""},
    {"two points", "1.2.3", false, "", "", ""},
    {"trailing point", "5.", true, "5.", "5.", "5"},
    {"leading point", ".5", true, ".5", ".5", "0.5"},
    {"point alone", "x+.", true, "x+.", "x+.", "+(x,0)"},
    {"mixed case", "Sin(X)", true, "SIN(x)", "E(x)", "sin(x)"},
    {"upper case", "SIN(x)", true, "SIN(x)", "E(x)", "sin(x)"},
    {"inverse hyperbolic", "ARCSINH(x)", true, "ARCSINH(x)", "Q(x)", "arcsinh(x)"},
    {"hyperbolic", "sinh(x)", true, "SINH(x)", "M(x)", "sinh(x)"},
    {"power of a power", "x^2^x", true, "x^2^x", "x^2^x", "^(x,^(2,x))"},
    {"whole power then product", "x^2*x", true, "x^2*x",
     "x\xB0"
     "2*x",
     "*(#(x,2),x)"},
    {"only the last exponent is whole", "2^3^2", true, "2^3^2",
     "2^3\xB0"
     "2",
     "^(2,#(3,2))"},
    {"whole exponents", "x^6+x^0+x^2.0", true, "x^6+x^0+x^2.0",
     "x\xB0"
     "6+x\xB0"
     "0+x\xB0"
     "2.0",
     "+(+(#(x,6),#(x,0)),#(x,2))"},
    {"general exponents", "x^7+x^2.5+x^(2)+x^a", true, "x^7+x^2.5+x^(2)+x^a", "x^7+x^2.5+x^(2)+x^a",
     "+(+(+(^(x,7),^(x,2.5)),^(x,2)),^(x,a))"},
    {"parenthesised x", "(x)", true, "(x)", "(x)", "x"},
    {"doubly parenthesised x", "((x))", true, "((x))", "((x))", "x"},
    {"number before parentheses", "2(x)", true, "2*(x)", "2*(x)", "*(2,x)"},
    {"two parenthesised numbers", "(2)(3)", true, "(2)*(3)", "(2)*(3)", "*(2,3)"},
    {"implied products", "2x + x2 + ax + 2pi", true, "2*x+x*2+a*x+2*PI", "2*x+x*2+a*x+2*\xB6",
     "+(+(+(*(2,x),*(x,2)),*(a,x)),*(2,pi))"},
    {"implied product of groups", "(x+1)(x-1)", true, "(x+1)*(x-1)", "(x+1)*(x-1)",
     "*(+(x,1),-(x,1))"},
    {"number before a function", "2sin(x)", true, "2*SIN(x)", "2*E(x)", "*(2,sin(x))"},
    {"letter run that is no name", "XSIN(X)", true, "x*SIN(x)", "x*E(x)", "*(x,sin(x))"},
    {"name run glued to x", "sinx", false, "", "", ""},
    {"pi glued to x", "pix", true, "PI*x", "\xB6*x", "*(pi,x)"},
    {"function without parenthesis", "sin x", false, "", "", ""},
    {"function then digit", "sin2", false, "", "", ""},
    // Mended: the blank fell out and the letter after the name was let through.
    {"letter after a function name", "sin x(x)", false, "", "", ""},
    {"pi after a function name", "sin pi(x)", false, "", "", ""},
    {"E is Euler's number", "2E5", true, "2*e*5", "2*e*5", "*(*(2,e),5)"},
    {"blanks inside a number", "2 3", true, "23", "23", "23"},
    {"blank after an operand", "x 2", true, "x*2", "x*2", "*(x,2)"},
    // A comma between digits is the decimal point; anywhere else it is no term.
    {"decimal comma", "0,5x^2", true, "0.5*x^2", "0.5*x\xB0"
                                                 "2",
     "*(0.5,#(x,2))"},
    {"decimal comma after blanks", "1 , 5", true, "1.5", "1.5", "1.5"},
    {"decimal comma in an exponent", "2^1,5", true, "2^1.5", "2^1.5", "^(2,1.5)"},
    {"comma after a point", "1.5,3", false, "", "", ""},
    {"comma without digit before", "x,5", false, "", "", ""},
    {"comma without digit after", "1,x", false, "", "", ""},
    {"trailing comma", "1,", false, "", "", ""},
    {"leading comma", ",5", false, "", "", ""},
    {"negative exponent needs parentheses", "x^-2", false, "", "", ""},
    {"negative factor needs parentheses", "2*-x", false, "", "", ""},
    {"parenthesised negative exponent", "x^(-2)", true, "x^(-2)", "x^(0-2)", "^(x,-(0,2))"},
    {"parenthesised negative factor", "2*(-x)", true, "2*(-x)", "2*(0-x)", "*(2,-(0,x))"},
    {"minus groups from the left", "x-a-x", true, "x-a-x", "x-a-x", "-(-(x,a),x)"},
    {"division groups from the left", "x/a*x", true, "x/a*x", "x/a*x", "*(/(x,a),x)"},
    {"e to the x", "e^x", true, "e^x", "e^x", "^(e,x)"},
    {"umlaut", "\xE4", false, "", "", ""},
    {"operator after a function name", "sin+(x)", false, "", "", ""},
    {"all 22 names",
     "abs(lb(lg(ln(sin(cos(tan(cot(arcsin(arccos(arctan(arccot(sinh(cosh(tanh("
     "coth(arcsinh(arccosh(arctanh(arccoth(sqrt(sign(x))))))))))))))))))))))",
     true,
     "ABS(LB(LG(LN(SIN(COS(TAN(COT(ARCSIN(ARCCOS(ARCTAN(ARCCOT(SINH(COSH(TANH(COTH(ARCSINH("
     "ARCCOSH(ARCTANH(ARCCOTH(SQRT(SIGN(x))))))))))))))))))))))",
     "A(B(C(D(E(F(G(H(I(J(K(L(M(N(O(P(Q(R(S(T(U(V(x))))))))))))))))))))))",
     "abs(lb(lg(ln(sin(cos(tan(cot(arcsin(arccos(arctan(arccot(sinh(cosh(tanh(coth(arcsinh("
     "arccosh(arctanh(arccoth(sqrt(sign(x))))))))))))))))))))))"},
};

TEST(Parser, TabelleDerDreiDurchgaenge) {
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.name);
        std::string text = f.eingabe;
        // An ASSERT leaves the whole test, so after a wrong verdict the remaining rows do not run.
        ASSERT_EQ(PruefeTerm(text), f.ok);
        // ParseTerm gets the raw input, not the text PruefeTerm has just rewritten, so it has to
        // go through the earlier stages itself.
        Term t = ParseTerm(f.eingabe);
        if (!f.ok) {
            EXPECT_EQ(t, nullptr);
            continue;
        }
        EXPECT_EQ(text, f.kanonisch);
        // NormiereTerm works on PruefeTerm's result and overwrites it, so kanonisch has to be
        // compared before this call.
        ASSERT_TRUE(NormiereTerm(text));
        EXPECT_EQ(text, f.normiert);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(Struktur(t.get()), f.struktur);
    }
}

TEST(Parser, GleicherBaumBeiJederGrossUndKleinschreibung) {
    // The pointer from get() stays valid because the temporary Term lives to the end of the full
    // expression, and Struktur returns a string of its own.
    const std::string erwartet = Struktur(ParseTerm("sin(x)").get());
    EXPECT_EQ(Struktur(ParseTerm("Sin(X)").get()), erwartet);
    EXPECT_EQ(Struktur(ParseTerm("SIN(x)").get()), erwartet);
    EXPECT_EQ(Struktur(ParseTerm(" sin ( x ) ").get()), erwartet);
}

TEST(Parser, KonstantenHaltenIhreDoubles) {
    Term t = ParseTerm("pi+e");
    ASSERT_NE(t, nullptr);
    // EXPECT_EQ compares doubles exactly, so a constant rounded to fewer digits would fail here.
    EXPECT_EQ(t->Links->Wert, std::numbers::pi);
    EXPECT_EQ(t->Rechts->Wert, std::exp(1.0));
}

TEST(Parser, BaueTermFuelltDieWurzelDesAufrufers) {
    // The caller owns this node and gives it a number tag; BaueTerm must turn it into the minus at
    // the top of the tree.
    Term wurzel = NeuerKnoten(Knotenart::Zahl);
    // BaueTerm takes text that is already normalised, which is why the whole-number power and the
    // letter E for sin are written out here.
    BaueTerm(*wurzel, "2*x\xB0"
                      "2-E(\xB6*x)");
    EXPECT_EQ(InfixText(wurzel.get()), "(2*(x^2))-sin(pi*x)");
}

TEST(Parser, GrenzeVonZweihundertfuenfundfuenfzigZeichen) {
    // 254 characters: the inserted '*' pushes out only the appended blank.
    std::string lang = "2x";
    // Starting at 2 and growing by 2, the loop stops at exactly 254.
    while (lang.size() < 254)
        lang += "+x";
    std::string text = lang;
    ASSERT_TRUE(PruefeTerm(text));
    EXPECT_EQ(text.size(), 255u);
    EXPECT_EQ(text.substr(0, 5), "2*x+x");

    // 255 characters need no insertion and are accepted as they stand.
    std::string voll = "x";
    // An odd start reaches exactly 255 in steps of 2.
    while (voll.size() < 255)
        voll += "+x";
    text = voll;
    EXPECT_TRUE(PruefeTerm(text));
    EXPECT_EQ(text, voll);

    // 255 characters: an insertion would cost a typed character, so the text is refused.
    const std::string zuLang = lang + "1";
    // Two products are implied here, 2x at the front and x1 at the end, so the full canonical text
    // would need 257 characters.
    ASSERT_EQ(zuLang.size(), 255u);
    text = zuLang;
    EXPECT_FALSE(PruefeTerm(text));
    EXPECT_EQ(ParseTerm(zuLang), nullptr);

    // NormiereTerm's "0" would push the last digit out of an accepted 255-character text.
    std::string minus = "-x";
    while (minus.size() < 252)
        minus += "+x";
    // The loop stops at 252 and these three characters make 255. The leading minus needs no
    // insertion in PruefeTerm, but NormiereTerm writes it as 0-x, which would make 256.
    minus += "+11";
    ASSERT_EQ(minus.size(), 255u);
    text = minus;
    ASSERT_TRUE(PruefeTerm(text));
    EXPECT_FALSE(NormiereTerm(text));
    // One refusing stage is enough for a null tree, even though PruefeTerm accepted the text.
    EXPECT_EQ(ParseTerm(minus), nullptr);
}

struct Zahlfall {
    const char* text;
    bool ok;
    double wert;
    // Counted from 1 and compared only for refused texts. It names the offending character, as 4
    // for the second point of 1.2.3, or the place just past the end when the text breaks off, as 3
    // for 1e.
    std::size_t fehlerPosition;
};

TEST(LiesZahl, Tabelle) {
    // Unlike a term, a plain number may carry an exponent: 1e3 is 1000 here, while ParseTerm reads
    // the E of 2E5 as Euler's number. Overflow is refused at position 1, but underflow as in
    // 1e-400 is accepted as 0.
    const Zahlfall faelle[] = {
        {"5.", true, 5, 0},
        {".5", true, 0.5, 0},
        {".", true, 0, 0},
        {"", false, 0, 1},
        {"  12", true, 12, 0},
        {"-3", true, -3, 0},
        {"+3", true, 3, 0},
        {"1e3", true, 1000, 0},
        {"2.5E-2", true, 0.025, 0},
        {"1e", false, 0, 3},
        {"1e+", false, 0, 4},
        {"1.2.3", false, 0, 4},
        {"12a", false, 0, 3},
        {"a", false, 0, 1},
        {"2*x", false, 0, 2},
        {"1e400", false, 0, 1},
        {"1e-400", true, 0, 0},
        {"0.1", true, 0.1, 0},
        {"123456789012345678901234567890", true, 123456789012345678901234567890.0, 0},
    };
    for (const Zahlfall& f : faelle) {
        SCOPED_TRACE(f.text);
        const Zahlgelesen z = LiesZahl(f.text);
        EXPECT_EQ(z.ok, f.ok);
        // Checked for refused texts too, so a failure must leave wert at 0.
        EXPECT_EQ(z.wert, f.wert);
        if (!f.ok) {
            EXPECT_EQ(z.fehlerPosition, f.fehlerPosition);
        }
    }
}

TEST(Konstante, LesenDesZahlfelds) {
    EXPECT_DOUBLE_EQ(Konstante("2*pi"), 2 * std::numbers::pi);
    EXPECT_EQ(Konstante("x+1"), 1); // x = 0
    EXPECT_EQ(Konstante("1,5"), 1.5);
    // The leading minus becomes 0-, so this is 0-(0.25*4) = -1.
    EXPECT_EQ(Konstante("-0,25*4"), -1);
    // A division by zero gives the same value as the unreadable text further down, so a caller
    // cannot tell the two apart.
    EXPECT_EQ(Konstante("1/0"), undefiniert);
    // Only 63 characters are read: the cut leaves a trailing '+'.
    std::string lang(62, '1');
    EXPECT_EQ(Konstante(lang + "+1"), undefiniert);
    // 62 ones and one more make 63 characters, so nothing is cut and all digits count.
    EXPECT_DOUBLE_EQ(Konstante(lang + "1"), 1.1111111111111111e62);
}

} // namespace
} // namespace kurvilo
