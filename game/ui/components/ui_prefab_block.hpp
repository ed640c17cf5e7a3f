// A placeholder for a shared piece of interface kept in its own template (a button row, a panel):
// on creation it puts a copy of `prefab` under its own parent, where it stands among its siblings
// (so a layout keeps the order), and then destroys its own object (at the end of the frame). The
// copy keeps the placement of its template's root and is named "<template>(Clone)".
#pragma once

#include "engine/assets/asset_ref.hpp"
#include "engine/assets/template.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"

namespace Game::UI {

class UIPrefabBlock : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    // Set in the template.
    engine::AssetRef<engine::Template> prefab;

    void Awake() override;
};

}  // namespace Game::UI
