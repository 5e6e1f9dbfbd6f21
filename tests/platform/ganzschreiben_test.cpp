// Files written whole or not at all, also when the disk fills up midway.
#include "platform/ganzschreiben.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/resource.h>

namespace kurvilo {
namespace {

std::string Lies(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

// Writes beyond `grenze` bytes fail as on a full disk (EFBIG), for as long as
// the object lives.
class VollePlatte {
public:
    explicit VollePlatte(rlim_t grenze) {
        getrlimit(RLIMIT_FSIZE, &alt_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt_;
        neu.rlim_cur = grenze;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~VollePlatte() {
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit alt_{};
    void (*signal_)(int) = nullptr;
};

TEST(SchreibeGanz, GanzOderGarNicht) {
    struct Fall {
        const char* name;
        const char* vorher;   // content at the name before, nullptr for none
        std::size_t laenge;   // bytes to write
        rlim_t grenze;        // file size limit, 0 for none
        bool ok;
    };
    const Fall faelle[] = {
        {"neue Datei", nullptr, 100000, 0, true},
        {"ersetzt", "altes Bild", 100000, 0, true},
        {"leer", "altes Bild", 0, 0, true},
        {"Platte voll, neue Datei", nullptr, 100000, 65536, false},
        {"Platte voll, altes Bild bleibt", "altes Bild", 100000, 65536, false},
        // Cut inside the write buffer: the short write must not go unseen.
        {"Platte voll nach einem Kilobyte", "altes Bild", 3000, 1024, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir ordner;
        ASSERT_TRUE(ordner.isValid());
        const std::string pfad = ordner.filePath(QStringLiteral("bild.svg")).toStdString();
        if (f.vorher) std::ofstream(pfad, std::ios::binary) << f.vorher;
        std::string inhalt(f.laenge, '\0');
        for (std::size_t i = 0; i < inhalt.size(); ++i)
            inhalt[i] = char('a' + i % 23);
        std::string fehler;
        bool ok = false;
        {
            std::optional<VollePlatte> voll;
            if (f.grenze) voll.emplace(f.grenze);
            ok = SchreibeGanz(pfad, inhalt, &fehler);
        }
        EXPECT_EQ(ok, f.ok);
        EXPECT_EQ(fehler.empty(), f.ok) << fehler;
        if (f.ok)
            EXPECT_EQ(Lies(pfad), inhalt);
        else if (f.vorher)
            EXPECT_EQ(Lies(pfad), f.vorher);
        else
            EXPECT_FALSE(std::filesystem::exists(pfad));
        // No temporary file is left beside it.
        const auto namen = QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(namen.size(), f.ok || f.vorher ? 1 : 0) << namen.join(u' ').toStdString();
    }
}

TEST(SchreibeGanz, OhneVerzeichnis) {
    QTemporaryDir ordner;
    const std::string pfad = ordner.filePath(QStringLiteral("fehlt/bild.png")).toStdString();
    EXPECT_FALSE(SchreibeGanz(pfad, "x"));
    EXPECT_FALSE(std::filesystem::exists(pfad));
}

} // namespace
} // namespace kurvilo
