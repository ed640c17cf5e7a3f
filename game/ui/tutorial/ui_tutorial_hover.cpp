/*
 * Paints a shade with a see-through hole into a texture and hands it to an image once, when the
 * component starts. MakeTexture needs only a size; Start supplies the screen's and does nothing
 * but log if the image is missing.
 */
#include "game/ui/tutorial/ui_tutorial_hover.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"

namespace Game::UI::Tutorial {

std::shared_ptr<engine::Texture> UITutorialHover::MakeTexture(int width, int height) {
    auto texture = std::make_shared<engine::Texture>(width, height, engine::TextureFormat::RGBA4444);
    texture->name = "TutorialHover";
    texture->Fill({1, 0, 0, 1});
    const int h = texture->height();
    constexpr engine::Color32 clear{0, 0, 0, 0};
    for (int i = 0; i < HOLE_RADIUS; ++i) {
        // Half-width of the hole on the rows i above and below its centre, by Pythagoras. For i =
        // 0 it is 50, clearing x 51 to 149; for i = 49 it is ceil(9.95) = 10, clearing 91 to 109.
        const int b = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(HOLE_RADIUS * HOLE_RADIUS - i * i))));
        for (int x = HOLE_CENTER - (b - 1); x <= HOLE_CENTER + (b - 1); ++x) {
            // Rows count from the bottom, so the centre sits at h - 100, which is row 620 for a
            // height of 720.
            texture->SetPixel32(x, h - HOLE_CENTER + i, clear);
            texture->SetPixel32(x, h - HOLE_CENTER - i, clear);
        }
    }
    texture->Apply();
    return texture;
}

void UITutorialHover::Start() {
    const engine::Screen& screen = world().GetSystem<engine::Screen>();
    engine::Image* image = imageComponent.Get();
    if (!image) {
        engine::Log::Error("UITutorialHover '" + transform().GetPath() + "': no imageComponent to draw the shade on");
        return;
    }
    engine::SpriteSettings settings;
    settings.pivot = {0, 0};
    image->SetSprite(engine::Sprite::FromTexture(MakeTexture(screen.width, screen.height), settings));
}

ROOMLOCK_REGISTER_COMPONENT(UITutorialHover, [](auto& t) { t.Field("imageComponent", &UITutorialHover::imageComponent); });

}  // namespace Game::UI::Tutorial
