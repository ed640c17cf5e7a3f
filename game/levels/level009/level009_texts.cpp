// Room 9's texts in the four languages (en, ru, de, fr): its tutorial messages, though the room shows no
// tutorial step.
#include "game/localisation/room_texts.hpp"

namespace Game::Levels::Level009 {

namespace {

const bool TEXTS = AddRoomTexts({
    {"TutorialLevel009Message01",
     "Lower the spears: tap them or drag them down.",
     "Опустите копья: нажмите на них или потяните вниз.",
     "Senken Sie die Speere: Tippen Sie sie an oder ziehen Sie sie nach unten.",
     "Abaissez les lances : touchez-les ou faites-les glisser vers le bas."},
    {"TutorialLevel009Message02",
     "Use the item from your inventory on the tree.",
     "Примените предмет из инвентаря к дереву.",
     "Verwenden Sie den Gegenstand aus dem Inventar am Baum.",
     "Utilisez l'objet de votre inventaire sur l'arbre."},
});

}  // namespace

}  // namespace Game::Levels::Level009
