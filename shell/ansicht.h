// One interface for the three views the main window shows, graph,
// discussion and table: what the commands of the "Datei", "Kopieren" and
// "Ansicht" menus ask of the open view, whichever it is. Each view's own
// commands (zoom, tools, area) stay with its class.
#pragma once

#include "druck.h"
#include "model/zustand.h"
#include "platform/aufzeichnung.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace kurvilo {

class Diskussionsansicht;
class Graphansicht;
class Tabellenansicht;

// What a copy or an export takes from the view.
enum class Quelle { TermF, TermF1, TermF2, Graph, Bericht, Tabelle };

// The forms a source is written in. Zellen: the table's rows alone, for the
// clipboard's tab-separated cells; not offered for export.
enum class Form { Svg, Png, Pdf, Text, Csv, Zellen };

// One entry of the export dialog's filter list.
struct Exportart {
    QString filter;
    Quelle quelle;
    Form form;
};

class Ansicht {
public:
    virtual ~Ansicht() = default;

    virtual Modus Art() const = 0;
    // The view's window, a child of the main window's client area, owned here.
    virtual QWidget& Fenster() const = 0;

    virtual void SetzeA(double a) = 0;
    // The status text while a new a is worked in; empty: none.
    virtual std::string_view BeiNeuemA() const { return {}; }
    // The keys go to the part that uses them.
    virtual void Fokus() {}
    // The "Ansicht" menu's check items or the tangent of the tangent dialog changed.
    virtual void SetzeDarstellung(const Darstellung&) {}

    // What "Exportieren..." offers, in the order of its filters; the copies
    // take the same sources.
    virtual std::vector<Exportart> Exportarten() const = 0;
    // The picture of a source, as copied and exported, and its logical size in
    // pixels; none while the view has none.
    virtual std::optional<Aufzeichnung> Bild(Quelle, Groesse&) { return std::nullopt; }
    // A source as text (UTF-8) in a text form; a term's text for Form::Text.
    // Empty when the view has none.
    virtual std::string Text(Quelle, Form) { return {}; }

    // The view's printed pages on a printable area of that size (device
    // pixels, dpi its resolution); the graph at mmJeEinheit true to scale, at 0
    // fitted to the page.
    virtual std::vector<Druckseite> Seiten(Groesse flaeche, double mmJeEinheit, int dpi) = 0;
    // True when printing asks for a scale first (the graph).
    virtual bool MitMassstab() const { return false; }
    // The size printed at that scale; none when it passes the tracing's range.
    virtual std::optional<Groesse> Druckgroesse(double /*mmJeEinheit*/, int /*dpi*/) const {
        return std::nullopt;
    }
};

// The view offers that source for a copy or an export.
bool Bietet(const Ansicht& ansicht, Quelle quelle);

// A logical size in the device pixels of the window's screen, which a PNG is
// made with.
Groesse Geraetepixel(const QWidget& fenster, Groesse pixel);

// The three views behind the interface; each takes its window over.
std::unique_ptr<Ansicht> AlsAnsicht(std::unique_ptr<Graphansicht> graph);
std::unique_ptr<Ansicht> AlsAnsicht(std::unique_ptr<Diskussionsansicht> diskussion);
std::unique_ptr<Ansicht> AlsAnsicht(std::unique_ptr<Tabellenansicht> tabelle);

} // namespace kurvilo
