// The frame-rate label, a debugging aid (off unless the game runs with --fps).
//
// Every frame the smoothed frame time moves a tenth of the way to the frame's time, and a timer
// adds the frame's time; once the timer reaches 0.1 s it restarts at 0 and the label shows
// 1 / smoothed time, rounded (halves to even). The timer starts at 10, so the first frame writes.
#pragma once

#include <string>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/text.hpp"

namespace Game {

class FPSLogger : public engine::Component {
public:
    // The label the rate is written into (set in the template).
    engine::Weak<engine::Text> _textComponent;
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SMOOTHING = 0.1f;
    static constexpr float REFRESH_INTERVAL = 0.1f;  // seconds between label updates
    static constexpr float MAX_SHOWN_RATE = 1e6f;     // frames per second; keeps the number in range

    void Update() override;
    // One frame of `deltaTime` seconds; true when the label was written.
    bool Tick(float deltaTime);

    // What the label shows ("" until the first frame).
    const std::string& text() const { return _text; }
    float smoothedDeltaTime() const { return _deltaTime; }

private:
    void ShowText();

    std::string _text;
    float _deltaTime = 0;
    float _timer = 10;
};

}  // namespace Game
