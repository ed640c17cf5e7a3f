// A host for routines that must outlive whoever starts them (the rating dialog runs its show
// sequence here, so closing the dialog does not cut it short). No fields; created on first use.
//
//     CoroutinesExecutor::Instance()->Run(ShowSequence());
#pragma once

#include "engine/reflect/component_name.hpp"
#include "engine/routine/routine.hpp"
#include "engine/routine/routine_handle.hpp"
#include "game/core/singleton.hpp"

namespace Game {

class CoroutinesExecutor : public Singleton<CoroutinesExecutor> {
public:
    ROOMLOCK_COMPONENT_NAME()

    // Starts `routine` with this object as its host (it runs at once up to its first wait).
    engine::RoutineHandle Run(engine::Routine routine);
};

}  // namespace Game
