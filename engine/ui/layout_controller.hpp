// Components that size or place rectangles (fitters, layout groups) and elements that report the
// size they would like. The layout pass (layout_pass.hpp) calls every controller; a controller
// works only when something it depends on changed since its last run, which it tells from a
// signature of those inputs.
#pragma once

#include <vector>

namespace engine {

// What a controller's result depends on: numbers and the identities of the objects involved.
struct LayoutSignature {
    std::vector<float> values;
    std::vector<const void*> ids;

    void Clear() {
        values.clear();
        ids.clear();
    }
    void Add(float v) { values.push_back(v); }
    void Add(const void* id) { ids.push_back(id); }
    bool operator==(const LayoutSignature&) const = default;
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    // Fitters size their own rectangle (run first); layout groups place their children (run after).
    virtual bool isLayoutGroup() const { return false; }
    // Lays out when the inputs changed; returns whether it did.
    virtual bool UpdateLayout() = 0;
    // Forgets the last inputs so the next UpdateLayout works.
    virtual void SetLayoutDirty() = 0;
};

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Canvas units; negative when the element has no preference on that axis.
    virtual float preferredWidth() = 0;
    virtual float preferredHeight() = 0;
};

}  // namespace engine
