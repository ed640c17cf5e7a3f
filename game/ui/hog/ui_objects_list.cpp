/*
 * Fills and empties a fixed set of picture-and-name slots for the objects being searched for.
 * Slots are reused in place: linking claims the first inactive one, Find resolves an object to its
 * active slot by address, and Clear hands the slot back. The animation only starts tweens and
 * leaves the slot linked, so it must be started before UnlinkObject, after which Find no longer
 * sees the object.
 */
#include "game/ui/hog/ui_objects_list.hpp"

#include <algorithm>

#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/hidden_objects/hog_object.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game::UI::Hog {

void UIObjectsList::Awake() { Register(); }
void UIObjectsList::OnEnable() { Register(); }

void UIObjectsList::Register() {
    // Without a manager this does nothing, and the next OnEnable tries again.
    if (Managers::UIManager* ui = Managers::UIManager::Instance()) ui->SetObjectsListController(this);
}

UIObjectsList::ObjectLink* UIObjectsList::Find(const HOG::HOGObject& searchableObject) {
    for (auto& link : links)
        if (link.active && link.searchableObject.Get() == &searchableObject) return &link;
    return nullptr;
}

const UIObjectsList::ObjectLink* UIObjectsList::LinkOf(const HOG::HOGObject& searchableObject) const {
    // Find changes nothing, so the cast only lets one lookup serve both const and non-const
    // callers.
    return const_cast<UIObjectsList*>(this)->Find(searchableObject);
}

void UIObjectsList::LinkObject(HOG::HOGObject& searchableObject) {
    // There is no check for an object already listed: linking it twice takes two slots, and
    // UnlinkObject frees one per call.
    auto free = std::find_if(links.begin(), links.end(), [](const ObjectLink& l) { return !l.active; });
    if (free == links.end()) return;
    free->active = true;
    free->searchableObject = &searchableObject;
    if (engine::Image* image = free->image.Get()) {
        std::shared_ptr<engine::Sprite> sprite = searchableObject.GetSprite();
        image->SetSprite(sprite);
        // Full alpha and unit scale undo what the fade and punch of the slot's previous object may
        // have left on the image.
        image->SetColor({1, 1, 1, 1});
        image->preserveAspect = true;
        image->transform().SetLocalScale({1, 1, 1});
        // Both sides must be strictly smaller: 129x100 keeps its native size, while 130x100,
        // 200x50 or a missing sprite gets the 130x130 box.
        if (sprite && sprite->pixelSize().x < IMAGE_SIZE && sprite->pixelSize().y < IMAGE_SIZE) {
            image->SetNativeSize();
        } else if (engine::RectTransform* rect = image->rectTransform()) {
            rect->SetSizeDelta({IMAGE_SIZE, IMAGE_SIZE});
        }
        image->SetEnabled(true);
        image->gameObject().SetActive(true);
    }
    if (engine::Text* label = free->label.Get()) {
        label->SetText(searchableObject.DisplayName());
        label->SetEnabled(true);
    }
}

void UIObjectsList::Clear(ObjectLink& link) {
    link.active = false;
    link.searchableObject.Reset();
    if (engine::Image* image = link.image.Get()) {
        image->SetSprite(nullptr);
        image->SetEnabled(false);
    }
    if (engine::Text* label = link.label.Get()) {
        label->SetText("");
        label->SetEnabled(false);
    }
}

void UIObjectsList::UnlinkObject(HOG::HOGObject& searchableObject) {
    if (ObjectLink* link = Find(searchableObject)) Clear(*link);
}

void UIObjectsList::PlayUnlinkingAnimation(HOG::HOGObject& searchableObject) {
    ObjectLink* link = Find(searchableObject);
    engine::Image* image = link ? link->image.Get() : nullptr;
    if (!image) return;
    engine::tween::Punch(image->transform(), engine::TransformChannel::Scale, engine::Vec3{1, 1, 1} * PUNCH, PUNCH_TIME,
                         PUNCH_VIBRATO, PUNCH_ELASTICITY);
    // Runs alongside the punch, both lasting 0.5 s; neither frees the slot at the end.
    engine::tween::Fade(*image, 0.0f, FADE_TIME);
}

void UIObjectsList::UnlinkAll() {
    // A slot that still refers to an object without being active is cleared too.
    for (auto& link : links)
        if (link.active || link.searchableObject) Clear(link);
}

ROOMLOCK_REGISTER_RECORD(UIObjectsList::ObjectLink, [](auto& r) {
    r.Field("label", &UIObjectsList::ObjectLink::label);
    r.Field("image", &UIObjectsList::ObjectLink::image);
    r.Field("searchableObject", &UIObjectsList::ObjectLink::searchableObject);
    r.Field("active", &UIObjectsList::ObjectLink::active);
});

ROOMLOCK_REGISTER_COMPONENT(UIObjectsList, [](auto& t) { t.Field("links", &UIObjectsList::links); });

}  // namespace Game::UI::Hog
