/*
 * Shows one level and starts it on a click. Load keeps a copy of the record, but the state is read
 * through Record(), which prefers the flow's live entry, so both the look and the click follow
 * progress made after loading.
 */
#include "game/ui/components/ui_level_button.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/localisation/string_format.hpp"
#include "game/ui/screens/menu_level_flow.hpp"

namespace Game::UI {

using Data::LevelData;

void UILevelButton::Awake() { _imageComponent = GetComponent<engine::Image>(); }

void UILevelButton::OnEnable() { UpdateState(); }

engine::Image* UILevelButton::Face() {
    // A button loaded before its own creation step (built inside a template still being made).
    if (!_imageComponent) _imageComponent = GetComponent<engine::Image>();
    return _imageComponent.Get();
}

// A level with id 7 is looked up at index 6. The id is compared again because the entry at that
// index may belong to another level; in that case, or with no entry at all, the button's own copy
// is used.
LevelData* UILevelButton::Record() {
    if (!_data) return nullptr;
    LevelData* live = MenuLevelFlow::GetLevel(_data->id - 1);
    if (live && live->id == _data->id) return live;
    return &*_data;
}

// Record() returns a mutable level because the click passes one on; the cast lets const readers
// share the same lookup.
const LevelData* UILevelButton::data() const { return const_cast<UILevelButton*>(this)->Record(); }

LevelData::State UILevelButton::GetState() const {
    const LevelData* level = data();
    return level ? level->state : LevelData::State::Closed;
}

void UILevelButton::Load(const LevelData& data) {
    // Has to be stored before UpdateState, which returns early while no level is held.
    _data = data;
    if (engine::Text* text = label.Get()) text->SetText(StringFormat::Format(LABEL_FORMAT, data.id));
    UpdateState();
}

void UILevelButton::UpdateState() {
    const LevelData* level = data();
    if (!level) return;
    const bool closed = level->state == LevelData::State::Closed;
    if (engine::Image* face = Face()) face->SetSprite(closed ? closedSprite.shared() : openedSprite.shared());
    if (engine::Text* text = label.Get()) text->SetColor(closed ? closedColor : openedColor);
    if (engine::GameObject* mark = completedCheckmark.Get()) mark->SetActive(level->state == LevelData::State::Completed);
}

void UILevelButton::OnPointerClick(const engine::PointerEventData&) {
    LevelData* level = Record();
    // The state is read afresh at the click, so a level opened since the last UpdateState starts
    // even if the button still looks locked.
    if (!level || level->state == LevelData::State::Closed) return;
    MenuLevelFlow::LoadLevel(*level);
}

ROOMLOCK_REGISTER_COMPONENT(UILevelButton, [](auto& t) {
    t.Field("openedSprite", &UILevelButton::openedSprite);
    t.Field("closedSprite", &UILevelButton::closedSprite);
    t.Field("openedColor", &UILevelButton::openedColor);
    t.Field("closedColor", &UILevelButton::closedColor);
    t.Field("completedCheckmark", &UILevelButton::completedCheckmark);
    t.Field("label", &UILevelButton::label);
    t.Method("UpdateState", &UILevelButton::UpdateState);
});

}  // namespace Game::UI
