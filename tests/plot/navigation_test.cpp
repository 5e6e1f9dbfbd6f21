// The graph view's windows under zoom and pan: every window handed out passes
// the coordinate dialog's own check, refused steps change nothing, and the
// way back and forward gives the very windows that were shown.
#include "plot/ausschnitt.h"
#include "model/pruefung.h"
#include "tests/gemeinsam/hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace kurvilo {
namespace {

using test::Mitschrift;

// As a dialog's OK: the message goes to the status line.
bool Bestanden(const Fehlermeldung& meldung, Statusausgabe& status) {
    // A message means the check failed, an empty one that it passed.
    if (meldung) status.ZeigeFehler(*meldung);
    return !meldung;
}

// 1, 2 or 5 times a power of ten, as its shortest decimal text shows.
bool Lesbar(double skal) {
    // Fifteen digits hide the binary rounding of a double, so 0.1 appears as "0.1" and not with a
    // tail of stray digits.
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", skal);
    const std::string t = text;
    // The first character that is neither zero nor point is the leading digit: the 2 in "0.002". A
    // text of zeros alone has none and is not readable, nor is a negative number, whose sign is
    // found first.
    const std::size_t ziffer = t.find_first_not_of("0.");
    if (ziffer == std::string::npos || !std::strchr("125", t[ziffer])) return false;
    // After the leading digit and before an exponent only zeros and a point may follow. "20" and
    // "2e-07" pass, while "1.28" fails at its second digit.
    const std::size_t e = t.find('e');
    return t.substr(ziffer + 1, e == std::string::npos ? std::string::npos : e - ziffer - 1)
               .find_first_not_of("0.") == std::string::npos;
}

// Compares exactly, without tolerance: the windows have to be the very same numbers, not merely
// close ones.
void ErwarteGleich(const Koordinaten& a, const Koordinaten& b) {
    EXPECT_EQ(a.xlinks, b.xlinks);
    EXPECT_EQ(a.xrechts, b.xrechts);
    EXPECT_EQ(a.yoben, b.yoben);
    EXPECT_EQ(a.yunten, b.yunten);
    EXPECT_EQ(a.xskal, b.xskal);
    EXPECT_EQ(a.yskal, b.yskal);
}

// One step of either kind, so that both can stand in one table. A pan leaves fx and fy unused.
struct Schritt {
    enum Art { Zoom, Pan } art;
    double px, py, fx, fy; // Zoom: point and factors; Pan: dx, dy
};

Koordinaten Anwenden(const Koordinaten& k, const Schritt& s, int w, int h) {
    return s.art == Schritt::Zoom ? Gezoomt(k, w, h, s.px, s.py, s.fx, s.fy)
                                  : Verschoben(k, w, h, int(s.px), int(s.py));
}

TEST(Navigation, JederSchrittBestehtDiePruefungOderAendertNichts) {
    // A factor above 1 narrows the range, its reciprocal widens it, and 1 leaves that axis alone.
    const double rein = Zoomfaktor, raus = 1 / Zoomfaktor;
    const std::vector<Schritt> schritte = {
        {Schritt::Zoom, 100, 50, rein, rein},  {Schritt::Zoom, 399, 299, rein, 1},
        {Schritt::Zoom, 0, 0, 1, rein},        {Schritt::Pan, 40, -30, 0, 0},
        {Schritt::Zoom, 200, 150, raus, raus}, {Schritt::Zoom, 17, 280, raus, 1},
        {Schritt::Pan, -400, 300, 0, 0},       {Schritt::Zoom, 333, 1, 1, raus},
    };
    struct Fall {
        const char* name;
        Koordinaten k;
    } faelle[] = {
        {"Vorgaben", Koordinaten{}},
        {"Achsen umgekehrt", {5, -5, -3, 3, 1, 0.5}},
        {"40 Striche", {-10, 10, 10, -10, 0.5, 0.5}},
        {"nahe der Grenze 1000000", {999000, 999990, 1, -1, 250, 0.05}},
        {"sehr eng", {1, 1.00002, 1, 0.99998, 0.000001, 0.000001}},
        {"weit", {-900000, 900000, 800000, -800000, 100000, 100000}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Mitschrift status;
        // The starting window must pass the check itself, or the checks after a refused step below
        // would fail for the wrong reason.
        ASSERT_TRUE(Bestanden(PruefeKoordinaten(f.k), status));
        // The history gets the check as a callback that also reports to status, which is why a
        // refusal can be counted there. The callback holds status by reference, so status must
        // outlive the history.
        Zoomverlauf verlauf(
            f.k, [&](const Koordinaten& k) { return Bestanden(PruefeKoordinaten(k), status); });
        // Repeat the steps until far in and far out, where the checks refuse.
        for (int runde = 0; runde < 40; ++runde) {
            for (const Schritt& s : schritte) {
                const Koordinaten vorher = verlauf.Aktuell();
                const Koordinaten neu = Anwenden(vorher, s, 400, 300);
                const std::size_t meldungen = status.fehler.size();
                // The test's own check writes to a separate log; in status it would add a second
                // message and spoil the count below.
                Mitschrift still;
                const bool gilt = Bestanden(PruefeKoordinaten(neu), still);
                // Neu must report true just when the window is valid and differs from the present
                // one in at least one of its six values.
                EXPECT_EQ(verlauf.Neu(neu),
                          gilt && !(neu.xlinks == vorher.xlinks && neu.xrechts == vorher.xrechts &&
                                    neu.yoben == vorher.yoben && neu.yunten == vorher.yunten &&
                                    neu.xskal == vorher.xskal && neu.yskal == vorher.yskal));
                if (!gilt) {
                    ErwarteGleich(verlauf.Aktuell(), vorher);
                    // Exactly one message per refusal, so the check runs once and is not repeated
                    // elsewhere in the step.
                    EXPECT_EQ(status.fehler.size(), meldungen + 1); // the dialog's message
                }
                // Holds after each step, whether taken or refused: the current window is one the
                // dialog would accept.
                Mitschrift nochmal;
                EXPECT_TRUE(Bestanden(PruefeKoordinaten(verlauf.Aktuell()), nochmal));
            }
        }
    }
}

TEST(Navigation, ZoomHaeltDenPunktUnterDemZeiger) {
    struct Fall {
        const char* name;
        Koordinaten k;
        double px, py, f;
    } faelle[] = {
        {"hinein", Koordinaten{}, 100, 60, Zoomfaktor},
        {"hinaus", Koordinaten{}, 333, 222, 1 / Zoomfaktor},
        {"Achsen umgekehrt", {5, -5, -3, 3, 1, 0.5}, 50, 250, Zoomfaktor},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Default window, column 100: x is -5, and 1.25 shrinks the range from 20 to 16 with edges
        // -9 and 7. Column 100 is then -9 + 100 * 0.04, again -5.
        const Koordinaten n = Gezoomt(f.k, 400, 300, f.px, f.py, f.f, f.f);
        // Uses signed differences, so it also holds for reversed axes; the pixel sizes below need
        // the absolute value.
        const auto weltX = [](const Koordinaten& k, double c) {
            return k.xlinks + c * (k.xrechts - k.xlinks) / 400;
        };
        const auto weltY = [](const Koordinaten& k, double r) {
            return k.yoben + r * (k.yunten - k.yoben) / 300;
        };
        const double pixelX = std::fabs(n.xrechts - n.xlinks) / 400;
        const double pixelY = std::fabs(n.yoben - n.yunten) / 300;
        // The point may move by up to one pixel of the new window. The width may be off by two,
        // one for each edge.
        EXPECT_NEAR(weltX(n, f.px), weltX(f.k, f.px), pixelX);
        EXPECT_NEAR(weltY(n, f.py), weltY(f.k, f.py), pixelY);
        EXPECT_NEAR(std::fabs(n.xrechts - n.xlinks), std::fabs(f.k.xrechts - f.k.xlinks) / f.f,
                    2 * pixelX);
        // The ticks are readable and about as many as before.
        EXPECT_TRUE(Lesbar(n.xskal)) << n.xskal;
        const double striche = std::fabs(n.xrechts - n.xlinks) / n.xskal;
        const double vorher = std::fabs(f.k.xrechts - f.k.xlinks) / f.k.xskal;
        // Taking the larger of the ratio and its reciprocal limits too many and too few ticks
        // alike. 2.5 is the widest gap in the series 1, 2, 5, 10, between 2 and 5.
        EXPECT_LE(std::max(striche / vorher, vorher / striche), 2.5);
    }
}

// Wheel steps in and out from the dialog's window: every tick distance is 1, 2
// or 5 times a power of ten, about as many ticks as the dialog's window has,
// never more than 40 (once 0.819 after four notches in, with labels such as
// -2.457).
TEST(Navigation, RadGibtLesbareSkalen) {
    struct Fall {
        const char* name;
        Koordinaten k;
        double faktor;
        int schritte;
    } faelle[] = {
        {"hinein", Koordinaten{}, Zoomfaktor, 60},
        {"hinaus", Koordinaten{}, 1 / Zoomfaktor, 30},
        {"40 Striche, hinein", {-10, 10, 10, -10, 0.5, 0.5}, Zoomfaktor, 20},
        {"krumme Vorgabe", {-3, 7, 4, -1, 0.7, 0.3}, Zoomfaktor, 20},
        {"Achsen umgekehrt", {5, -5, -3, 3, 1, 0.5}, 1 / Zoomfaktor, 20},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Koordinaten k = f.k;
        // Tick count of the starting window, the yardstick for all later steps: 20 / 2 = 10 for
        // the default.
        const double x0 = std::fabs(f.k.xrechts - f.k.xlinks) / f.k.xskal;
        for (int i = 1; i <= f.schritte; ++i) {
            SCOPED_TRACE(i);
            // The last argument is the starting window, not the previous one. Ticks chosen from
            // the previous, already rounded distance could drift further with each notch.
            const Koordinaten n = Gezoomt(k, 400, 300, 123, 77, f.faktor, f.faktor, &f.k);
            Mitschrift still;
            if (!Bestanden(PruefeKoordinaten(n), still)) break; // as far as the dialog allows
            // Taken over only after the check, so the assertions below see accepted windows alone.
            k = n;
            EXPECT_TRUE(Lesbar(k.xskal)) << k.xskal;
            EXPECT_TRUE(Lesbar(k.yskal)) << k.yskal;
            const double x = std::fabs(k.xrechts - k.xlinks) / k.xskal;
            // The case that starts with 40 ticks is already at the limit. After one notch the
            // range is 16 and 0.2 would give 80 ticks, so 0.5 has to stay, with 32.
            EXPECT_LE(x, 40);
            EXPECT_LE(std::max(x / x0, x0 / x), 2.5) << x;
        }
    }
    // The window of the report: four notches in on the default window.
    const Koordinaten vorgabe{};
    Koordinaten k = vorgabe;
    for (int i = 0; i < 4; ++i)
        k = Gezoomt(k, 640, 341, 400, 170, Zoomfaktor, Zoomfaktor, &vorgabe);
    // Four notches leave a range of 20 / 1.25^4 = 8.192. In proportion the tick would be 0.819,
    // and 1 is the nearest readable value.
    EXPECT_EQ(k.xskal, 1);
    EXPECT_EQ(k.yskal, 1);
}

TEST(Navigation, NurEineAchse) {
    const Koordinaten k{};
    const Koordinaten nurX = Gezoomt(k, 400, 300, 300, 100, Zoomfaktor, 1);
    EXPECT_EQ(nurX.yoben, k.yoben);
    EXPECT_EQ(nurX.yunten, k.yunten);
    EXPECT_EQ(nurX.yskal, k.yskal);
    EXPECT_EQ(nurX.xlinks, -7); // x = 5 stays at column 300: 5 - 15 / 1.25, 5 + 5 / 1.25
    EXPECT_EQ(nurX.xrechts, 9);
    EXPECT_EQ(nurX.xskal, 2); // nearest to 1.6 of 1, 2, 5
    // Row 150 is y = 0, the middle, so both edges move out evenly from 10 to 12.5. The column
    // plays no part, because the factor for x is 1.
    const Koordinaten nurY = Gezoomt(k, 400, 300, 300, 150, 1, 1 / Zoomfaktor);
    EXPECT_EQ(nurY.xlinks, k.xlinks);
    EXPECT_EQ(nurY.yoben, 12.5);
    EXPECT_EQ(nurY.yunten, -12.5);
    EXPECT_EQ(nurY.yskal, 2); // nearest to 2.5
}

TEST(Navigation, VerschiebenUmPixel) {
    const Koordinaten k{};
    // 40 columns of 0.05 and 30 rows of 1/15 are 2 units each. Rows count downwards, so a negative
    // dy raises the y range.
    const Koordinaten n = Verschoben(k, 400, 300, 40, -30); // 2 right, 2 up
    EXPECT_EQ(n.xlinks, -8);
    EXPECT_EQ(n.xrechts, 12);
    EXPECT_EQ(n.yoben, 12);
    EXPECT_EQ(n.yunten, -8);
    EXPECT_EQ(n.xskal, k.xskal);
    const Koordinaten zurueck = Verschoben(n, 400, 300, -40, 30);
    // Panning back must give the old window bit for bit, without rounding left over from the two
    // shifts.
    ErwarteGleich(zurueck, k);
}

TEST(Navigation, Skalenabstand) {
    struct Fall {
        const char* name;
        double neu, alt, skal, schritt, erwartet;
    } faelle[] = {
        {"mit dem Bereich", 16, 20, 2, 0.05, 1.6},
        {"auf den Pixelschritt gerundet", 20 / 1.25 / 1.25, 20, 2, 0.04, 1.28},
        // 0.0512 is rounded to 0.05 on the step, which gives 40.96 ticks.
        {"höchstens 40 Striche", 2.048, 20, 0.5, 0.0064, 0.052},
        {"nie 0", 0.0004, 20, 0.001, 0.0004, 0.0001},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The first case keeps the ratio of tick to range: 2 * 16 / 20 = 1.6. In the last one the
        // same sum gives 2E-8, and the lower bound of 0.0001 takes over.
        const double s = Skalenabstand(f.neu, f.alt, f.skal, f.schritt);
        EXPECT_DOUBLE_EQ(s, f.erwartet);
        // The third case comes closest: 2.048 / 0.052 is about 39.4.
        EXPECT_LE(std::fabs(f.neu) / s, 40);
    }
}

TEST(Navigation, ZurueckUndVorGebenDieGezeigtenFenster) {
    Mitschrift status;
    Zoomverlauf v(Koordinaten{},
                  [&](const Koordinaten& k) { return Bestanden(PruefeKoordinaten(k), status); });
    EXPECT_FALSE(v.KannZurueck());
    EXPECT_FALSE(v.Zurueck());
    // Index 0 is the starting window and the loop adds six more, so gezeigt ends at index 6, the
    // window then shown.
    std::vector<Koordinaten> gezeigt{v.Aktuell()};
    for (int i = 0; i < 6; ++i) {
        // Pans and zooms alternate, and the zooms narrow x while widening y, so the history is
        // tried with both kinds of step.
        const Koordinaten n =
            i % 2 ? Verschoben(v.Aktuell(), 400, 300, 13 * i, -7 * i)
                  : Gezoomt(v.Aktuell(), 400, 300, 37 * i, 11 * i, Zoomfaktor, 1 / Zoomfaktor);
        ASSERT_TRUE(v.Neu(n));
        gezeigt.push_back(n);
    }
    // If this were stored, the first step back below would give window 6 again instead of 5.
    EXPECT_FALSE(v.Neu(v.Aktuell())); // the same window is no new step
    // A signed index, because the loop ends at -1, which an unsigned one could not reach.
    for (int i = int(gezeigt.size()) - 2; i >= 0; --i) {
        ASSERT_TRUE(v.Zurueck());
        ErwarteGleich(v.Aktuell(), gezeigt[i]);
    }
    EXPECT_FALSE(v.Zurueck());
    for (std::size_t i = 1; i < gezeigt.size(); ++i) {
        ASSERT_TRUE(v.Vor());
        ErwarteGleich(v.Aktuell(), gezeigt[i]);
    }
    EXPECT_FALSE(v.Vor());

    // A new window after two steps back drops the two ahead.
    v.Zurueck();
    // Now at window 4, with 5 and 6 still ahead.
    v.Zurueck();
    // Returning to the origin is a step like any other: it is added behind window 4, and one step
    // back leads there again.
    ASSERT_TRUE(v.Neu(v.Ursprung()));
    EXPECT_FALSE(v.KannVor());
    ASSERT_TRUE(v.Zurueck());
    ErwarteGleich(v.Aktuell(), gezeigt[4]);
    // Refusing an unchanged window, or a step past either end, is not an error and leaves no
    // message.
    EXPECT_TRUE(status.fehler.empty());
}

TEST(Navigation, ZuWeitHinausMeldetDieGrenze) {
    Mitschrift status;
    const Koordinaten k{-900000, 900000, 10, -10, 100000, 2};
    Zoomverlauf v(k, [&](const Koordinaten& n) { return Bestanden(PruefeKoordinaten(n), status); });
    // Zooming out about the middle widens the range from 1800000 to 2250000, so the edges would
    // lie at -1125000 and 1125000, beyond the limit.
    EXPECT_FALSE(v.Neu(Gezoomt(k, 400, 300, 200, 150, 1 / Zoomfaktor, 1)));
    ErwarteGleich(v.Aktuell(), k);
    ASSERT_EQ(status.fehler.size(), 1u);
    EXPECT_EQ(status.fehler[0], "Koordinaten müssen im Intervall ] -1000000 ; +1000000 [ liegen");
}

} // namespace
} // namespace kurvilo
