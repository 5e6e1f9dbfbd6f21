/*
 * Gives the installer tests their fixture and helpers, and the main function that runs them. main
 * creates a fresh folder under the system's temporary folder, points HOME and the XDG variables
 * into it and stores its path in the shared root string. From that root SetUp derives a numbered
 * home for each test and fills a source folder there; TearDown removes that home, and main removes
 * the root at the end. The root must be set before the tests run, because every home path starts
 * with it.
 */
#include "hilfen.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/poolfaeden.h"

namespace kurvilo::installer::test {

namespace {
std::string wurzel;
int laufende = 0;
} // namespace

const std::string& Testwurzel() {
    return wurzel;
}

void Heimtest::SetUp() {
    heim_ = wurzel + "/heim" + std::to_string(++laufende);
    std::filesystem::create_directories(heim_);
    setenv("HOME", heim_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (heim_ + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (heim_ + "/.local/share").c_str(), 1);
    quelle_ = heim_ + "/quelle";
    FuelleQuelle(quelle_);
}

// Owner rights are added back on the home folder first, since removal fails in a folder that is
// not writable. The error_code overloads keep a failed cleanup from throwing.
void Heimtest::TearDown() {
    std::error_code e;
    std::filesystem::permissions(heim_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, e);
    std::filesystem::remove_all(heim_, e);
}

void Heimtest::SchreibeProfil(const std::string& inhalt) const {
    std::filesystem::create_directories(heim_ + "/.config/kurvilo");
    SchreibeDatei(heim_ + "/.config/kurvilo/system.ini", inhalt);
}

void SchreibeDatei(const std::string& pfad, const std::string& inhalt, unsigned rechte) {
    // The temporary stream is destroyed at the end of this statement, so the content is on file
    // before the chmod. Setting the rights afterwards makes them independent of the umask.
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << inhalt;
    ::chmod(pfad.c_str(), rechte);
}

std::string LiesDatei(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), {});
}

// Works in a mount namespace of the process's own, made private so that no mount spreads outside.
// The folder is bound onto itself and then remounted, because the first bind call ignores a
// read-only flag. The chain stops with false at the first failing step, such as unshare without
// the privilege.
bool NurLesbar(const std::string& ordner) {
    return ::unshare(CLONE_NEWNS) == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(ordner.c_str(), ordner.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, ordner.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

void Beschreibbar(const std::string& ordner) {
    ::umount2(ordner.c_str(), 0);
}

std::map<std::string, std::string> Bestand(const std::string& wurzel) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> bestand;
    // Links are asked for first, because is_directory and is_fifo follow them. A FIFO must not
    // reach LiesDatei, where opening it would wait for a writer.
    for (const auto& e : fs::recursive_directory_iterator(wurzel))
        bestand[e.path().string()] = e.is_symlink()     ? "-> " + fs::read_symlink(e).string()
                                     : e.is_directory() ? "<verzeichnis>"
                                     : e.is_fifo()      ? "<fifo>"
                                                        : LiesDatei(e.path());
    return bestand;
}

bool Existiert(const std::string& pfad) {
    // lstat does not follow links, so a link to nothing still counts as existing.
    struct stat st {};
    return ::lstat(pfad.c_str(), &st) == 0;
}

std::string Muster(std::size_t laenge, char saat) {
    std::string text(laenge, '\0');
    for (std::size_t i = 0; i < laenge; ++i)
        text[i] = char(saat + i * 7 % 251);
    return text;
}

void FuelleQuelle(const std::string& verzeichnis) {
    std::filesystem::create_directories(verzeichnis);
    const Dateiliste liste = Programmdateien();
    for (std::size_t i = 0; i < liste.size(); ++i)
        SchreibeDatei(verzeichnis + "/" + liste[i], Muster(Testgroessen[i], char('a' + i)),
                      i == 0 || i == 2 ? 0755 : 0644);
}

std::vector<Rechteck> Rechtecke(const Aufzeichnung& aufzeichnung) {
    std::vector<Rechteck> r;
    for (const Rechtecksatz& s : aufzeichnung.Rechtecke())
        r.push_back({s.l, s.t, s.r, s.b, s.pinsel == SchwarzerPinsel});
    return r;
}

void Zustellen() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace kurvilo::installer::test

int main(int argc, char** argv) {
    // Discovery runs this program too, without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string muster = std::filesystem::temp_directory_path().string() + "/kurvilo-inst-XXXXXX";
    if (!mkdtemp(muster.data())) return 2;
    kurvilo::installer::test::wurzel = muster;
    // Nothing below may reach the real home or desktop menu.
    setenv("HOME", muster.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (muster + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (muster + "/.local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (muster + "/.cache").c_str(), 1);

    // Declared before the application and so destroyed after it.
    const kurvilo::Poolfaedenende poolende;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int ergebnis = RUN_ALL_TESTS();
    std::error_code e;
    std::filesystem::remove_all(muster, e);
    return ergebnis;
}
