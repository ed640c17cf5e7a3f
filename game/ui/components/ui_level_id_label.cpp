/*
 * Fills the text beside it on each enable, combining the level flow's current level with a
 * translated format.
 */
#include "game/ui/components/ui_level_id_label.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/ui/text.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/localisation/string_format.hpp"
#include "game/localisation/translations.hpp"
#include "game/ui/screens/menu_level_flow.hpp"

namespace Game::UI {

void UILevelIdLabel::Awake() { _textComponent = GetComponent<engine::Text>(); }

void UILevelIdLabel::OnEnable() {
    engine::Text* text = _textComponent.Get();
    const Data::LevelData* level = MenuLevelFlow::GetCurrentLevel();
    if (!text || !level) return;
    const std::string& format = Translations::GetValue(Managers::LanguageManager::CurrentLanguage(), TRANSLATION_KEY);
    // The translation itself is the format string, so each language places the number itself:
    // "Level {0:D3}" with id 7 would give "Level 007".
    text->SetText(StringFormat::Format(format, level->id));
}

ROOMLOCK_REGISTER_COMPONENT(UILevelIdLabel);

}  // namespace Game::UI
