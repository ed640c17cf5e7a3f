/*
 * Links the row of buttons to the symbols model. Start builds the model from the buttons, draws
 * the starting symbols and shows them. After that a tap changes the model first, and the button
 * then shows the model's new index. Model slot i belongs to buttons[i], so the list must keep its
 * order after Start.
 */
#include "game/levels/level016/level016_controller.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level016/level016_button.hpp"

namespace Game::Levels::Level016 {

ROOMLOCK_REGISTER_COMPONENT(Level016Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("buttons", &Level016Controller::buttons);
    t.Field("_hint", &Level016Controller::_hint);
});

void Level016Controller::Start() {
    CacheBehaviour::Start();
    std::vector<int> counts;
    std::vector<int> required;
    for (const auto& weak : buttons) {
        Level016Button* button = weak.Get();
        // A missing button still takes a slot, which keeps the later indices in line. With one
        // symbol and 0 required, that slot already matches and cannot hold the door shut.
        counts.push_back(button ? static_cast<int>(button->values.size()) : 1);
        required.push_back(button ? button->requiredIndex : 0);
    }
    _model = std::make_unique<Level016SymbolsModel>(counts, required);
    _model->DrawStart(world().random());
    // The draw follows the run's seed; the log says where the buttons start (symbol numbers from 1).
    std::string start = "Level016: the buttons start at";
    for (int index : _model->current()) start += " " + std::to_string(index + 1);
    engine::Log::Info(start);
    for (size_t i = 0; i < buttons.size(); ++i)
        if (Level016Button* button = buttons[i].Get()) button->ShowValue(_model->index(static_cast<int>(i)));
}

void Level016Controller::OnButtonTapped(Level016Button& button) {
    // The model does not exist until Start has run, so an earlier tap is ignored.
    if (_solved || !_model) return;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Buttons are matched by address, and one that is not in the list advances nothing.
        if (buttons[i].Get() != &button) continue;
        _model->Advance(static_cast<int>(i));
        button.ShowValue(_model->index(static_cast<int>(i)));
        button.Press();
        PlayLevelSound("Button");
        break;
    }
    if (!_model->Solved()) return;
    // Set before the buttons are switched off, so the solving steps below run once.
    _solved = true;
    for (const auto& weak : buttons) {
        Level016Button* each = weak.Get();
        if (!each) continue;
        if (engine::Collider2D* collider = each->gameObject().GetComponent<engine::Collider2D>())
            collider->SetEnabled(false);
        // Disabled as well as losing its collider, because OnPointerClick tests enabled() itself.
        each->SetEnabled(false);
    }
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
    OpenLevelDoor();
}

}  // namespace Game::Levels::Level016
