/*
 * Tables of terms and arguments with expected results pin down tree evaluation, the elementary
 * functions, the power rule and the decimal exponent of a double. A typed term is parsed and
 * evaluated at x and a, then once more through a copy of the tree; the function, power and
 * exponent tests call their target directly. An undefined result is a marker value that equals
 * itself, so it is matched with == and not by tolerance. Where the order of rounding matters, bits
 * are compared.
 */
#include "term/auswerten.h"
#include "term/rechenregeln.h"
#include "term/parser.h"
#include "term/zahltext.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>

namespace kurvilo {
namespace {

constexpr double U = undefiniert;

struct Wertfall {
    const char* name;
    const char* term;
    double x;
    double a;
    double erwartet; // U for undefined
};

// A tree and its copy must agree; expected values are compared within a few ulps.
void PruefeWert(const Wertfall& f) {
    SCOPED_TRACE(std::string(f.name) + ": " + f.term);
    Term t = ParseTerm(f.term);
    // ASSERT_NE leaves only this helper when the parser rejects a term, so the caller's loop goes
    // on with the next row.
    ASSERT_NE(t, nullptr);
    const double y = Auswerten(*t, f.x, f.a);
    const Term kopie = KopiereTerm(t.get());
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Auswerten(*kopie, f.x, f.a)),
              std::bit_cast<std::uint64_t>(y));
    // The tolerance is relative: an expected 0, as for sqrt(0), demands exactly 0, while 512
    // allows 5.12e-11. The marker needs its own exact branch, outside any tolerance scaled by its
    // size.
    if (f.erwartet == U)
        EXPECT_EQ(y, U);
    else
        EXPECT_NEAR(y, f.erwartet, std::fabs(f.erwartet) * 1e-13);
}

TEST(Auswerten, Termtabelle) {
    // Two limits show in the rows. Products and small whole powers go by decimal exponents:
    // 1E12*1E10 reaches 22 and is computed, 1E12*1E11 reaches 23 and is undefined. So 5000^6,
    // about 1.56e22, is undefined by (3 + 1) * 6 = 24, yet the larger 2^82 passes, its limit lying
    // on p * ln|base|. Likewise x^0 is 1 at 0, but 0^(0) follows the general rule.
    const Wertfall faelle[] = {
        {"division by zero", "1/x", 0, 0, U},
        {"ln of a negative", "ln(x)", -1, 0, U},
        {"sqrt of zero", "sqrt(x)", 0, 0, 0},
        {"root of a negative", "x^0.5", -4, 0, U},
        {"general power, odd whole exponent", "x^(3)", -2, 0, -8},
        {"general power, even whole exponent", "x^(2)", -3, 0, 9},
        {"whole power of a negative", "x^2", -2, 0, 4},
        {"zero to the zero", "0^(0)", 0, 0, U},
        // 0 to a negative power divides by zero, as 1/0 does.
        {"zero to a negative power", "0^(-1)", 0, 0, U},
        {"x^(-1) at its pole", "x^(-1)", 0, 0, U},
        {"x^(-0.5) at its pole", "x^(-0.5)", 0, 0, U},
        {"x to the whole 0 at 0", "x^0", 0, 0, 1},
        {"x to the whole 0 elsewhere", "x^0", -7, 0, 1},
        {"2^82 just below the limit", "2^82", 0, 0, 4835703278458516698824704.0},
        {"2^83 beyond the limit", "2^83", 0, 0, U},
        {"sin(x)/x at 0", "sin(x)/x", 0, 0, U},
        {"undefined operand wins over 0", "0*ln(0)", 0, 0, U},
        {"right-grouped powers", "2^3^2", 0, 0, 512},
        {"family parameter", "a x^2 + x sin(a x)", 2, 3, 12 + 2 * std::sin(6.0)},
        {"unary minus", "-x^2", 3, 0, -9},
        {"quotient", "x/(x+1)", 3, 0, 0.75},
        {"e to the x", "e^x", 1, 0, std::exp(1.0)},
        // Huge side of the exponent rules.
        {"5000^6", "5000^6", 0, 0, U},
        {"0.05^6", "0.05^6", 0, 0, 1.5625e-8},
        {"1E12*1E11", "1000000000000*100000000000", 0, 0, U},
        {"1E12*1E10", "1000000000000*10000000000", 0, 0, 1e22},
        {"1/1E-23", "1/0.00000000000000000000001", 0, 0, U},
        {"quotient far below 1E22 with huge operands", "x/x", 1e24, 0, 1},
        {"negative huge operand still counts", "x*x", -1e30, 0, U},
        // Mended: tiny results are computed, not undefined.
        {"0.005^6", "0.005^6", 0, 0, 1.5625e-14},
        {"1E-12*1E-11", "0.000000000001*0.00000000001", 0, 0, 1e-23},
        {"x^3 near 0", "x^3", 1e-7, 0, 1e-21},
        {"x^3-3x near its zero", "x^3-3x", 1e-8, 0, 1e-24 - 3e-8},
        {"x^(4) as a general power near 0", "x^(4)", 1e-7, 0, 1e-28},
        {"tiny times huge", "x*10000000000000000000", 1e-15, 0, 1e4},
        {"tiny quotient", "x/100000000000000000000", 1e-10, 0, 1e-30},
        {"2^(-83)", "2^(-83)", 0, 0, std::ldexp(1.0, -83)},
        // A number literal of 1E25 or more is itself, but poisons what uses it.
        {"literal 1E25", "10000000000000000000000000", 0, 0, 1e25},
        {"sum with 1E25", "10000000000000000000000000+1", 0, 0, U},
        {"function of 1E25", "sin(10000000000000000000000000)", 0, 0, U},
        {"sum is not limited", "x+x", 9e24, 0, 1.8e25},
        // Leading zeros make a long whole exponent; it must neither hang nor lose the guard.
        {"long whole exponent of a small base", "x^00000000000000000000000000000001000", 0.5, 0,
         std::pow(0.5, 1000)},
        {"long whole exponent of a large base", "x^000000000099", 2, 0, U},
    };
    for (const Wertfall& f : faelle)
        PruefeWert(f);
}

