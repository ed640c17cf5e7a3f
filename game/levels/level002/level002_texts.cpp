// Room 2's texts in the four languages (en, ru, de, fr): its tutorial messages.
#include "game/localisation/room_texts.hpp"

namespace Game::Levels::Level002 {

namespace {

const bool TEXTS = AddRoomTexts({
    {"TutorialLevel002Message01",
     "Pull the chain all the way down.",
     "Потяните цепь до самого низа.",
     "Ziehen Sie die Kette ganz nach unten.",
     "Tirez la chaîne jusqu'en bas."},
});

}  // namespace

}  // namespace Game::Levels::Level002
