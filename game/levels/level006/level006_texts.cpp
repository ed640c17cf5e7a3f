// Room 6's texts in the four languages (en, ru, de, fr): its tutorial message.
#include "game/localisation/room_texts.hpp"

namespace Game::Levels::Level006 {

namespace {

const bool TEXTS = AddRoomTexts({
    {"TutorialLevel006Message01",
     "Turn the wheel to roll the ball.",
     "Вращайте колесо, чтобы прокатить шар.",
     "Drehen Sie das Rad, um die Kugel zu rollen.",
     "Tournez la roue pour faire rouler la boule."},
});

}  // namespace

}  // namespace Game::Levels::Level006
