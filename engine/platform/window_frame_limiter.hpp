// Keeps the loop at most at a frame rate (60 by default) even where vsync is off or the display
// refreshes faster. Wait() sleeps until the next frame is due; a loop that fell behind starts over
// from now instead of rushing to catch up.
#pragma once

#include <chrono>

namespace engine {

class WindowFrameLimiter {
public:
    using Clock = std::chrono::steady_clock;

    explicit WindowFrameLimiter(int maxFps = 60) { SetMaxFps(maxFps); }
    // 0 or less: no limit.
    void SetMaxFps(int fps);
    int maxFps() const { return _fps; }

    // Sleeps until the next frame is due and returns the time it is due at.
    Clock::time_point Wait();
    // The time the next frame is due, after `now` (for tests: no sleeping).
    Clock::time_point NextDue(Clock::time_point now);

private:
    int _fps = 60;
    Clock::duration _period{};
    Clock::time_point _next{};
    bool _started = false;
};

}  // namespace engine
