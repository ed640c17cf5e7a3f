// The level number on the inventory bar: each time the label is enabled it shows "LevelID" in the
// current language with the level of the room now loaded ("Level 007", "Stufe 007"). It does not
// follow language changes while shown; it is refreshed the next time it is enabled. With no room
// loaded the text is left as it is.
//
// Sits beside a Text on the same object (fetched on creation).
#pragma once

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class Text;
}

namespace Game::UI {

class UILevelIdLabel : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr const char* TRANSLATION_KEY = "LevelID";

    void Awake() override;
    void OnEnable() override;

private:
    engine::Weak<engine::Text> _textComponent;
};

}  // namespace Game::UI
