// Room 3's texts in the four languages (en, ru, de, fr): its tutorial messages.
#include "game/localisation/room_texts.hpp"

namespace Game::Levels::Level003 {

namespace {

// The initialiser is run for its effect, registering the texts during static initialisation. Each
// row is a key followed by its texts in the fixed order en, ru, de, fr; two swapped columns would
// still compile and show the wrong language. The four messages follow the order of play: pick up,
// select, use, pull.
const bool TEXTS = AddRoomTexts({
    {"TutorialLevel003Message01",
     "Tap the lever to pick it up.",
     "Нажмите на рычаг, чтобы подобрать его.",
     "Tippen Sie auf den Hebel, um ihn aufzuheben.",
     "Touchez le levier pour le ramasser."},
    {"TutorialLevel003Message02",
     "Tap the item in your inventory to select it.",
     "Нажмите на предмет в инвентаре, чтобы выбрать его.",
     "Tippen Sie auf den Gegenstand im Inventar, um ihn auszuwählen.",
     "Touchez l'objet dans votre inventaire pour le sélectionner."},
    {"TutorialLevel003Message03",
     "Now tap the place where you want to use it.",
     "Теперь нажмите на место, где хотите его применить.",
     "Tippen Sie jetzt auf die Stelle, an der Sie ihn verwenden möchten.",
     "Touchez maintenant l'endroit où vous voulez l'utiliser."},
    {"TutorialLevel003Message04",
     "Pull the lever down.",
     "Потяните рычаг вниз.",
     "Ziehen Sie den Hebel nach unten.",
     "Tirez le levier vers le bas."},
});

}  // namespace

}  // namespace Game::Levels::Level003
