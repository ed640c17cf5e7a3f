/*
 * Renders the chosen recipes and writes their files on several threads. GenerateSounds lists
 * pointers into the book, music first, then the calling thread and a pool draw indices from one
 * shared counter until the list runs out. The first exception is kept and rethrown once the pool
 * has been joined.
 */
#include "tools/sound_synth/sound_generator.hpp"

#include "tools/sound_synth/ogg_file.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace sound_synth {

std::string ClipPath(const std::string& dir, const std::string& name) {
    return (std::filesystem::path(dir) / (name + ".wav")).string();
}

std::string StreamedClipPath(const std::string& dir, const std::string& name) {
    return (std::filesystem::path(dir) / (name + ".ogg")).string();
}

void GenerateSounds(const RecipeBook& book, const GenerateOptions& options) {
    std::vector<const SoundRecipe*> work;
    if (options.only.empty()) {
        for (const auto& s : book.sounds) work.push_back(&s);
    } else {
        for (const auto& name : options.only) {
            const SoundRecipe* s = book.Find(name);
            if (!s) throw std::runtime_error("no recipe named '" + name + "'");
            work.push_back(s);
        }
    }
    // The long music themes first, so they overlap with the many short effects.
    std::stable_sort(work.begin(), work.end(), [](const SoundRecipe* a, const SoundRecipe* b) { return a->isMusic && !b->isMusic; });

    std::error_code error;
    std::filesystem::create_directories(options.outputDir, error);
    if (error) throw std::runtime_error("cannot create " + options.outputDir + ": " + error.message());

    // hardware_concurrency may return 0, hence the floor of 1. Eight jobs for three sounds give
    // three threads.
    unsigned threads = options.jobs > 0 ? static_cast<unsigned>(options.jobs) : std::max(1u, std::thread::hardware_concurrency());
    threads = std::min<unsigned>(threads, static_cast<unsigned>(work.size()));
    std::atomic<std::size_t> next{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    auto worker = [&] {
        // The atomic increment hands each index to one thread only.
        for (std::size_t i = next++; i < work.size(); i = next++) {
            try {
                Audio audio = RenderSound(*work[i], book.sampleRate);
                WriteFileAtomically(ClipPath(options.outputDir, work[i]->name), EncodeWav(audio));
                if (work[i]->isMusic) WriteOggAtomically(StreamedClipPath(options.outputDir, work[i]->name), audio);
            } catch (...) {
                std::lock_guard lock(failureMutex);
                if (!failure) failure = std::current_exception();
                // Moves the counter to the end, so no new sound is started; those already drawn
                // still finish.
                next = work.size();
            }
        }
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread is a worker too.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    // Must come before the rethrow: destroying a joinable thread ends the program, and the workers
    // hold references to these locals.
    for (auto& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace sound_synth
