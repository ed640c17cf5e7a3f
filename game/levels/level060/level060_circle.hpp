// Room 60: one of the two interlocking discs on the panel. Its four places sit `radius` from its
// centre at its right, top, left and bottom (at home; a turn is a quarter counter-clockwise), and
// `requiredElements` names the piece each place wants, in that order. Its button (bound in the
// template to Rotate) asks the `controller` to turn it; `_rotation` counts its quarters from home.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level060 {

class Level060Controller;

class Level060Circle : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    std::vector<engine::Weak<engine::Transform>> requiredElements;
    float radius = 1.2f;
    engine::Weak<Level060Controller> controller;

    void Rotate();

    // The world point of place k (0 right, 1 top, 2 left, 3 bottom), whatever the disc's turn.
    engine::Vec3 PlacePoint(int k) const;
    int Rotation() const { return _rotation; }
    void SetRotation(int rotation);
    engine::Transform& discTransform() { return *_transform; }

private:
    int _rotation = 0;
};

}  // namespace Game::Levels::Level060
