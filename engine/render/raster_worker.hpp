// Rasterises vector sprites on worker threads, so that no frame stalls on an SVG rasteriser.
//
// Two ways in. Between Defer() and Finish() (a room prepared behind closed gates), a world sprite
// drawn at a size it has no picture for asks the workers for one and draws what it has meanwhile
// (another size, or nothing); Finish() waits for what is still queued, so the scene is complete on
// the frame its caller picks. With `deferAll` (free play in a window) every miss of a world sprite
// or an interface image goes to the workers, whatever is loading (a screen, a dialog, a location):
// the window's loop then keeps showing the last complete frame while a picture that has nothing
// to draw yet is outstanding (`waitingForBlank()`), so a screen appears once its pictures are in.
// Finished pictures join their sprites at the start of the next frame.
//
// Off unless `enabled` (windowed play): headless runs rasterise on the spot, as they always have, and
// their pictures stay the same whatever the machine's load.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/world.hpp"

namespace engine {

class RasterWorker : public System, public RasterDeferral {
public:
    explicit RasterWorker(World& world);
    ~RasterWorker() override;

    bool enabled = false;
    // Every miss goes to the workers, not only while deferring (needs `enabled`).
    bool deferAll = false;
    // A deferral nobody finishes (a load given up) ends by itself after this many frames.
    static constexpr int MAX_DEFERRED_FRAMES = 300;
    // Threads that rasterise at once (started on the first request), fewer on a small machine.
    static constexpr unsigned MAX_THREADS = 3;

    // Misses of world sprites go to the workers from now on (when enabled).
    void Defer();
    // Waits for every queued picture, gives each to its sprite and stops deferring. Safe to call
    // when not deferring.
    void Finish();
    bool deferring() const { return _deferring; }
    // What drawing code hands to Sprite::TextureForScale: this worker while misses go to it, else
    // nullptr (rasterise on the spot).
    RasterDeferral* deferral() { return enabled && (_deferring || deferAll) ? this : nullptr; }
    // Pictures asked for and not yet given to their sprites.
    size_t outstanding() const { return _outstanding; }
    // Some of them are for sprites that had no picture at all to draw meanwhile (a frame drawn
    // now would show a hole).
    bool waitingForBlank() const { return _blank > 0; }

    // RasterDeferral: main thread.
    void Request(const std::shared_ptr<const Sprite>& sprite, int width) override;

private:
    struct Job {
        std::weak_ptr<const Sprite> sprite;
        std::shared_ptr<const VectorImage> image;
        int width = 0;
        bool blank = false;
        std::shared_ptr<Texture> raster;
        std::string error;
    };

    void Run();
    void StartThreads();
    // Gives finished pictures to their sprites (main thread).
    void Install(std::vector<Job>& done);
    void InstallFinished();
    void OnFrame();

    World& _world;
    int _hook = 0;
    bool _deferring = false;
    int _deferredFrames = 0;
    size_t _outstanding = 0;
    size_t _blank = 0;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _progress;
    std::deque<Job> _queue;
    std::vector<Job> _done;
    int _busy = 0;
    bool _stop = false;
    std::vector<std::thread> _threads;
};

}  // namespace engine