TEST(Auswerten, GanzePotenzNimmtDenAbgeschnittenenExponenten) {
    // x^2.0 and x^0.5-like whole exponents come from NormiereTerm; the count is R truncated.
    PruefeWert({"x^2.0", "x^2.0", 3, 0, 9});
    PruefeWert({"x^6", "x^6", 2, 0, 64});
    PruefeWert({"x^6 of 500 is within the guard", "x^6", 500, 0, 1.5625e16});
}

// The factors are multiplied up from the left, 1 * x * x * ..., bit for bit: a
// shorter product such as (x * x) * (x * x) rounds differently for some x.
TEST(Auswerten, GanzePotenzMultipliziertVonLinks) {
    // 1000 and -1234.5 reach the exponent guard at n = 6; at n = 5 they still pass with (3 + 1) *
    // 5 = 20, and 999.99 stays at (2 + 1) * 6 = 18.
    const double stellen[] = {1.1, -1.7, 3.3, 0.123456789, 7.77, -999.9, 999.99, 1000, -1234.5};
    // Guards the test itself: unless some sample rounds differently when squared twice, comparing
    // bits could not tell the two orders apart.
    bool reihenfolgeZaehlt = false;
    for (int n = 1; n <= 6; ++n) {
        const Term t = ParseTerm("x^" + std::to_string(n));
        ASSERT_NE(t, nullptr);
        for (const double x : stellen) {
            SCOPED_TRACE("x^" + std::to_string(n) + " at " + std::to_string(x));
            double soll = 1;
            for (int i = 0; i < n; ++i)
                soll *= x;
            // Four is the first exponent where squaring groups the factors differently; up to
            // three the products are the same.
            if (n == 4 && soll != (x * x) * (x * x)) reihenfolgeZaehlt = true;
            if (std::fabs(x) >= 1000 && n == 6) soll = U; // (3 + 1) * 6 >= 23
            EXPECT_EQ(std::bit_cast<std::uint64_t>(Auswerten(*t, x, 0)),
                      std::bit_cast<std::uint64_t>(soll));
        }
    }
    EXPECT_TRUE(reihenfolgeZaehlt);
}

struct Funktionsfall {
    char code;
    double x;
    double erwartet;
};

