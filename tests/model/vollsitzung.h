// A session for the model's tests, with no field at its default.
#pragma once

#include "model/sitzung.h"

namespace kurvilo {

inline Sitzung Voll() {
    Sitzung s;
    s.funktion.termtext = "a*x^2-1/3";
    s.funktion.avon = -1;
    s.funktion.abis = 3;
    s.funktion.astep = 0.5;
    SetzeG(s.funktion, "a*x+1", nullptr);
    s.a = 1.5;
    s.koordinaten = {-4.25, 6, 12.5, -0.1, 0.5, 2.5};
    s.optionen = {0, 1, 1, 13};
    s.darstellung = {true, true, true, false, true};
    s.integralgrenzen = {-4, 5.75, true};
    s.verlauf = {"a*x^2-1/3", "sin(x)", "sqrt(x)+0.1"};
    s.ansicht = Modus::Diskussion;
    s.aufgaben = {"pi/4", 0, 1, "4", "achsensymmetrisch\nf\xB4\xB4(0)=1\nSy(0|4)"};
    return s;
}

} // namespace kurvilo
