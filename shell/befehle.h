// The command numbers the menu and the button bar send to the main window.
// The tools of the graph come with command 0 and their button's number as the
// parameter; the a box with command 1.
#pragma once

namespace kurvilo {

enum class Befehlsnummer {
    Werkzeug = 0,
    NeuesA = 1,
    Funktion = 101,
    Koordinaten = 102,
    Graph = 201,
    Diskussion = 202,
    Wertetabelle = 203,
    FunktionG = 211,
    Tangente = 212,
    Steckbrief = 213,
    KopiereGraph = 301,
    KopiereF = 302,
    KopiereF1 = 303,
    KopiereF2 = 304,
    KopiereBericht = 305,
    KopiereTabelle = 306,
    Integral = 401,
    ZoomZurueck = 501,
    ZoomVor = 502,
    Ausschnitt = 503,
    FarbigeKurven = 511,
    Legende = 512,
    Asymptoten = 513,
    ExakteWerte = 514,
    Ortskurven = 515,
    Funktionsuebersicht = 901,
    Ueber = 902,
    Hilfe = 903,
    Neu = 1001,
    Oeffnen = 1002,
    Speichern = 1003,
    SpeichernUnter = 1004,
    Exportieren = 1005,
    Drucken = 1006,
    Seitenansicht = 1007,
    Beenden = 1008,
    // The four recent sessions of the "Datei" menu.
    Zuletzt1 = 1011,
    Zuletzt2 = 1012,
    Zuletzt3 = 1013,
    Zuletzt4 = 1014,
};

// How many recent sessions the menu lists, Zuletzt1 on.
inline constexpr int AnzahlZuletzt = 4;

constexpr int Nummer(Befehlsnummer b) {
    return static_cast<int>(b);
}

} // namespace kurvilo