TEST(Elementarfunktionen, RaenderDesDefinitionsbereichs) {
    const double ph = PiHalbe;
    // Whether an end belongs to the domain differs by row: arcsin takes 1, arctanh is undefined
    // there. sinh stops between 56.9 and 57, close to the limit for powers. For 4e12 arcsinh is
    // ln(8e12), because the 1 in sqrt(x^2 + 1) + x no longer counts.
    const Funktionsfall faelle[] = {
        {'A', -2, 2},
        {'A', 0, 0},
        {'B', 8, std::log(8.0) / Ln2},
        {'B', 0, U},
        {'B', -1, U},
        {'C', 1000, std::log(1000.0) / Ln10},
        {'C', 0, U},
        {'D', 1, 0},
        {'D', 0, U},
        {'D', -1e-300, U},
        {'E', 1, std::sin(1.0)},
        {'F', 1, std::cos(1.0)},
        {'G', 0, 0},
        {'G', 1, std::tan(1.0)},
        {'H', 0, U},
        {'H', 1, 1 / std::tan(1.0)},
        {'I', 1, ph},
        {'I', -1, -ph},
        {'I', 0.5, std::asin(0.5)},
        {'I', 1.0000001, U},
        {'I', -1.0000001, U},
        {'J', 2, U},
        {'J', 1, 0},
        {'J', -1, 2 * ph},
        {'K', 1, std::atan(1.0)},
        {'L', 0, ph},
        {'L', 1, ph - std::atan(1.0)},
        {'M', 57, U},
        {'M', -57, U},
        {'M', 1, std::sinh(1.0)},
        {'M', 56.9, std::sinh(56.9)},
        {'N', 57, U},
        {'N', 0, 1},
        {'N', -2, std::cosh(2.0)},
        {'O', 100, 1},
        {'O', -100, -1},
        {'O', 0, 0},
        {'O', 0.5, std::tanh(0.5)},
        {'P', -60, -1},
        {'P', 60, 1},
        {'P', 0, U},
        {'P', 1, 1 / std::tanh(1.0)},
        {'Q', -4e12, -std::log(8e12)},
        {'Q', 4e12, std::log(8e12)},
        {'Q', 3e12, std::asinh(3e12)},
        // Mended: sqrt(x^2 + 1) + x cancels to 0 below about -1E8.
        {'Q', -1e9, -std::asinh(1e9)},
        {'Q', -2, std::asinh(-2.0)},
        {'Q', 0, 0},
        {'R', 1, 0},
        {'R', 2, 1.3169578969248167},
        {'R', 0.5, U},
        {'S', 1, U},
        {'S', -1, U},
        {'S', 0.5, std::atanh(0.5)},
        {'T', 1, U},
        {'T', -1, U},
        {'T', 0, U},
        {'T', 2, std::atanh(0.5)},
        {'T', -2, -std::atanh(0.5)},
        {'U', -1, U},
        {'U', 0, 0},
        {'U', 4, 2},
        {'V', -3, -1},
        {'V', 0, 0},
        {'V', 2, 1},
    };
    for (const Funktionsfall& f : faelle) {
        // Codes must stay within 'A' to 'V'; for 'W' the lookup returns an empty optional, and
        // this dereference needs a value.
        const Funktionseintrag& fn = Eintrag(*FunktionDesBuchstabens(f.code));
        SCOPED_TRACE(std::string(fn.Name) + "(" + std::to_string(f.x) + ")");
        const double y = fn.Auswertung(f.x);
        // The relative 1e-9 leaves room for stored constants of about eleven digits, such as
        // 1.5707963268 for pi/2; the 1e-15 serves rows expecting 0.
        if (f.erwartet == U)
            EXPECT_EQ(y, U);
        else
            EXPECT_NEAR(y, f.erwartet, std::fabs(f.erwartet) * 1e-9 + 1e-15);
    }
}

// Equality is exact here: a full-precision pi/2, 1.5707963267948966, would satisfy the table above
// but fail these checks.
TEST(Elementarfunktionen, GespeicherteKonstantenWerdenBenutzt) {
    EXPECT_EQ(Eintrag(Funktionsart::Arcsin).Auswertung(1), 1.5707963268);
    EXPECT_EQ(Eintrag(Funktionsart::Arccot).Auswertung(0), 1.5707963268);
    EXPECT_EQ(Eintrag(Funktionsart::Lb).Auswertung(2), std::log(2.0) / 0.69314718056);
    EXPECT_EQ(Eintrag(Funktionsart::Lg).Auswertung(10), std::log(10.0) / 2.30258509299);
}

TEST(Auswerten, FunktionEinesUndefiniertenArguments) {
    Term t = ParseTerm("abs(1/x)");
    EXPECT_EQ(Auswerten(*t, 0, 0), U);
}

