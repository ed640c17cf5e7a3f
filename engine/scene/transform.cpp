/*
 * Keeps local placement as the stored truth and derives world placement from it on demand. Setters
 * write local values and call MarkDirty, which invalidates the cached matrix of the whole subtree;
 * localToWorldMatrix rebuilds it on the next read, parents first. World setters convert through
 * the parent and then use the local ones. Sibling order lives in the parent's child list or, for a
 * transform without a parent, in the world's root list, so each transform in the scene must be in
 * exactly one of them.
 */
#include "engine/scene/transform.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
float Normalise360(float degrees) {
    float d = Repeat(degrees, 360.0f);
    // A result of exactly 360 is folded to 0, so stored angles stay below 360.
    return d >= 360.0f ? 0.0f : d;
}
}  // namespace

void Transform::SetLocalPosition(Vec3 p) {
    _localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quat q) {
    _localRotation = q;
    // The remembered angles no longer describe this rotation, so later reads derive them from the
    // quaternion.
    _eulerHint.reset();
    MarkDirty();
}

Vec3 Transform::localEulerAngles() const {
    if (_eulerHint) return *_eulerHint;
    return _localRotation.EulerAngles();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    _localRotation = Quat::Euler(degrees);
    _eulerHint = Vec3{Normalise360(degrees.x), Normalise360(degrees.y), Normalise360(degrees.z)};
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    _localScale = s;
    MarkDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
    // A clean matrix implies clean ancestors, since MarkDirty on an ancestor reaches down to here;
    // that is why the parent is consulted only when this flag is set.
    if (_dirty) {
        Mat4 local = Mat4::TRS(_localPosition, _localRotation, _localScale);
        _world = _parent ? _parent->localToWorldMatrix() * local : local;
        _dirty = false;
    }
    return _world;
}

Vec3 Transform::position() const {
    const Mat4& m = localToWorldMatrix();
    // The translation sits in m[3], the last index group of the matrix.
    return {m.m[3][0], m.m[3][1], m.m[3][2]};
}

void Transform::SetPosition(Vec3 p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

Quat Transform::rotation() const {
    // Built from the chain of quaternions rather than from the matrix, so scale does not enter;
    // normalising limits rounding drift.
    return _parent ? (_parent->rotation() * _localRotation).Normalized() : _localRotation;
}

void Transform::SetRotation(Quat q) {
    SetLocalRotation(_parent ? (_parent->rotation().Inverse() * q).Normalized() : q);
}

Vec3 Transform::eulerAngles() const {
    // Without a parent, local and world angles are the same, so the remembered Euler angles can be
    // returned.
    if (!_parent) return localEulerAngles();
    return rotation().EulerAngles();
}

void Transform::SetEulerAngles(Vec3 degrees) {
    if (!_parent) {
        SetLocalEulerAngles(degrees);
        return;
    }
    SetRotation(Quat::Euler(degrees));
}

Vec3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation: a parent at (2, 1, 1) and a child at (3, 1, 1)
    // give (6, 1, 1).
    return _parent ? Vec3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

void Transform::MarkDirty() {
    ++_version;
    _dirty = true;
    OnTransformChanged();
    // Descends even when a child is already dirty, because its version must still advance and its
    // change hook must still run.
    for (Transform* child : _children) child->MarkDirty();
}

// Leaves the transform in no list at all, so the caller must attach it again or free it.
void Transform::DetachFromParent() {
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        _parent = nullptr;
    } else {
        world().RemoveRoot(this);
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    // IsChildOf counts the transform itself, so this also rejects making it its own parent. A
    // cycle would make the walks up to the root endless.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Cannot make '" + gameObject().name() + "' a child of its own descendant '" +
                   newParent->gameObject().name() + "'");
        return;
    }
    // Read before detaching, while the old parent still defines the world placement.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();

    DetachFromParent();
    if (newParent) {
        _parent = newParent;
        newParent->_children.push_back(this);
    } else {
        world()._roots.push_back(this);
    }
    if (worldPositionStays) {
        Vec3 parentScale = _parent ? _parent->lossyScale() : Vec3{1, 1, 1};
        // A zero parent scale cannot be divided out, so that axis keeps the world value. Otherwise
        // a world scale of 6 under a parent scale of 2 becomes a local 3.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        _localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        bool hadHint = _eulerHint.has_value() && !_parent;
        Vec3 hint = hadHint ? *_eulerHint : Vec3{};
        _localRotation = _parent ? (_parent->rotation().Inverse() * worldRot).Normalized() : worldRot;
        _eulerHint.reset();
        if (hadHint) _eulerHint = hint;
        MarkDirty();
        _localPosition = _parent ? _parent->InverseTransformPoint(worldPos) : worldPos;
    }
    MarkDirty();
    // Comes last because the new parent may differ in activity, and the hooks this can run should
    // see the finished placement.
    world().RefreshActivation(gameObject());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& list = _parent ? _parent->_children : world().roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : world()._roots;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the removal, so the largest index is the end of the shortened list: moving A
    // in [A, B, C] to 5 clamps to 2 and gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    // Placement is unchanged, so the matrix stays valid and only the version advances.
    ++_version;
}

void Transform::SetAsLastSibling() {
    const auto& list = _parent ? _parent->_children : world().roots();
    SetSiblingIndex(static_cast<int>(list.size()));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    size_t start = 0;
    // The <= lets a trailing slash through as an empty part: "Door/" ends on Door. For "Door/Left"
    // the parts are "Door" from 0 and "Left" from 5.
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!part.empty() && part != ".") {
            const Transform* next = nullptr;
            // Takes the first child of that name in sibling order, active or not, and never
            // backtracks to a later one with the same name.
            for (Transform* child : current->_children)
                if (child->gameObject().name() == part) { next = child; break; }
            current = next;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

std::string Transform::GetPath() const {
    std::string path = gameObject().name();
    for (const Transform* t = _parent; t; t = t->_parent) path = t->gameObject().name() + "/" + path;
    return path;
}

}  // namespace engine
