// The console table of a benchmark program, and the time of each run by name
// (its median with repetitions) for the figures printed after the table.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <unistd.h>
#include <vector>

class Laufzeiten : public benchmark::ConsoleReporter {
public:
    Laufzeiten() : ConsoleReporter(isatty(1) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& laeufe) override {
        ConsoleReporter::ReportRuns(laeufe);
        for (const Run& lauf : laeufe) {
            const bool einzeln = lauf.run_type == Run::RT_Iteration && lauf.repetitions <= 1;
            const bool median =
                lauf.run_type == Run::RT_Aggregate && lauf.aggregate_name == "median";
            if (!lauf.error_occurred && (einzeln || median))
                zeiten_[lauf.run_name.function_name] = lauf.GetAdjustedRealTime();
        }
    }

protected:
    std::map<std::string, double> zeiten_;
};
