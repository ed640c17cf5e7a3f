// Runs the layout controllers below a transform: children before parents, and on each object its
// fitters before its layout group. Controllers whose inputs did not change do nothing, so a pass
// over a settled tree is cheap. Repeats while something changed (a parent resizing its children
// can change their own layouts), a few times at most.
#pragma once

namespace engine {

class Transform;

// One pass; returns whether any controller laid out.
bool RunLayoutPass(Transform& root);
// Passes until nothing changes (at most MAX_LAYOUT_PASSES).
void RebuildLayout(Transform& root);

inline constexpr int MAX_LAYOUT_PASSES = 4;

}  // namespace engine
