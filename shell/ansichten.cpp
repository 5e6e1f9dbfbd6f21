/*
 * Puts the graph, the discussion and the table behind one interface, so that the shell can show,
 * export, copy and print a view without knowing its kind. An adapter owns its view and passes
 * calls such as SetzeA on to it. Exportarten lists what a file can be written from; the caller
 * then asks Bild or Text for one source, and a source that the view does not have yields nullopt
 * or an empty string. Seiten lays out the same content for paper. AlsAnsicht takes over a finished
 * view and wraps it in the matching adapter.
 */
#include "ansicht.h"

#include "discussion/diskussionsansicht.h"
#include "platform/schrift.h"
#include "platform/text.h"
#include "plot/graphansicht.h"
#include "table/tabellenansicht.h"
#include "term/infix.h"
#include "term/zeichensatz.h"

#include <cmath>

namespace kurvilo {
namespace {

std::vector<Exportart> Bildarten(const QString& was, Quelle quelle) {
    return {{was + QStringLiteral(" als SVG-Bild (*.svg)"), quelle, Form::Svg},
            {was + QStringLiteral(" als PNG-Bild (*.png)"), quelle, Form::Png},
            {was + QStringLiteral(" als PDF-Dokument (*.pdf)"), quelle, Form::Pdf}};
}

class Graphsicht final : public Ansicht {
public:
    explicit Graphsicht(std::unique_ptr<Graphansicht> g) : g_(std::move(g)) {}

    Modus Art() const override { return Modus::Graph; }
    QWidget& Fenster() const override { return *g_; }
    void SetzeA(double a) override { g_->SetzeA(a); }
    // The arrow keys go on tracing in the graph, not through the a box.
    void Fokus() override { g_->setFocus(); }
    void SetzeDarstellung(const Darstellung& d) override { g_->SetzeDarstellung(d); }

    std::vector<Exportart> Exportarten() const override {
        return Bildarten(QStringLiteral("Graph"), Quelle::Graph);
    }
    std::optional<Aufzeichnung> Bild(Quelle q, Groesse& pixel) override {
        // Returning here leaves pixel as the caller set it, so its value counts only together with
        // a picture.
        if (q != Quelle::Graph) return std::nullopt;
        // The view's own size: the extent that the picture is drawn over.
        pixel = {g_->width(), g_->height()};
        return g_->Bild();
    }

    std::vector<Druckseite> Seiten(Groesse flaeche, double mmJeEinheit, int dpi) override {
        const std::string kopf = Graphkopf(g_->Rechnung().Funktion());
        // A scale of zero or less means that none is set: the picture is taken at the view's own
        // size and handed to the page layout. With a scale, the picture is made anew for the size
        // that Druckgroesse works out.
        if (mmJeEinheit <= 0)
            return GraphSeiten(g_->Bild(), flaeche, true, kopf, Schrift::System());
        if (const std::optional<Groesse> groesse = Druckgroesse(mmJeEinheit, dpi))
            return GraphSeiten(g_->Bild(*groesse), flaeche, false, kopf, Schrift::System());
        // A scale that gives no size prints no pages; it does not fall back to the unscaled print.
        return {};
    }
    bool MitMassstab() const override { return true; }
    std::optional<Groesse> Druckgroesse(double mmJeEinheit, int dpi) const override {
        return Massstabsgroesse(g_->Rechnung().Koord(), mmJeEinheit, dpi);
    }

private:
    std::unique_ptr<Graphansicht> g_;
};

class Diskussionssicht final : public Ansicht {
public:
    explicit Diskussionssicht(std::unique_ptr<Diskussionsansicht> d) : d_(std::move(d)) {}

    Modus Art() const override { return Modus::Diskussion; }
    QWidget& Fenster() const override { return *d_; }
    void SetzeA(double a) override { d_->SetzeA(a); }
    std::string_view BeiNeuemA() const override { return "Diskutiere Funktion"; }
    // The report takes the keys for scrolling.
    void Fokus() override { d_->Text().setFocus(); }
    // Each part is worked anew only when its own value changed.
    void SetzeDarstellung(const Darstellung& d) override {
        d_->Text().SetzeExakt(d.exakteWerte);
        d_->Text().SetzeTangente(d.tangentenwahl);
    }

    std::vector<Exportart> Exportarten() const override {
        std::vector<Exportart> arten;
        const QString terme[] = {QStringLiteral("Term f(x)"), QStringLiteral("Term f´(x)"),
                                 QStringLiteral("Term f´´(x)")};
        const Quelle quellen[] = {Quelle::TermF, Quelle::TermF1, Quelle::TermF2};
        // The two arrays run in parallel, and i is also the index that Term() returns for the
        // source. Three terms in three picture forms give nine entries, and the report's two make
        // eleven.
        for (int i = 0; i < 3; ++i)
            for (Exportart& a : Bildarten(terme[i], quellen[i]))
                arten.push_back(a);
        arten.push_back({QStringLiteral("Bericht als Text (*.txt)"), Quelle::Bericht, Form::Text});
        arten.push_back({QStringLiteral("Bericht als CSV (*.csv)"), Quelle::Bericht, Form::Csv});
        return arten;
    }
    std::optional<Aufzeichnung> Bild(Quelle q, Groesse& pixel) override {
        const int i = Term(q);
        if (i < 0) return std::nullopt;
        std::optional<Formelbild> formel = d_->Bild(i);
        if (!formel) return std::nullopt;
        pixel = formel->ausdehnung;
        // A member of a local object is not moved by a plain return, hence the explicit std::move.
        return std::move(formel->bild);
    }
    std::string Text(Quelle q, Form form) override {
        // A term is also offered as its text, for editors and other programs.
        if (const int i = Term(q); i >= 0)
            return form == Form::Text ? Cp1252NachUtf8(InfixText(d_->Formel(i).Term()))
                                      : std::string();
        if (q != Quelle::Bericht || (form != Form::Text && form != Form::Csv)) return {};
        // Copies and exports take the finished report, exact section and tangent.
        Disktext& text = d_->Text();
        // The order matters: the report is built first, then the call waits for the exact section,
        // so that Inhalt() and Exakt() are read when both are done.
        text.BaueBerichtWennNoetig();
        text.WarteAufExakt();
        // The CSV form holds the report alone; the exact section and the tangent are appended to
        // the text form.
        if (form == Form::Csv) return Cp1252NachUtf8(BerichtAlsCsv(text.Inhalt()));
        return Cp1252NachUtf8(BerichtAlsText(text.Inhalt())) + ExaktAlsText(text.Exakt()) +
               AbschnittAlsText(text.Tangente());
    }

