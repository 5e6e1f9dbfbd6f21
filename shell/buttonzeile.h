// The button bar along the top of the main window: six push buttons, the box
// of family-parameter values and, while the graph is open, three tool buttons.
#pragma once

#include "platform/bitmap.h"
#include "platform/dienste.h"

#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <string_view>

class QComboBox;

namespace kurvilo {

class Buttonzeile;

enum class Knopfart { Druck, Werkzeug };

// One bitmap button, 39 x 39 pixels: the upper left part of its 40 x 40
// up or down picture.
class Knopf final : public QWidget {
public:
    Knopf(Buttonzeile& zeile, int nummer, Knopfart art, std::string_view bildname, int x,
          std::string_view hinweis);

    int Nummer() const { return nummer_; }
    bool Gedrueckt() const { return gedrueckt_; }
    // Shows the hint when pressed; releasing a push button shows the title.
    void SetzeGedrueckt(bool gedrueckt);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    Buttonzeile& zeile_;
    int nummer_;
    Knopfart art_;
    std::string hinweis_;
    bool gedrueckt_ = false;
    bool verfolgt_ = false; // a push button held with the left mouse button
    Bitmap oben_, unten_;
    Bitmap obenGross_, untenGross_; // twice the size, for finer screens
};

inline constexpr int ABox = 106;

class Buttonzeile final : public QWidget {
public:
    // Commands go to the main window as (number, parameter).
    using Befehlsziel = std::function<void(int nummer, int parameter)>;

    Buttonzeile(QWidget* eltern, Statusausgabe& status, Befehlsziel ziel);

    void PlotwerkzeugeEin();
    void PlotwerkzeugeAus();
    int Werkzeug() const { return werkzeug_; }

    // The a box.
    void LeereAListe();
    void FuegeAHinzu(std::string_view text); // code page 1252
    void AktiviereAListe(bool aktiv);
    void WaehleA(int index);
    // The selected entry's text, empty when nothing is selected.
    std::string GewaehltesA() const;
    QComboBox& AListe() const { return *aListe_; }

    // The button with the number, or none (tool buttons exist only with the graph).
    Knopf* KnopfMit(int nummer) const;

    // A click on a button, as a button reports it.
    void KnopfBefehl(int nummer);
    Statusausgabe& Status() const { return status_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    Statusausgabe& status_;
    Befehlsziel ziel_;
    std::array<Knopf*, 6> knoepfe_{};
    std::array<Knopf*, 3> werkzeuge_{}; // 107, 108, 109 or none
    QComboBox* aListe_ = nullptr;
    int werkzeug_ = 0;
};

} // namespace kurvilo
