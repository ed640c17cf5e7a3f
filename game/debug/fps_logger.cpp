#include "game/debug/fps_logger.hpp"

#include <algorithm>

#include "engine/core/math.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"

namespace Game {

ROOMLOCK_REGISTER_COMPONENT(FPSLogger, [](auto& t) { t.Field("_textComponent", &FPSLogger::_textComponent); });

void FPSLogger::Update() { Tick(world().time().deltaTime); }

bool FPSLogger::Tick(float deltaTime) {
    _deltaTime += (deltaTime - _deltaTime) * SMOOTHING;
    _timer += deltaTime;
    // A frame of no time at all has no rate to show: wait for one that has.
    if (_timer < REFRESH_INTERVAL || !(_deltaTime > 0)) return false;
    _timer = 0;
    _text = std::to_string(engine::RoundToInt(std::min(1.0f / _deltaTime, MAX_SHOWN_RATE)));
    ShowText();
    return true;
}

void FPSLogger::ShowText() {
    if (engine::Text* label = _textComponent.Get()) label->SetText(_text);
}

}  // namespace Game
