/*
 * Spaces frames by tracking when the next one is due and sleeping until then; changing the cap
 * restarts the schedule.
 */
#include "engine/platform/window_frame_limiter.hpp"

#include <thread>

namespace engine {

void WindowFrameLimiter::SetMaxFps(int fps) {
    _fps = fps;
    _period = fps > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps))
                      : Clock::duration::zero();
    _started = false;
}

WindowFrameLimiter::Clock::time_point WindowFrameLimiter::NextDue(Clock::time_point now) {
    if (_period == Clock::duration::zero()) return now;
    if (!_started) {
        _started = true;
        _next = now + _period;
        return now;
    }
    // With a 20 ms period and _next at 40, a call at 45 returns 40 and sets 60, keeping the
    // rhythm; a call at 70 returns 70 and sets 90.
    Clock::time_point due = _next;
    // More than a frame late: start again from now.
    if (now - due > _period) due = now;
    _next = due + _period;
    return due;
}

WindowFrameLimiter::Clock::time_point WindowFrameLimiter::Wait() {
    Clock::time_point now = Clock::now();
    Clock::time_point due = NextDue(now);
    if (due > now) std::this_thread::sleep_until(due);
    return due;
}

}  // namespace engine
