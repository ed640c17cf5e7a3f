/*
 * Fades a full-screen image in and out, with its object active from the start of Show to the end
 * of Hide. Both stop the image's running fade before starting their own, so the latest call
 * decides the end state and the interrupted call's callback is dropped. If the object has no
 * image, both switch it at once and call back immediately.
 */
#include "game/ui/ui_hover.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game::UI {

void UIHover::Awake() {
    _imageComponent = GetComponent<engine::Image>();
    if (!_imageComponent) engine::Log::Error("UIHover '" + transform().GetPath() + "': no Image on the overlay");
    if (Managers::UIManager* manager = Managers::UIManager::Instance()) manager->SetHover(this);
    // Hidden until the first Show, which makes IsVisible false and an early Hide a no-op.
    gameObject().SetActive(false);
}

bool UIHover::IsVisible() const { return gameObject().activeSelf(); }

void UIHover::Show(float opacity, HoverType type, Action callback) {
    engine::Image* overlay = _imageComponent.Get();
    if (overlay) {
        world().GetSystem<engine::TweenManager>().StopAll(*overlay);
        // Stays null when no entry has the type, which also clears the sprite of an earlier Show.
        std::shared_ptr<engine::Sprite> sprite;
        for (const HoverData& entry : data)
            if (entry.type == type) {
                sprite = entry.sprite.shared();
                break;
            }
        overlay->SetSprite(std::move(sprite));
    }
    gameObject().SetActive(true);
    if (!overlay) {
        if (callback) callback();
        return;
    }
    engine::tween::Fade(*overlay, opacity, FADE_TIME).WhenFinished([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void UIHover::Hide(Action callback) {
    // An overlay still fading out counts as visible, so a second Hide restarts the fade and drops
    // the first callback.
    if (!IsVisible()) return;
    engine::Image* overlay = _imageComponent.Get();
    if (!overlay) {
        gameObject().SetActive(false);
        if (callback) callback();
        return;
    }
    world().GetSystem<engine::TweenManager>().StopAll(*overlay);
    engine::Weak<UIHover> self(this);
    engine::tween::Fade(*overlay, 0.0f, FADE_TIME).WhenFinished([self, callback = std::move(callback)] {
        // Deactivated before the callback, so a callback that calls Show again does not have its
        // overlay switched off afterwards.
        if (UIHover* hover = self.Get()) hover->gameObject().SetActive(false);
        if (callback) callback();
    });
}

ROOMLOCK_REGISTER_ENUM(UIHover::HoverType, [](auto& e) {
    e.Value("Black", UIHover::HoverType::Black);
    e.Value("Texture", UIHover::HoverType::Texture);
});

ROOMLOCK_REGISTER_RECORD(UIHover::HoverData, [](auto& r) {
    r.Field("type", &UIHover::HoverData::type);
    r.Field("sprite", &UIHover::HoverData::sprite);
});

ROOMLOCK_REGISTER_COMPONENT(UIHover, [](auto& t) { t.Field("data", &UIHover::data); });

}  // namespace Game::UI
