// The puzzle searches on their hardest layouts: the room's sliding-block field (29 slides, about
// 24,000 states searched breadth-first), and a nine-ring digit board scrambled by three presses,
// solved by the guided search.
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "game/puzzles/rotating_rings.hpp"
#include "game/puzzles/search.hpp"
#include "game/puzzles/sliding_blocks.hpp"

namespace {

using namespace Game::Puzzles;

void BM_SolveSlidingField(benchmark::State& state) {
    const SlidingBlocksModel field = SlidingBlocksModel::DefaultField();
    // Built before the timed loop, so the timing covers the search and not the setup of the field.
    const auto start = field.InitialState();
    std::size_t seen = 0, length = 0;
    for (auto _ : state) {
        const auto result = Solve(field, start);
        // Overwritten on each pass, so the counters report the last search rather than a sum over
        // iterations.
        seen = result.statesSeen;
        length = result.moves.size();
        benchmark::DoNotOptimize(result.moves.data());
    }
    state.counters["states"] = static_cast<double>(seen);
    state.counters["slides"] = static_cast<double>(length);
}
BENCHMARK(BM_SolveSlidingField)->Unit(benchmark::kMillisecond);

void BM_SolveNineRings(benchmark::State& state) {
    std::vector<int> required(16);
    // Sixteen distinct targets, 10 to 25, so a digit is right in one cell only.
    std::iota(required.begin(), required.end(), 10);
    std::vector<RotatingRingsModel::Ring> rings;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Top-left cell of a 2x2 ring on a board four cells wide, listed clockwise: row 1,
            // column 2 gives c = 6 and the ring 6, 7, 11, 10. Neighbouring rings share cells.
            const int c = column + 4 * row;
            rings.push_back({{c, c + 1, c + 5, c + 4}});
        }
    const RotatingRingsModel board(required, rings);
    const auto start = board.Scramble(3, 3);
    auto estimate = [&](const RotatingRingsModel::State& s) {
        int wrong = 0;
        for (size_t cell = 0; cell < s.size(); ++cell) wrong += s[cell] != required[cell];
        // A ring holds four cells, so turning one corrects at most four; rounding up keeps the
        // estimate a lower bound: 5 wrong gives 2, 0 gives 0.
        return (wrong + 3) / 4;
    };
    std::size_t seen = 0;
    for (auto _ : state) {
        const auto result = SolveGuided(board, start, estimate);
        seen = result.statesSeen;
        benchmark::DoNotOptimize(result.moves.data());
    }
    state.counters["states"] = static_cast<double>(seen);
}
BENCHMARK(BM_SolveNineRings)->Unit(benchmark::kMillisecond);

}  // namespace
