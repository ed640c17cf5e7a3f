// Room 4's texts in the four languages (en, ru, de, fr): its tutorial messages.
#include "game/localisation/room_texts.hpp"

namespace Game::Levels::Level004 {

namespace {

const bool TEXTS = AddRoomTexts({
    {"TutorialLevel004Message01",
     "Slide the plank to the right.",
     "Сдвиньте доску вправо.",
     "Schieben Sie das Brett nach rechts.",
     "Faites glisser la planche vers la droite."},
});

}  // namespace

}  // namespace Game::Levels::Level004
