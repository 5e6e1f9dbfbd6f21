/*
 * Draws graphs into a recording with Graphbild or into a context with Zeichnen, then checks the
 * lines and status texts this leaves. Aufbau supplies the graph and its status list, and a poll
 * passed to Oeffne can stop the drawing early.
 */
#include "hilfen.h"

namespace kurvilo::test {
namespace {

TEST(Bild, GanzesZeichnenOhneTangente) {
    Aufbau s("x^2", "2*x");
    auto& g = s.Oeffne();
    g.SetzeWerkzeug(Werkzeug::Tangente);
    g.LinksGedrueckt({220, 10, false}); // a tangent is shown while the graph is copied
    ASSERT_EQ(s.fenster.bildschirm->strecken.size(), 2u);

    const Aufzeichnung bild = Graphbild(g, Schrift::Fest());
    EXPECT_EQ(bild.MapMode(), Abbildung::Anisotrop);
    EXPECT_EQ(bild.WindowExt(), (Groesse{400, 300}));
    for (const auto& l : bild.Linien())
        EXPECT_EQ(l.op, Rasterop::Kopieren);

    Aufnahme r;
    g.Zeichnen(r.dc, {0, 0, 400, 300});
    // The recording and the direct drawing must give the same segments, although the tangent was
    // on the screen when both were made.
    EXPECT_EQ(Lies(bild).strecken, r.protokoll().strecken);
    EXPECT_EQ(s.status.letzte(), "Fertig");
}

TEST(Bild, StandardgraphEndetMitFertig) {
    Aufbau s("sin(x)");
    Aufnahme r;
    s.Oeffne().Zeichnen(r.dc, {0, 0, 400, 300});
    const std::vector<std::string> erwartet = {"Zeichne Koordinatensystem",
                                               "Zeichne Funktionsgraph", "Fertig"};
    EXPECT_EQ(s.status.texte(), erwartet);
    EXPECT_GT(r.protokoll().strecken.size(), 60u);
}

TEST(Bild, EscapeLiefertDenTeilUndAbgebrochen) {
    Aufbau s("sin(x)");
    EscapeBeiText escape(s.status, "Zeichne Funktionsgraph");
    auto& g = s.Oeffne(400, 300, &escape);
    const Aufzeichnung bild = Graphbild(g, Schrift::Fest());
    EXPECT_EQ(s.status.letzte(), "Abgebrochen!");
    // A second, undisturbed setup with the same function gives the full number of lines to compare
    // with.
    Aufbau voll("sin(x)");
    const Aufzeichnung ganz = Graphbild(voll.Oeffne(), Schrift::Fest());
    // One trace step was drawn before the poll saw Escape.
    EXPECT_EQ(bild.Linien().size() + 67, ganz.Linien().size());
}

} // namespace
} // namespace kurvilo::test
