// roomlock_sound_synth: makes every sound clip and music theme of the game from the recipes in
// assets/sounds/sounds.json, and measures the results.
//
//   roomlock_sound_synth --recipes FILE --out DIR [--jobs N] [--only NAME]...
//   roomlock_sound_synth --recipes FILE --check DIR
//   roomlock_sound_synth --recipes FILE --list
#include "tools/sound_synth/clip_stats.hpp"
#include "tools/sound_synth/json_reader.hpp"
#include "tools/sound_synth/recipe_book.hpp"
#include "tools/sound_synth/sound_generator.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

using namespace sound_synth;

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: roomlock_sound_synth --recipes FILE --out DIR [--jobs N] [--only NAME]...\n"
                 "       roomlock_sound_synth --recipes FILE --check DIR\n"
                 "       roomlock_sound_synth --recipes FILE --list\n");
}

// Prints one row per clip and returns the process exit code: 0 when no clip has a problem,
// otherwise 1. `bad` counts clips, so one clip with three problems adds one.
int Check(const RecipeBook& book, const std::string& dir) {
    int bad = 0;
    std::printf("%-18s %-10s %3s %8s %8s %8s %8s %8s %9s  %s\n", "name", "group", "ch", "seconds", "peak", "rms", "loudest", "centroid",
                "edges/seam", "problems");
    for (const auto& recipe : book.sounds) {
        std::vector<std::string> problems;
        ClipStats s;
        // The try sits inside the loop so that a clip that cannot be read, decoded or measured
        // becomes a row with the error text under "problems", and the remaining clips are still
        // checked.
        try {
            s = MeasureClip(DecodeWav(ReadFileBytes(ClipPath(dir, recipe.name))));
            problems = CheckClip(recipe, book.sampleRate, s);
        } catch (const std::exception& e) {
            problems.push_back(e.what());
        }
        std::string text;
        for (const auto& p : problems) text += (text.empty() ? "" : "; ") + p;
        // Music is judged by its seam, other sounds by the louder of their two ends; both share
        // one column.
        double edges = recipe.isMusic ? s.seam : std::max(s.headPeak, s.tailPeak);
        std::printf("%-18s %-10s %3d %8.3f %8.1f %8.1f %8.1f %8.0f %9.4f  %s\n", recipe.name.c_str(), recipe.group.c_str(), s.channels,
                    s.seconds, s.peakDb, s.rmsDb, s.loudestDb, s.centroidHz, edges, text.c_str());
        if (!problems.empty()) ++bad;
    }
    std::printf("%zu clips, %d with problems\n", book.sounds.size(), bad);
    return bad == 0 ? 0 : 1;
}

}  // namespace

// Exit codes: 0 for success, 1 when the work fails or Check finds problems, 2 for a bad command
// line.
int main(int argc, char** argv) {
    std::string recipes, out, check;
    bool list = false;
    GenerateOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument and moves `i` past it, so the loop does not see the value as an
        // option. The value is not inspected: "--out --list" sets the directory to "--list".
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "roomlock_sound_synth: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--recipes") recipes = value();
        else if (arg == "--out") out = value();
        else if (arg == "--check") check = value();
        else if (arg == "--only") options.only.push_back(value());
        else if (arg == "--list") list = true;
        else if (arg == "--jobs") {
            std::string v = value();
            char* end = nullptr;
            long jobs = std::strtol(v.c_str(), &end, 10);
            // strtol leaves `end` at the first character it could not use, so "8x" is refused. An
            // empty value parses as 0 and fails the lower bound; a number too big for long is
            // clamped and fails the upper one.
            if (*end != '\0' || jobs < 1 || jobs > 256) {
                std::fprintf(stderr, "roomlock_sound_synth: --jobs needs a number from 1 to 256\n");
                return 2;
            }
            options.jobs = static_cast<int>(jobs);
        } else if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else {
            std::fprintf(stderr, "roomlock_sound_synth: unknown argument %s\n", arg.c_str());
            Usage();
            return 2;
        }
    }
    if (recipes.empty() || (out.empty() && check.empty() && !list)) {
        Usage();
        return 2;
    }
    try {
        // Loaded before the mode is chosen, so a broken recipe file fails --list and --check as
        // well. If several modes are given, --list wins over --check, and --check over --out.
        RecipeBook book = LoadRecipeBook(recipes);
        if (list) {
            for (const auto& s : book.sounds) std::printf("%s\n", s.name.c_str());
            return 0;
        }
        if (!check.empty()) return Check(book, check);
        auto start = std::chrono::steady_clock::now();
        options.outputDir = out;
        GenerateSounds(book, options);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // With --only, the count is the number of names given on the command line.
        std::printf("roomlock_sound_synth: %zu clips in %s (%.2f s)\n", options.only.empty() ? book.sounds.size() : options.only.size(),
                    out.c_str(), seconds);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "roomlock_sound_synth: %s\n", e.what());
        return 1;
    }
}
