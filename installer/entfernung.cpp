#include "installer/entfernung.h"

#include "installer/menue.h"
#include "installer/pfade.h"
#include "installer/profil.h"
#include "installer/protokoll.h"
#include "installer/texte.h"
#include "installer/zugriff.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>

namespace kurvilo::installer {

namespace {

std::string Summe(const std::string& text) {
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// Absolute, without empty, "." or ".." components: a record path is compared
// as it stands, never resolved.
bool Normalform(const std::string& pfad) {
    if (pfad.size() < 2 || pfad.front() != '/' || pfad.back() == '/') return false;
    for (std::size_t anfang = 1; anfang <= pfad.size();) {
        const std::size_t ende = std::min(pfad.find('/', anfang), pfad.size());
        const std::string_view teil = std::string_view(pfad).substr(anfang, ende - anfang);
        if (teil.empty() || teil == "." || teil == "..") return false;
        anfang = ende + 1;
    }
    return true;
}

std::string Elternteil(const std::string& pfad) {
    const auto schraeg = pfad.rfind('/');
    return schraeg == 0 ? std::string("/") : pfad.substr(0, schraeg);
}

std::string Name(const std::string& pfad) {
    return pfad.substr(pfad.rfind('/') + 1);
}

bool IstVorfahr(const std::string& oben, const std::string& pfad) {
    return pfad.size() > oben.size() && pfad.compare(0, oben.size(), oben) == 0 &&
           (oben == "/" || pfad[oben.size()] == '/');
}

// Where a recorded path is reached from: a folder taken as given (the target
// as typed, an XDG base, or the parent of a level made above them) and the
// rest, in which no link is followed.
struct Stelle {
    std::string wurzel, rest;
};

// What this installer writes, for one target directory: the only paths a
// record may name.
class Erlaubtes {
public:
    Erlaubtes(const std::string& ziel, const std::vector<Protokolleintrag>& eintraege,
              const std::vector<std::string>& dateien)
        : ziel_(ziel), dateien_(dateien), ablage_(Menueablage::AusUmgebung()),
          heim_(Heimverzeichnis()) {
        eintrag_ = ablage_.Eintragsdatei(Kurvilogruppe, NameOhneErweiterung(dateien.front()));
        xdgDateien_ = ablage_.Symboldateien();
        xdgDateien_.push_back(ablage_.Typdatei());
        xdgDateien_.push_back(eintrag_);
        zielnamen_.push_back(ziel);
        for (const Protokolleintrag& e : eintraege)
            if (e.art == Protokolleintrag::Art::Verzeichnis && Normalform(e.pfad) &&
                GleichesVerzeichnis(e.pfad, ziel))
                zielnamen_.push_back(e.pfad);
    }

    const Menueablage& Ablage() const { return ablage_; }
    std::string Gruppendatei() const { return ablage_.Gruppendatei(Kurvilogruppe); }
    std::string Verzeichnisdatei() const { return ablage_.Verzeichnisdatei(Kurvilogruppe); }
    const std::string& Eintrag() const { return eintrag_; }
    std::string Typordner() const { return ablage_.daten + "/mime"; }

    // The entry's place, or nothing when this installer never writes there.
    std::optional<Stelle> Von(const Protokolleintrag& e) const {
        using Art = Protokolleintrag::Art;
        switch (e.art) {
        case Art::Datei:
            if (!Normalform(e.pfad)) return std::nullopt;
            if (std::find(dateien_.begin(), dateien_.end(), Name(e.pfad)) != dateien_.end() &&
                GleichesVerzeichnis(Elternteil(e.pfad), ziel_))
                return Stelle{ziel_, Name(e.pfad)};
            if (std::find(xdgDateien_.begin(), xdgDateien_.end(), e.pfad) == xdgDateien_.end())
                return std::nullopt;
            return Xdg(e.pfad);
        case Art::Menueeintrag:
            if (e.pfad != Gruppendatei() || e.wert != eintrag_) return std::nullopt;
            return Xdg(e.pfad);
        case Art::Gruppe:
            if (e.pfad != Gruppendatei() || e.wert != Verzeichnisdatei()) return std::nullopt;
            return Xdg(e.pfad);
        case Art::Verzeichnis: return Ordner(e.pfad);
        }
        return std::nullopt;
    }

    std::optional<Stelle> Xdg(const std::string& pfad) const {
        for (const std::string& basis : {ablage_.daten, ablage_.konfiguration})
            if (IstVorfahr(basis, pfad)) return Stelle{basis, pfad.substr(basis.size() + 1)};
        return std::nullopt;
    }

private:
    // The target, the levels made above it, and the folders on the way to the
    // menu step's files; never the home or a folder above it.
    std::optional<Stelle> Ordner(const std::string& pfad) const {
        if (!Normalform(pfad) || pfad == heim_ || IstVorfahr(pfad, heim_)) return std::nullopt;
        if (std::find(zielnamen_.begin(), zielnamen_.end(), pfad) != zielnamen_.end())
            return Stelle{Elternteil(pfad), Name(pfad)};
        if (const auto xdg = Xdg(pfad);
            xdg && std::any_of(xdgDateien_.begin(), xdgDateien_.end(),
                               [&](const std::string& d) { return IstVorfahr(pfad, d); }))
            return xdg;
        std::vector<std::string> enden = zielnamen_;
        enden.insert(enden.end(), xdgDateien_.begin(), xdgDateien_.end());
        enden.push_back(Gruppendatei());
        enden.push_back(Verzeichnisdatei());
        if (std::any_of(enden.begin(), enden.end(),
                        [&](const std::string& d) { return IstVorfahr(pfad, d); }))
            return Stelle{Elternteil(pfad), Name(pfad)};
        return std::nullopt;
    }

    std::string ziel_;
    std::vector<std::string> dateien_;
    Menueablage ablage_;
    std::string heim_, eintrag_;
    std::vector<std::string> xdgDateien_, zielnamen_;
};

std::string Zeile(const Protokolleintrag& e) {
    return std::string(Artname(e.art)) + " " + e.pfad + (e.wert.empty() ? "" : " " + e.wert);
}

} // namespace

Entfernung EntferneInstallation(const std::string& verzeichnis,
                                const std::vector<std::string>& dateien,
                                const std::vector<std::string>& zwischennamen) {
    using Art = Protokolleintrag::Art;
    Entfernung bericht;
    const std::vector<Protokolleintrag> eintraege = LiesProtokoll(verzeichnis, &bericht.abgelehnt);
    const Erlaubtes erlaubt(verzeichnis, eintraege, dateien);
    std::vector<Stelle> stellen;
    for (const Protokolleintrag& e : eintraege) {
        std::optional<Stelle> s = erlaubt.Von(e);
        if (s) stellen.push_back(*s);
        else bericht.abgelehnt.push_back(Zeile(e));
    }
    // One line naming what this installer never wrote makes the whole record
    // suspect: it was changed, or it is no record of ours.
    if (!bericht.abgelehnt.empty()) return bericht;

    const auto behalte = [&](const std::string& pfad, Ort::Art art) {
        switch (art) {
        case Ort::Art::Verknuepft: bericht.behalten.push_back(pfad + " (symbolische Verknüpfung)"); break;
        case Ort::Art::Ordner:
        case Ort::Art::Anderes: bericht.behalten.push_back(pfad + " (keine gewöhnliche Datei)"); break;
        case Ort::Art::Fehlt:
        case Ort::Art::Datei: bericht.behalten.push_back(pfad); break;
        }
    };
    const auto ort = [&](const Stelle& s) { return std::make_unique<Ort>(s.wurzel, s.rest); };

    // What is still as written but could not go (a folder without write
    // permission, a read-only disk) stays recorded, so that uninstalling again
    // once that is mended finishes the job.
    std::vector<Protokolleintrag> rest;
    const auto bleibt = [&](const Protokolleintrag& e) {
        if (std::find(rest.begin(), rest.end(), e) == rest.end()) rest.push_back(e);
    };
    // The icons and the session file type serve the desktop entry, and every
    // install writes them alike: while the entry stays as another install
    // elsewhere or the user made it, they stay with it.
    const Menueablage& ablage = erlaubt.Ablage();
    std::vector<std::string> begleiter = ablage.Symboldateien();
    begleiter.push_back(ablage.Typdatei());
    bool eintragBleibt = false;
    for (std::size_t i = 0; i < eintraege.size(); ++i)
        if (eintraege[i].art == Art::Datei && eintraege[i].pfad == erlaubt.Eintrag()) {
            const auto o = ort(stellen[i]);
            eintragBleibt = o->Was() != Ort::Art::Fehlt &&
                            (o->Was() != Ort::Art::Datei || o->Pruefsumme() != eintraege[i].wert);
        }
    bool typdatei = false;
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const Protokolleintrag& e = eintraege[i];
        if (e.art != Art::Datei) continue;
        const auto o = ort(stellen[i]);
        const Ort::Art art = o->Was();
        if (art == Ort::Art::Fehlt) continue;
        // A file changed since (a newer install elsewhere, the user's own
        // edit) is no longer what was written: it stays.
        if (art != Ort::Art::Datei || o->Pruefsumme() != e.wert ||
            (eintragBleibt &&
             std::find(begleiter.begin(), begleiter.end(), e.pfad) != begleiter.end())) {
            behalte(e.pfad, art);
            continue;
        }
        if (!o->EntferneDatei()) {
            behalte(e.pfad, art);
            bleibt(e);
            continue;
        }
        bericht.entfernt.push_back(e.pfad);
        typdatei = typdatei || e.pfad == ablage.Typdatei();
    }
    const auto bleibtDatei = [&](const std::string& pfad) {
        return std::any_of(rest.begin(), rest.end(), [&](const Protokolleintrag& r) {
            return r.art == Art::Datei && r.pfad == pfad;
        });
    };
    // A menu keeps an entry whose desktop entry is still there: it is not ours
    // any more, or it could not go. An entry of a menu that is gone went with it.
    const auto menue = *erlaubt.Xdg(erlaubt.Gruppendatei());
    for (const Protokolleintrag& e : eintraege) {
        if (e.art != Art::Menueeintrag) continue;
        if (ort(*erlaubt.Xdg(e.wert))->Was() != Ort::Art::Fehlt) {
            if (bleibtDatei(e.wert)) bleibt(e);
            continue;
        }
        const Ort::Art art = ort(menue)->Was();
        if (art == Ort::Art::Fehlt) continue;
        if (art != Ort::Art::Datei) {
            behalte(e.pfad, art);
            continue;
        }
        switch (NimmAusMenue(e.pfad, e.wert)) {
        case Herausnahme::Entfernt: bericht.entfernt.push_back(e.pfad + ": " + e.wert); break;
        case Herausnahme::NichtEnthalten: break;
        case Herausnahme::Fehlgeschlagen:
            behalte(e.pfad + ": " + e.wert, art);
            bleibt(e);
            break;
        }
    }
    // The group goes once its menu includes nothing, with its directory
    // entry; each only while it is exactly what the menu step writes.
    const auto gruppe = std::find_if(eintraege.begin(), eintraege.end(),
                                     [](const Protokolleintrag& e) { return e.art == Art::Gruppe; });
    if (gruppe != eintraege.end()) {
        const auto m = ort(menue);
        bool leer = m->Was() == Ort::Art::Fehlt;
        if (m->Was() == Ort::Art::Datei &&
            m->Pruefsumme() == Summe(LeeresMenue(erlaubt.Ablage(), Kurvilogruppe))) {
            leer = m->EntferneDatei();
            if (leer) {
                bericht.entfernt.push_back(erlaubt.Gruppendatei());
            } else {
                behalte(erlaubt.Gruppendatei(), Ort::Art::Datei);
                bleibt(*gruppe);
            }
        }
        if (leer) {
            const auto v = ort(*erlaubt.Xdg(erlaubt.Verzeichnisdatei()));
            const Ort::Art art = v->Was();
            const bool unsere = art == Ort::Art::Datei &&
                                v->Pruefsumme() == Summe(Verzeichniseintrag(Kurvilogruppe));
            if (unsere && v->EntferneDatei()) {
                bericht.entfernt.push_back(erlaubt.Verzeichnisdatei());
            } else if (art != Ort::Art::Fehlt) {
                behalte(erlaubt.Verzeichnisdatei(), art);
                if (unsere) bleibt(*gruppe);
            }
        } else if (std::any_of(rest.begin(), rest.end(), [](const Protokolleintrag& r) {
                       return r.art == Art::Menueeintrag;
                   })) {
            bleibt(*gruppe);
        }
    }
    const Stelle typordner = *erlaubt.Xdg(erlaubt.Typordner());
    if (typdatei && ort(typordner)->Was() == Ort::Art::Ordner)
        AktualisiereTypdatenbank(erlaubt.Typordner());

