// The contact sheet of every shipped room: each room booted, opened, pictured, solved by its
// walkthrough and pictured again, then the sheets composed and written. Reported per room, since
// the level list grows.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/contact_sheet.hpp"

namespace {

void BM_ContactSheet(benchmark::State& state) {
    const auto out = std::filesystem::temp_directory_path() / "roomlock-contact-sheet-bench";
    app::ContactSheetReport report;
    for (auto _ : state) {
        report = {};
        const int status = app::MakeContactSheet({out, {}, true}, &report);
        if (status != 0) state.SkipWithError("a room was not solved");
    }
    state.counters["rooms"] = report.rooms;
    state.counters["s_per_room"] = report.rooms > 0 ? report.seconds / report.rooms : 0;
    std::filesystem::remove_all(out);
}
BENCHMARK(BM_ContactSheet)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
