// The dim overlay behind every dialog: a full-screen image that UIManager fades in when a dialog
// opens and out when it closes. Each hover type has its sprite (`data`); showing switches the
// sprite at once and fades the image's alpha from wherever it is to the requested opacity.
//
//   Show(opacity, type, cb)  activates the overlay and fades to `opacity` over 0.5 s, then cb.
//   Hide(cb)                 fades to 0 over 0.5 s, deactivates, then cb. While hidden it does
//                            nothing and drops cb.
//
// On creation the overlay registers with UIManager and deactivates itself.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class Image;
}

namespace Game::UI {

class UIHover : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    using Action = std::function<void()>;

    enum class HoverType : int {
        Black = 0,
        Texture = 1,
    };

    struct HoverData {
        HoverType type = HoverType::Black;
        engine::AssetRef<engine::Sprite> sprite;
    };

    static constexpr float FADE_TIME = 0.5f;

    // Set in the template: one entry per hover type.
    std::vector<HoverData> data;

    // The sprite is the first `data` entry of `type`; none (the image's plain colour) when no entry has it.
    void Show(float opacity, HoverType type, Action callback = {});
    void Hide(Action callback = {});
    // Whether the overlay's object is active.
    bool IsVisible() const;

    engine::Image* image() const { return _imageComponent.Get(); }

    void Awake() override;

private:
    engine::Weak<engine::Image> _imageComponent;
};

}  // namespace Game::UI