    std::vector<Druckseite> Seiten(Groesse flaeche, double, int) override {
        // A term without a picture leaves its slot empty instead of moving the others up, so index
        // 2 still stands for f´´.
        std::array<Formelbild, 3> formeln;
        for (int i = 0; i < 3; ++i)
            if (std::optional<Formelbild> f = d_->Bild(i))
                formeln[static_cast<std::size_t>(i)] = std::move(*f);
        // Unlike Text(), this does not wait for the exact section, because the pages are made from
        // Inhalt() alone.
        d_->Text().BaueBerichtWennNoetig();
        return DiskussionSeiten(formeln, d_->Text().Inhalt(), flaeche, Schrift::System());
    }

private:
    // 0, 1, 2 for the picture of f, f´, f´´; -1 for any other source.
    static int Term(Quelle q) {
        // Without a default label, a compiler that warns about enums can point here when a Quelle
        // is added.
        switch (q) {
        case Quelle::TermF: return 0;
        case Quelle::TermF1: return 1;
        case Quelle::TermF2: return 2;
        case Quelle::Graph:
        case Quelle::Bericht:
        case Quelle::Tabelle: break;
        }
        return -1;
    }

    std::unique_ptr<Diskussionsansicht> d_;
};

class Tabellensicht final : public Ansicht {
public:
    explicit Tabellensicht(std::unique_ptr<Tabellenansicht> t) : t_(std::move(t)) {}

    Modus Art() const override { return Modus::Tabelle; }
    QWidget& Fenster() const override { return *t_; }
    void SetzeA(double a) override { t_->SetzeA(a); }
    std::string_view BeiNeuemA() const override { return "Berechne Wertetabelle"; }

    std::vector<Exportart> Exportarten() const override {
        return {{QStringLiteral("Wertetabelle als Text (*.txt)"), Quelle::Tabelle, Form::Text},
                {QStringLiteral("Wertetabelle als CSV (*.csv)"), Quelle::Tabelle, Form::Csv}};
    }
    std::string Text(Quelle q, Form form) override {
        if (q != Quelle::Tabelle) return {};
        switch (form) {
        // Text and Zellen differ in the last argument alone. Zellen is answered here but not
        // listed in Exportarten(), so it is not offered as a file.
        case Form::Text: return Cp1252NachUtf8(TabelleAlsText(t_->Tabelle(), Clientgroesse(), true));
        case Form::Zellen: return Cp1252NachUtf8(TabelleAlsText(t_->Tabelle(), Clientgroesse(), false));
        case Form::Csv: return Cp1252NachUtf8(TabelleAlsCsv(t_->Tabelle(), Clientgroesse()));
        case Form::Svg:
        case Form::Png:
        case Form::Pdf: break;
        }
        return {};
    }

    std::vector<Druckseite> Seiten(Groesse flaeche, double, int) override {
        return TabellenSeiten(t_->Tabelle(), Clientgroesse(), flaeche, Schrift::System());
    }

private:
    // The rows shown depend on the size of the scrolled part.
    Groesse Clientgroesse() const {
        // The viewport leaves out the scroll bars and the frame. Text, CSV and print all pass this
        // size, so they agree on the rows for one window size.
        const QSize s = t_->Zeilen().viewport()->size();
        return {s.width(), s.height()};
    }

    std::unique_ptr<Tabellenansicht> t_;
};

} // namespace

// Compares the source and ignores the form. The list is built anew for the call, and for a table
// view Quelle::Tabelle gives true while Quelle::Bericht gives false.
bool Bietet(const Ansicht& ansicht, Quelle quelle) {
    for (const Exportart& a : ansicht.Exportarten())
        if (a.quelle == quelle) return true;
    return false;
}

Groesse Geraetepixel(const QWidget& fenster, Groesse pixel) {
    // A ratio below 1 counts as 1, so the picture never gets fewer pixels than the widget has
    // units. At a ratio of 1.5, a width of 333 gives 499.5, which lround takes to 500.
    const double s = std::max(fenster.devicePixelRatioF(), 1.0);
    return {static_cast<int>(std::lround(pixel.breite * s)),
            static_cast<int>(std::lround(pixel.hoehe * s))};
}

// The adapter becomes the owner of the view: when it is destroyed, the widget goes too, so a
// reference from Fenster() must not outlive it.
std::unique_ptr<Ansicht> AlsAnsicht(std::unique_ptr<Graphansicht> graph) {
    return std::make_unique<Graphsicht>(std::move(graph));
}

std::unique_ptr<Ansicht> AlsAnsicht(std::unique_ptr<Diskussionsansicht> diskussion) {
    return std::make_unique<Diskussionssicht>(std::move(diskussion));
}

std::unique_ptr<Ansicht> AlsAnsicht(std::unique_ptr<Tabellenansicht> tabelle) {
    return std::make_unique<Tabellensicht>(std::move(tabelle));
}

} // namespace kurvilo
