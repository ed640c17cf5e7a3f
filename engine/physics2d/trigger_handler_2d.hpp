// Components that want to know when trigger colliders touch their object implement this.
// Every physics step, for each pair of overlapping colliders of which at least one is a trigger,
// the components on both objects hear about the other collider: enter on the first step of the
// contact, stay on each following step, exit on the step it ends (or at once when either collider
// is disabled, deactivated or destroyed). Handlers may move, disable or destroy anything.
#pragma once

namespace engine {

class Collider2D;

class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine
