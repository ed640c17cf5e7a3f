/*
 * Closes the picture or video hint that encloses this control when it is clicked, and keeps the
 * control on a corner of a sprite by repositioning it in LateUpdate.
 */
#include "game/hints/hint_close_control.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/hints/image_hint.hpp"
#include "game/hints/video_hint.hpp"

namespace Game::Hints {

ROOMLOCK_REGISTER_COMPONENT(HintCloseControl, [](auto& t) {
    t.Field("_corner", &HintCloseControl::_corner);
    t.Method("Close", &HintCloseControl::Close);
});

bool HintCloseControl::Close() {
    // The walk starts at the parent and stops at the nearest hint, so an outer one stays open. On
    // one object a picture is tried before a video.
    for (engine::Transform* t = transform().parent(); t; t = t->parent()) {
        if (auto* image = t->gameObject().GetComponent<ImageHint>()) {
            image->Hide();
            return true;
        }
        if (auto* video = t->gameObject().GetComponent<VideoHint>()) {
            video->Hide();
            return true;
        }
    }
    engine::Log::Error("Hint close control " + transform().GetPath() + " is not inside a picture or video hint");
    return false;
}

void HintCloseControl::OnPointerClick(const engine::PointerEventData&) { Close(); }

void HintCloseControl::LateUpdate() {
    engine::SpriteRenderer* corner = _corner.Get();
    if (!corner) return;
    const engine::Rect bounds = corner->localBounds();
    const engine::Vec3 scale = corner->transform().localScale();
    const engine::Vec3 at = corner->transform().localPosition();
    const engine::Vec3 mine = transform().localPosition();
    // Bounds are scaled before the sprite's position is added: position 1, bounds from -2 with
    // width 4 and scale 0.5 give 1 + 2 * 0.5 = 2. Both positions are local, so the control and the
    // sprite need the same parent space.
    transform().SetLocalPosition({at.x + (bounds.x + bounds.width) * scale.x, at.y + (bounds.y + bounds.height) * scale.y, mine.z});
}

}  // namespace Game::Hints
