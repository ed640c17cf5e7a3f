/*
 * Converts frame time into spring charge and gate height: winding adds charge, release starts a
 * run if there is any, and each step spends charge, lifts the gate while in mesh and settles how
 * the run ends.
 */
#include "game/puzzles/wind_up_gate.hpp"

#include <algorithm>
#include <cmath>

namespace Game::Puzzles {

namespace {
float Finite(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f; }
}  // namespace

void WindUpGateModel::Wind(float seconds) {
    _charge = std::clamp(_charge + WIND_PER_SECOND * Finite(seconds), 0.0f, 1.0f);
}

void WindUpGateModel::ReleaseHandle() { _running = _charge > 0; }

WindUpGateModel::StepResult WindUpGateModel::Step(float seconds, bool gearAtTop) {
    StepResult result;
    if (!_running) return result;
    // The spring runs down evenly: charge x 8 seconds from where it is.
    const float left = _charge * SECONDS_PER_CHARGE;
    // Capped at the time left, so the last frame cannot lift for free: charge 0.01 leaves 0.08 s,
    // and a 0.1 s frame turns the gear 2.4 degrees, not 3.
    const float dt = std::min(Finite(seconds), left);
    _charge = std::max(0.0f, (left - dt) / SECONDS_PER_CHARGE);
    if (!_open) {
        result.gearDegrees = GEAR_DEGREES_PER_SECOND * dt;
        if (gearAtTop) {
            result.gateGearDegrees = -GEAR_DEGREES_PER_SECOND * dt;
            _gate += GATE_SPEED * dt;
            if (_gate >= GATE_OPEN_HEIGHT) {
                _open = true;
                result.opened = true;
            }
        }
    }
    if (_charge <= 0) {
        _running = false;
        result.ranDown = true;
        if (!_open && _gate != 0) {
            _gate = 0;
            result.dropped = true;
        }
    }
    return result;
}

}  // namespace Game::Puzzles
