// A texture on the interface (a screenshot, a picture made at run time), showing the part of it
// that uvRect selects: x, y, width, height in 0..1 of the texture, y from the bottom.
#pragma once

#include <memory>

#include "engine/render/texture.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class RawImage : public Graphic {
public:
    std::string_view TypeName() const override { return "RawImage"; }

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    Rect uvRect{0, 0, 1, 1};

    // Sizes the rectangle to the selected part of the texture, 1 canvas unit per texel.
    void SetNativeSize();

    void PopulateMesh(UIMesh& mesh, const UIMeshContext& context) override;

private:
    std::shared_ptr<Texture> _texture;
};

}  // namespace engine
