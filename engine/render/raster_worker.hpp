// Rasterises vector sprites on a worker thread while a scene is prepared out of sight (a room behind
// closed gates), so that no frame stalls on an SVG rasteriser. Between Defer() and Finish(), a world
// sprite drawn at a size it has no picture for asks the worker for one and draws what it has meanwhile
// (another size, or nothing); finished pictures join their sprites at the start of the next frame.
// Finish() waits for what is still queued, so the scene is complete on the frame its caller picks.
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
    // A deferral nobody finishes (a load given up) ends by itself after this many frames.
    static constexpr int MAX_DEFERRED_FRAMES = 300;

    // Misses of world sprites go to the worker from now on (when enabled).
    void Defer();
    // Waits for every queued picture, gives each to its sprite and stops deferring. Safe to call
    // when not deferring.
    void Finish();
    bool deferring() const { return _deferring; }
    // Pictures asked for and not yet given to their sprites.
    size_t outstanding() const { return _outstanding; }

    // RasterDeferral: main thread.
    void Request(const std::shared_ptr<const Sprite>& sprite, int width) override;

private:
    struct Job {
        std::weak_ptr<const Sprite> sprite;
        std::shared_ptr<const VectorImage> image;
        int width = 0;
        std::shared_ptr<Texture> raster;
        std::string error;
    };

    void Run();
    // Gives finished pictures to their sprites (main thread).
    void Install(std::vector<Job>& done);
    void InstallFinished();
    void OnFrame();

    World& _world;
    int _hook = 0;
    bool _deferring = false;
    int _deferredFrames = 0;
    size_t _outstanding = 0;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _progress;
    std::deque<Job> _queue;
    std::vector<Job> _done;
    bool _busy = false;
    bool _stop = false;
    std::thread _worker;
};

}  // namespace engine
