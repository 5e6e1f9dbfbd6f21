// The worst pictures kurvlo-cli graph is asked for: families of 32768 members
// on 4000 x 4000 pixels, one flat line drawn 32768 times, the largest SVG and
// the largest PNG. Each call runs as its own process; the time is its wall
// time, the counter Spitze_MB its peak resident memory. Goals: none above
// 500 MB, the flat line under 2 s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

void Aufruf(benchmark::State& state, std::vector<std::string> argumente) {
    const std::string datei = "/tmp/kurvilo_bench_schar" + argumente.back();
    argumente.back() = datei;
    std::vector<char*> argv;
    std::string programm = KURVLO_CLI;
    argv.push_back(programm.data());
    for (std::string& a : argumente)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t kind = fork();
        if (kind == 0) {
            const int leer = open("/dev/null", O_WRONLY);
            dup2(leer, 2);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            execv(argv[0], argv.data());
            _exit(127);
        }
        int status = 0;
        rusage verbrauch{};
        wait4(kind, &status, 0, &verbrauch);
        const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(dauer.count());
        state.counters["Spitze_MB"] = double(verbrauch.ru_maxrss) / 1024.0;
        state.counters["Exitcode"] = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("kurvlo-cli schlug fehl");
    }
    std::remove(datei.c_str());
}

#define FALL(name, ...)                                                                        \
    BENCHMARK_CAPTURE(Aufruf, name, std::vector<std::string>{__VA_ARGS__})                      \
        ->UseManualTime()                                                                      \
        ->Iterations(1)                                                                        \
        ->Unit(benchmark::kMillisecond)

FALL(schar_4000, "graph", "sin(x+a)", "--a-bereich", "0", "32767", "1", "--groesse", "4000",
     "4000", "--bild", ".png");
FALL(schar_4000_f_f1_f2_genau1, "graph", "sin(x+a)", "--a-bereich", "0", "32767", "1",
     "--groesse", "4000", "4000", "--optionen", "1", "1", "1", "1", "--bild", ".png");
FALL(flache_linie_32768_svg, "graph", "sign(((a+1E308)/0))", "--optionen", "1", "1", "1", "5",
     "--a-bereich", "-10^22", "10^22", "1", "--bild", ".svg");
FALL(sin_32767_svg, "graph", "sin(x)", "--groesse", "32767", "32767", "--bild", ".svg");
FALL(sin_8192x4096_png, "graph", "sin(x)", "--groesse", "8192", "4096", "--bild", ".png");
// The family of the paint benchmark's PNG steps, 33 members, as a full-HD PNG.
FALL(schar_33_1920x1080_png, "graph", "a*sin(x)/x + x^2/(a+3)", "--a-bereich", "-2", "2", "0.125",
     "--groesse", "1920", "1080", "--bild", ".png");

} // namespace

BENCHMARK_MAIN();
