// The ordered list of a room's hints: the HintAdapters on the direct children of this object, in
// child order (children without one are skipped and take no number). Enabling it numbers them
// "Hint.{0}.{1:D3}" ({0}: the name of this object's parent, the room root as instantiated, e.g.
// "Level003(Clone)"; {1}: the position in the list) and makes it the registry of the loaded room.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Hints {

class HintsController : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr const char* HINT_KEY_FORMAT = "Hint.{0}.{1:D3}";
    static std::string HintKey(const std::string& roomName, int index);

    // The first hint whose step is not done yet; null when every step is done (or none exist).
    HintAdapter* CurrentHint() const;
    const std::vector<engine::Weak<HintAdapter>>& hints() const { return _hints; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Weak<HintAdapter>> _hints;
};

}  // namespace Game::Hints
