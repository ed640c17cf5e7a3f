// An invisible touch target: an interface graphic that draws nothing and only makes its rectangle
// take the pointer (for taps on areas without a picture of their own).
#pragma once

#include "engine/reflect/component_name.hpp"
#include "engine/ui/graphic.hpp"

namespace Game::UI {

class UITouchable : public engine::Graphic {
public:
    ROOMLOCK_COMPONENT_NAME()

    void PopulateMesh(engine::UIMesh& mesh, const engine::UIMeshContext& context) override;
};

}  // namespace Game::UI
