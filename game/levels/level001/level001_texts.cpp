// Room 1's texts in the four languages (en, ru, de, fr): its tutorial messages.
#include "game/localisation/room_texts.hpp"

namespace Game::Levels::Level001 {

namespace {

const bool TEXTS = AddRoomTexts({
    {"TutorialLevel001Message01",
     "Tap the ring beside the door.",
     "Нажмите на кольцо рядом с дверью.",
     "Tippen Sie auf den Ring neben der Tür.",
     "Touchez l'anneau à côté de la porte."},
    {"TutorialLevel001Message02",
     "The door is open! Tap it to go to the next room.",
     "Дверь открыта! Нажмите на неё, чтобы перейти в следующую комнату.",
     "Die Tür ist offen! Tippen Sie darauf, um in den nächsten Raum zu gelangen.",
     "La porte est ouverte ! Touchez-la pour passer à la pièce suivante."},
});

}  // namespace

}  // namespace Game::Levels::Level001
