// The game screen's hint button. On click:
//   1. a room that is a hidden-object search (a HOGController on the loaded room's root): with a
//      rewarded video ready the video plays and, once the reward is granted, the search points at
//      one of the objects still sought; without one, NoAds opens;
//   2. otherwise the room's current hint (HintsContext): none (or no registry, no room) opens
//      NoHints; a hint bought before shows at once, as often as asked; an unbought one plays a
//      video first and, once the reward is granted, is bought (stored and flushed) and shown;
//      without a ready video, NoAds opens.
// A video left early grants nothing and shows nothing. Dialogs open with Black, 0.8 and 0.3 s.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"

namespace Game::UI {

class UIShowHintButton : public engine::Component, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    void ShowHint();
    void OnPointerClick(const engine::PointerEventData& eventData) override;

private:
    static void OpenDialog(Dialogs::UIDialog::Type type);
};

}  // namespace Game::UI