// For the base 0 only the sign of the exponent decides, without a margin: 1E-300 gives 0, -1E-300
// is undefined.
TEST(Potenz, NullAlsBasis) {
    const struct {
        double p, erwartet;
    } faelle[] = {{-1, U},     {-2, U},  {-0.5, U}, {-1E-300, U}, {0, U},
                  {1E-300, 0}, {0.5, 0}, {2.5, 0},  {3, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.p);
        EXPECT_EQ(Potenz(0, f.p), f.erwartet);
        EXPECT_EQ(Potenz(-0.0, f.p), f.erwartet);
    }
}

TEST(Potenz, Regeln) {
    // t is p * ln|base|, here 82 * 0.693147. The slack of 1e12 is only about 2e-13 of the value.
    EXPECT_NEAR(Potenz(2, 82), 4.8357032784585167e24, 1e12); // t = 56.8
    EXPECT_EQ(Potenz(2, 83), U);                             // t = 57.5
    EXPECT_EQ(Potenz(-2, 83), U);
    EXPECT_NEAR(Potenz(-2, 3), -8, 1e-13);
    EXPECT_NEAR(Potenz(-2, 4), 16, 1e-13);
    EXPECT_EQ(Potenz(-2, 0.5), U);
    EXPECT_GT(Potenz(2, -83), 0);                  // tiny, computed
    // 2^-2001 lies below the smallest double and becomes 0; as -2001 is odd, a plain negation
    // would give -0.0. Comparing with 0 accepts -0.0, hence the look at the sign bit.
    EXPECT_FALSE(std::signbit(Potenz(-2, -2001))); // a zero result is not negated
    EXPECT_EQ(Potenz(-2, -2001), 0);
}

// Cuts the exponent off the scientific text. From index 14 on there must be just its sign and
// digits, in the form AlsText builds, so this offset depends on the layout of WissForm.
std::string Zehnerexponent(double v) {
    return WissForm(v, 17).substr(14);
}

std::string AlsText(int e) {
    std::string s = e < 0 ? "-" : "+";
    if (std::abs(e) < 10) s += '0';
    return s + std::to_string(std::abs(e));
}

// The exponent is that of the mantissa rounded to ten decimals: 999999.99999999 rounds up to 1e6
// and counts as 6, while 9.9999999999 has just ten decimals and stays at 0.
TEST(DezimalExponent, Beispiele) {
    EXPECT_EQ(DezimalExponent(1234.5), 3);
    EXPECT_EQ(DezimalExponent(0.05), -2);
    EXPECT_EQ(DezimalExponent(999999.99999999), 6);
    EXPECT_EQ(DezimalExponent(-2.5e-7), -7);
    EXPECT_EQ(DezimalExponent(0), 0);
    EXPECT_EQ(DezimalExponent(9.9999999999), 0);
    EXPECT_EQ(DezimalExponent(std::numeric_limits<double>::denorm_min()), -324);
    EXPECT_EQ(DezimalExponent(std::numeric_limits<double>::max()), 308);
}

// The numeric exponent must be the one of the scientific text, right at every
// rounding boundary (9.99999999995 * 10^k and its neighbours) too.
TEST(DezimalExponent, StimmtMitDemZahltextUeberein) {
    for (int k = -320; k <= 307; ++k) {
        const std::string text = "9.99999999995e" + std::to_string(k);
        double c = 0;
        // Parsing yields the double nearest to the boundary; multiplying by pow(10, k) would add a
        // rounding error and could miss it.
        std::from_chars(text.data(), text.data() + text.size(), c);
        // Six steps down make the twelve values below cover six doubles under the boundary, itself
        // and five above.
        for (int schritt = 0; schritt < 6; ++schritt)
            c = std::nextafter(c, 0.0);
        for (int i = 0; i < 12; ++i, c = std::nextafter(c, 1e308)) {
            SCOPED_TRACE(c);
            EXPECT_EQ(AlsText(DezimalExponent(c)), Zehnerexponent(c));
            EXPECT_EQ(AlsText(DezimalExponent(-c)), Zehnerexponent(-c));
        }
    }
    std::mt19937_64 zufall(42);
    std::uniform_real_distribution<double> mantisse(1, 10);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int i = 0; i < 20000; ++i) {
        const double v = mantisse(zufall) * std::pow(10.0, exponent(zufall));
        ASSERT_EQ(AlsText(DezimalExponent(v)), Zehnerexponent(v)) << v;
    }
}

} // namespace
} // namespace kurvilo