    // Interim files of an install killed before it put its files in place.
    for (const std::string& name : zwischennamen)
        if (Ort(verzeichnis, name).EntferneName()) bericht.entfernt.push_back(verzeichnis + "/" + name);
    // The record goes with the last of what it names; the folders stay in it
    // beside what is left, each goes once empty.
    if (rest.empty()) {
        Ort(verzeichnis, std::string(Protokollname)).EntferneName();
    } else {
        for (const Protokolleintrag& e : eintraege)
            if (e.art == Art::Verzeichnis) bleibt(e);
        SchreibeProtokoll(verzeichnis, rest);
    }
    // Directories go deepest first, in the reverse order they were made, and
    // only when empty. A MIME database the installer started holds nothing but
    // what the tool generated once its packages are gone.
    for (std::size_t i = eintraege.size(); i-- > 0;) {
        const Protokolleintrag& e = eintraege[i];
        if (e.art != Art::Verzeichnis) continue;
        const auto o = ort(stellen[i]);
        const bool datenbank = e.pfad == erlaubt.Typordner() &&
                               Ort(typordner.wurzel, typordner.rest + "/packages").Was() ==
                                   Ort::Art::Fehlt;
        if (datenbank ? o->EntferneBaum() : o->EntferneOrdner()) bericht.entfernt.push_back(e.pfad);
    }
    return bericht;
}

namespace {

bool WieVerzeichnet(const Ort& ort, const std::string& verzeichnis, const std::string& name) {
    if (ort.Was() != Ort::Art::Datei) return false;
    const std::vector<std::string> summen = VerzeichneteSummen(verzeichnis, name);
    return std::find(summen.begin(), summen.end(), ort.Pruefsumme()) != summen.end();
}

} // namespace

Altdatei PruefeAltdatei(const std::string& verzeichnis, const std::string& name) {
    const Ort ort(verzeichnis, name);
    if (ort.Was() == Ort::Art::Fehlt) return Altdatei::Keine;
    return WieVerzeichnet(ort, verzeichnis, name) ? Altdatei::Verzeichnet : Altdatei::Fremd;
}

bool EntferneAltdatei(const std::string& verzeichnis, const std::string& name, int* fehlernummer) {
    Ort ort(verzeichnis, name);
    if (ort.Was() != Ort::Art::Fehlt) {
        const bool wieVerzeichnet = WieVerzeichnet(ort, verzeichnis, name);
        errno = 0;
        if (!wieVerzeichnet || !ort.EntferneDatei()) {
            if (fehlernummer) *fehlernummer = wieVerzeichnet ? errno : 0;
            return false;
        }
    }
    // A record that cannot be rewritten names a file that is gone, which
    // uninstalling passes over.
    StreicheDatei(verzeichnis, name);
    return true;
}

} // namespace kurvilo::installer
