// Room 42: the lid of the instrument box on the floor. Tapped, it slides to `openedPosition` in
// SLIDE_TIME s ("Table") and shows the magnifier inside; once the magnifier has arrived in the
// inventory bar the lid slides back to `closedPosition` and the lens activator hands the player the
// magnifier to drag over the walls.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/core/game_events.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/items/entity.hpp"
#include "game/items/item_events.hpp"
#include "game/levels/common/level_subscriptions.hpp"

namespace Game::Levels::Level042 {

class Level042LensActivator;

class Level042Box : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SLIDE_TIME = 0.3f;
    static constexpr const char* SLIDE_SOUND = "Table";

    engine::Vec3 openedPosition{};
    engine::Vec3 closedPosition{};
    engine::Weak<Items::Entity> magnifier;
    engine::Weak<Level042LensActivator> lensActivator;
    engine::Weak<Hints::HintAdapter> _hint;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    bool opened() const { return _opened; }
    bool closedAgain() const { return _closedAgain; }

private:
    void Slide(engine::Vec3 to);
    void OnEntityPicked(EntityPickedEvent& eventData);
    LevelSubscriptions<Level042Box> _events{this, &Level042Box::OnEntityPicked};
    bool _opened = false;
    bool _closedAgain = false;
};

}  // namespace Game::Levels::Level042
