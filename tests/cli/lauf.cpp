/*
 * Starts the built program as a child process and hands its exit code and both output streams back
 * to the tests. StarteCli sends the streams to two temporary files, waits with a deadline and
 * reads the files only after the child has ended, so the texts are complete and no pipe can fill
 * up and block. PruefeFaelle runs a table of calls through it and compares the results.
 */
#include "lauf.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kurvilo::test {
namespace {

std::string TempDatei() {
    char muster[] = "/tmp/kurvlo-cli-test-XXXXXX";
    const int fd = mkstemp(muster);
    // mkstemp has created the file, which keeps the name taken; the child opens it again by name.
    if (fd >= 0) close(fd);
    return muster;
}

std::string LiesUndLoesche(const std::string& pfad) {
    std::string text = Inhalt(pfad);
    std::remove(pfad.c_str());
    return text;
}

} // namespace

std::string Inhalt(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

Lauf StarteCli(const std::vector<std::string>& argumente, std::size_t dateigrenze) {
    const std::string ausPfad = TempDatei();
    const std::string fehlerPfad = TempDatei();
    std::vector<char*> argv;
    std::string programm = KURVLO_CLI;
    argv.push_back(programm.data());
    // execv wants pointers to writable characters. They point into these strings, so neither kopie
    // nor programm may change before the call.
    std::vector<std::string> kopie = argumente;
    for (std::string& a : kopie)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t kind = fork();
    if (kind == 0) {
        const int aus = open(ausPfad.c_str(), O_WRONLY | O_TRUNC);
        const int fehler = open(fehlerPfad.c_str(), O_WRONLY | O_TRUNC);
        dup2(aus, 1);
        dup2(fehler, 2);
        // Set in the child only, so the test program itself keeps writing without a limit.
        if (dateigrenze > 0) {
            // An ignored SIGXFSZ stays ignored across exec: the write fails with EFBIG.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit grenze{dateigrenze, dateigrenze};
            setrlimit(RLIMIT_FSIZE, &grenze);
        }
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit leaves out the exit handlers and the buffers copied
        // from the test program, which would otherwise be written twice.
        _exit(127);
    }
    Lauf lauf;
    int status = 0;
    // A call that takes most of the time ctest gives the whole test (longer in
    // the sanitizer build, where a call past the work bound took over a minute
    // on a loaded machine) has hung: named here before ctest stops the test.
    const auto frist = std::chrono::seconds(KURVILO_TESTFRIST) * 3 / 4;
    const auto ende = std::chrono::steady_clock::now() + frist;
    // With WNOHANG the result is 0 as long as the child runs.
    while (waitpid(kind, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > ende) {
            kill(kind, SIGKILL);
            // Collects the killed child; its status shows a signal, so exitCode stays -1.
            waitpid(kind, &status, 0);
            ADD_FAILURE() << "kurvlo-cli lief länger als " << frist.count() << " s";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (WIFEXITED(status)) lauf.exitCode = WEXITSTATUS(status);
    lauf.ausgabe = LiesUndLoesche(ausPfad);
    lauf.fehler = LiesUndLoesche(fehlerPfad);
    return lauf;
}

void PruefeFaelle(std::span<const CliFall> faelle) {
    for (const CliFall& f : faelle) {
        std::string aufruf = "kurvlo-cli";
        for (const std::string& a : f.argumente)
            aufruf += " '" + a + "'";
        SCOPED_TRACE(std::string(f.name) + ": " + aufruf);
        const Lauf lauf = StarteCli(f.argumente);
        EXPECT_EQ(lauf.exitCode, f.exitCode) << lauf.fehler;
        EXPECT_EQ(lauf.ausgabe, f.ausgabe);
        // An empty text would be found in any output, so it is taken as "must be empty" instead.
        if (*f.fehlerEnthaelt)
            EXPECT_NE(lauf.fehler.find(f.fehlerEnthaelt), std::string::npos) << lauf.fehler;
        else
            EXPECT_EQ(lauf.fehler, "");
    }
}

} // namespace kurvilo::test
