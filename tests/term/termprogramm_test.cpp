#include "term/termprogramm.h"

#include "term/ableitung.h"
#include "term/auswerten.h"
#include "term/parser.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <memory>
#include <vector>

namespace kurvilo {
namespace {

std::shared_ptr<const Knoten> T(const char* text) {
    Term t = ParseTerm(text);
    EXPECT_TRUE(t) << text;
    return std::shared_ptr<const Knoten>(std::move(t));
}

// The compiled form must give exactly the evaluator's results, bit for bit,
// including every undefined value and the range rules of * / and whole powers.
TEST(Termprogramm, GleichAuswerten) {
    const char* terme[] = {
        "a*sin(x)/x + x^2/(a+3)",
        "sin(x)*sin(x) + cos(x)/sin(x) - tan(x)",
        "x^6*1E15",          // whole power and product beyond the range
        "(x*1E11)*(a*1E11)", // products of two exponents near 22
        "1/(x-a)",
        "x^0.5 + (-x)^(3) + 0^(x-1)",
        "ln(x) + sqrt(x) + lg(abs(x)) + arcsin(x/10) + arccosh(x)",
        "sinh(x*10) + tanh(a*x) + coth(x) + arcsinh(x*1E12)",
        "1E25*x + 2",
        "e^x - pi*a",
        "sign(x)*arccot(x)^2 + arctanh(x/20) + arccoth(x)",
        "3*4 + 2^a",                               // parts without x
        "(x*1E-8)*(x*1E-8)*1E-8 + 1E-12/(x*1E11)", // tiny products and quotients
        "x^(-1) + (x-a)^(-2) + a*x^(-0.5)",        // zero to a negative power
        // constant operands on either side, defined, zero and undefined
        "(3-x)*(x-3) + 2/x + x/2 + x/0 + 0/x + 1E25-x + x*1E25",
        "2^x + 0.5^(a*x) + (-2)^x + 0^x + 1E30^x + x^3 + (x*1E3)^2 + (a+x)^4",
        "(x*1E4)^3 + (a-x)^3 + (x*1E3)^4 + x^5 + 2^3",
        "x*3 + x/3 + 7^x + x*0 + x*1E-320 + 1^x",
        // undefined operands of steps with a constant
        "(x/0)*1E-30", "ln(x-3)*1E-320", "(x/0)/1E30", "1^(x/0)", "(x/0)^2", "(x/0)^3",
        // each kind of operation as the one that gives the value
        "sin(a*x)", "x*(x+a)", "2/(x-1)", "(x-a)/x", "x^a", "3^(x-a)", "(x-a)^3", "(x*1E6)^4",
        // the fused leaf patterns, on x and on a step's result, with large and
        // undefined operands and a constant that is no step's own
        "x^2-1", "x*x-3", "x/(x+1)", "x/(2+x)", "x^3-3x", "(x-a)^2-2 + (a*x)/(a*x+0.5)",
        "(x*1E7)^3-3E20*(x*1E7)", "(x/0)^2-1", "(x/0)/((x/0)+1)", "x^2-1E25", "x^3-x*3",
        "sin(x)^2-1 + sin(x)",
    };
    // with values about the bounds of x*3, x/3 and 7^x, where one compare
    // stands for the guards of a step with a constant
    const double xs[] = {0,    -0,   1,    -1,   0.5, 2.75, -3.14159265359, 1E-12, 1E12, 1E24,
                         -7.5, 10,   3.3333333333333332E19, 3E20, -3E20, 29.2919, 29.2920};
    const double as[] = {-2, -0.75, 0, 0.5, 1E11, -3};
    for (const char* text : terme) {
        SCOPED_TRACE(text);
        std::shared_ptr<const Knoten> f = T(text);
        ASSERT_TRUE(f);
        std::vector<std::shared_ptr<const Knoten>> baeume = {f};
        if (Term f1 = Ableiten(*f)) baeume.push_back(std::shared_ptr<const Knoten>(std::move(f1)));
        for (const auto& baum : baeume) {
            Termprogramm p(*baum);
            p.Spalten(0, 5);
            // a changes between calls and repeats, as it does between family members;
            // x comes with a column, with none, and with a column that held another x;
            // -1 stands for the call without a column.
            for (double a : as)
                for (int i = 0; i < int(std::size(xs)); ++i) {
                    const double x = xs[i];
                    const double soll = Auswerten(*baum, x, a);
                    for (int spalte : {i, Termprogramm::KeineSpalte, i % 3, -1}) {
                        const double ist =
                            spalte == -1 ? p.Auswerten(x, a) : p.Auswerten(x, a, spalte);
                        EXPECT_EQ(std::bit_cast<std::uint64_t>(ist),
                                  std::bit_cast<std::uint64_t>(soll))
                            << "x = " << x << ", a = " << a << ", Spalte " << spalte << ": " << ist
                            << " vs " << soll;
                    }
                }
        }
    }
}

TEST(Termprogramm, GleicheTeilbaeumeEinmal) {
    // sin(x) appears three times, x^2 twice; a+3 needs no x.
    const Termprogramm p(*T("sin(x)*x^2 + sin(x)/x^2 + sin(x)*(a+3)"));
    EXPECT_EQ(p.LaengeX(), 7u); // sin, ^2, *, /, +, *, +
}

} // namespace
} // namespace kurvilo
