// Room 14: watches the handles. Each let-go is recorded in the handles' model; the moment every
// handle is turned 55 degrees or more, all of them are fixed and the door opens at once.
#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/levels/level014/level014_handles_model.hpp"

namespace Game::Levels::Level014 {

class Level014Handle;

class Level014Controller : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    std::vector<engine::Weak<Level014Handle>> handles;

    void Awake() override;
    void OnHandleReleased(Level014Handle& handle, float signedAngle);

    bool solved() const { return _solved; }
    const Level014HandlesModel& model() const { return *_model; }

private:
    std::unique_ptr<Level014HandlesModel> _model;
    bool _solved = false;
};

}  // namespace Game::Levels::Level014
