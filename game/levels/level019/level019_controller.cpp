/*
 * Gathers the shown and required symbols after each tap and, on the first match, starts a one-way
 * ending. The buttons are fixed at once, then the stone tip rises, and OnTipRaised opens the door
 * when the tween finishes. `_matched` is set before any of this, so the ending can't start twice.
 */
#include "game/levels/level019/level019_controller.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level019/level019_button.hpp"
#include "game/levels/level019/level019_multiset_model.hpp"

namespace Game::Levels::Level019 {

ROOMLOCK_REGISTER_COMPONENT(Level019Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("buttons", &Level019Controller::buttons);
    t.Field("requirements", &Level019Controller::requirements);
    t.Field("tip", &Level019Controller::tip);
    t.Field("_hint", &Level019Controller::_hint);
});

std::vector<std::string> Level019Controller::Shown() const {
    std::vector<std::string> shown;
    // A button that no longer exists adds no entry, which makes the list shorter; Matches refuses
    // lists of different lengths.
    for (const auto& weak : buttons)
        if (const Level019Button* button = weak.Get()) shown.push_back(button->shownSymbol());
    return shown;
}

std::vector<std::string> Level019Controller::Required() const {
    std::vector<std::string> required;
    // Sprite paths are used because the buttons report their symbols the same way.
    for (const auto& sprite : requirements) required.push_back(sprite.path());
    return required;
}

void Level019Controller::OnButtonChanged() {
    if (_matched || !Level019MultisetModel::Matches(Shown(), Required())) return;
    _matched = true;
    for (const auto& weak : buttons)
        if (Level019Button* button = weak.Get()) button->Fix();
    PlayLevelSound("Puzzle");
    engine::Weak<Level019Controller> self(this);
    engine::Transform* stone = tip.Get();
    // Without a stone there is no tween to wait for, so the door opens straight away.
    if (!stone) {
        OnTipRaised();
        return;
    }
    // An earlier tween on the stone would compete with the rise for its position.
    engine::tween::ManagerOf(*this).StopAll(*stone);
    engine::tween::MoveAxis(*stone, engine::tween::Axis::Y, TIP_Y, TIP_TIME, engine::tween::Space::Local)
        .WithDelay(TIP_DELAY)
        .WithEasing(engine::Easing::BackIn)
        .WhenStarted([] { PlayLevelSound("Gears"); })
        .WhenFinished([self] {
            if (Level019Controller* controller = self.Get()) controller->OnTipRaised();
        });
}

void Level019Controller::OnTipRaised() {
    OpenLevelDoor();
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
}

}  // namespace Game::Levels::Level019
