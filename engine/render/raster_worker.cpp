/*
 * Carries jobs from the main thread through _queue to the worker threads and back through _done,
 * with both lists, _busy and _stop guarded by _mutex. Request raises the counters _outstanding and
 * _blank and Install lowers them, so a job counts until its result is handed over. Both run on the
 * main thread, so the counters need no lock.
 */
#include "engine/render/raster_worker.hpp"

#include <algorithm>

namespace engine {

RasterWorker::RasterWorker(World& world) : _world(world) {
    _hook = world.AddPhaseHook(FramePhase::Input, 1100, [this] { OnFrame(); });
}

RasterWorker::~RasterWorker() {
    _world.RemovePhaseHook(_hook);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stop = true;
        _queue.clear();
    }
    _wake.notify_all();
    for (std::thread& t : _threads) t.join();
}

void RasterWorker::StartThreads() {
    if (!_threads.empty()) return;
    // hardware_concurrency may return 0 when the count is unknown; the floor of 2 keeps cores - 1
    // from wrapping and leaves one worker. Eight cores give min(3, 7) = 3.
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const unsigned count = std::min(MAX_THREADS, cores - 1);
    for (unsigned i = 0; i < count; ++i) _threads.emplace_back([this] { Run(); });
}

void RasterWorker::Defer() {
    if (!enabled) return;
    _deferring = true;
    _deferredFrames = 0;
    StartThreads();
}

void RasterWorker::Request(const std::shared_ptr<const Sprite>& sprite, int width) {
    if (!sprite || !sprite->vectorImage()) return;
    StartThreads();
    Job job;
    job.sprite = sprite;
    job.image = sprite->vectorImage();
    job.width = width;
    job.blank = sprite->cachedRasterCount() == 0;
    if (job.blank) ++_blank;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(std::move(job));
    }
    ++_outstanding;
    _wake.notify_one();
}

void RasterWorker::Run() {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_queue.empty(); });
        if (_stop) return;
        Job job = std::move(_queue.front());
        _queue.pop_front();
        ++_busy;
        // Rasterising runs unlocked so the main thread can queue and collect meanwhile; _busy,
        // raised under the lock just before, keeps Finish waiting for this job.
        lock.unlock();
        job.raster = job.image->Rasterize(job.width, job.error);
        job.image.reset();
        lock.lock();
        --_busy;
        _done.push_back(std::move(job));
        _progress.notify_all();
    }
}

void RasterWorker::Install(std::vector<Job>& done) {
    for (Job& job : done) {
        --_outstanding;
        if (job.blank) --_blank;
        // The job holds its sprite weakly, so the raster of a sprite gone meanwhile is dropped,
        // after the counters were lowered.
        if (std::shared_ptr<const Sprite> sprite = job.sprite.lock())
            sprite->TakeRaster(job.width, std::move(job.raster), job.error);
    }
    done.clear();
}

void RasterWorker::OnFrame() {
    if (_deferring && ++_deferredFrames > MAX_DEFERRED_FRAMES) Finish();
    InstallFinished();
}

void RasterWorker::InstallFinished() {
    if (_outstanding == 0) return;
    std::vector<Job> done;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        done.swap(_done);
    }
    Install(done);
}

void RasterWorker::Finish() {
    if (!_deferring && _outstanding == 0) return;
    _deferring = false;
    std::vector<Job> done;
    {
        std::unique_lock<std::mutex> lock(_mutex);
        _progress.wait(lock, [this] { return _queue.empty() && _busy == 0; });
        done.swap(_done);
    }
    Install(done);
}

}  // namespace engine
