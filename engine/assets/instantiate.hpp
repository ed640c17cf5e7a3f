// Making copies of templates in the world.
//
// Order: every object and component is created (no hooks run yet), every field is set (references
// point into the new copy), then the creation and enabling hooks run top-down for whatever is
// active. The copy's root is named "<template name>(Clone)" and placed under `parent` (a root of
// the world when null) with the template root's local placement. Nothing throws: when a template
// cannot be loaded or a component's constructor or setter throws, the problem is logged, nothing
// is left in the world and the result is null.
#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset_ref.hpp"
#include "engine/assets/template.hpp"
#include "engine/core/math.hpp"

namespace engine {

class GameObject;
class Transform;
class World;

GameObject* Instantiate(World& world, const Template& source, Transform* parent = nullptr);
// The same, at a local position other than the template's.
GameObject* Instantiate(World& world, const Template& source, Transform* parent, Vec3 localPosition);
GameObject* Instantiate(World& world, const std::shared_ptr<const Template>& source, Transform* parent = nullptr);
GameObject* Instantiate(World& world, const AssetRef<Template>& source, Transform* parent = nullptr);
// Loads the template (once; it stays cached) through the world's AssetManager.
GameObject* Instantiate(World& world, std::string_view templatePath, Transform* parent = nullptr);

}  // namespace engine
