// Renderers that take part in 2D draw order say where they stand, so that pointer hits can pick
// the topmost object. Higher layer, then higher order, draw later (nearer); within one order,
// smaller z is nearer the viewer and draws later.
#pragma once

namespace engine {

class ISortedRenderer {
public:
    virtual ~ISortedRenderer() = default;
    virtual int sortingLayer() const = 0;
    virtual int sortingOrder() const = 0;
};

}  // namespace engine
