// The clockwork gate: turning the handle winds a spring; let go, the spring runs down and turns the
// drive gear, and the gate rises only while the player holds the drive gear up in mesh with the
// gate's gear. A run that ends before the gate is fully up lets the gate drop back.
//
// How the components drive it: a press on the handle calls PressHandle(), each turning step of the
// handle Wind(frame time), its release ReleaseHandle(); every frame while running() the gear calls
// Step(frame time, gear held at the top) and turns its sprites by the degrees it answers. charge()
// places the spring's indicator between its empty and full positions.
#pragma once

namespace Game::Puzzles {

class WindUpGateModel {
public:
    static constexpr float WIND_PER_SECOND = 0.5f;       // charge gained per second of turning
    static constexpr float SECONDS_PER_CHARGE = 8.0f;    // a full spring runs 8 s
    static constexpr float GATE_SPEED = 1.0f;            // units per second while in mesh
    static constexpr float GATE_OPEN_HEIGHT = 4.8f;      // the gate's local y when it is up
    static constexpr float GEAR_DEGREES_PER_SECOND = 30.0f;

    struct StepResult {
        float gearDegrees = 0.0f;      // the drive gear's turn this step
        float gateGearDegrees = 0.0f;  // the gate gear's turn (negative: the other way)
        bool opened = false;           // the gate reached the top on this step
        bool ranDown = false;          // the run ended on this step
        bool dropped = false;          // ...and the gate fell back to 0
    };

    float charge() const { return _charge; }
    float gateHeight() const { return _gate; }
    bool running() const { return _running; }
    bool open() const { return _open; }

    // Pressing the handle stops a running spring where it is: the charge left stays and the gate
    // is not dropped.
    void PressHandle() { _running = false; }
    void Wind(float seconds);
    void ReleaseHandle();
    StepResult Step(float seconds, bool gearAtTop);

private:
    float _charge = 0.0f;
    float _gate = 0.0f;
    bool _running = false;
    bool _open = false;
};

}  // namespace Game::Puzzles
