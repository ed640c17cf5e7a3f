// Room 19: the altar's combination. After every tap on a button it compares the symbols the
// buttons show with `requirements` as a multiset (Level019MultisetModel: any buttons, any order).
// Matched: every button is fixed (its border fades in over 1 s) and "Puzzle" plays; one second
// later the stone tip in front of the door rises to local y 8 in 2 s (back in; "Gears" as it
// starts); when it is up the door opens and the hint is solved.
#pragma once

#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level019 {

class Level019Button;

class Level019Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float TIP_Y = 8.0f;
    static constexpr float TIP_DELAY = 1.0f;
    static constexpr float TIP_TIME = 2.0f;

    std::vector<engine::Weak<Level019Button>> buttons;
    std::vector<engine::AssetRef<engine::Sprite>> requirements;
    engine::Weak<engine::Transform> tip;
    engine::Weak<Hints::HintAdapter> _hint;

    void OnButtonChanged();

    bool matched() const { return _matched; }
    // The symbols the buttons show now, and the required ones, by sprite path.
    std::vector<std::string> Shown() const;
    std::vector<std::string> Required() const;

private:
    void OnTipRaised();
    bool _matched = false;
};

}  // namespace Game::Levels::Level019
