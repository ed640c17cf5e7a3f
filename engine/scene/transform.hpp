// Placement of a scene object: local position, rotation and scale, parent and children.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override = default;

    std::string_view TypeName() const override { return "Transform"; }
    bool IsTransform() const override { return true; }

    // Local placement, relative to the parent.
    Vec3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p);
    Quat localRotation() const { return _localRotation; }
    void SetLocalRotation(Quat q);
    // Euler angles in degrees, each in 0..360. Angles set through Euler are read back exactly
    // (normalised into 0..360) until the rotation is set some other way.
    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 localScale() const { return _localScale; }
    void SetLocalScale(Vec3 s);

    // World placement.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    Quat rotation() const;
    void SetRotation(Quat q);
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    Vec3 lossyScale() const;

    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vec3 TransformVector(Vec3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vec3 InverseTransformVector(Vec3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

    // Hierarchy.
    Transform* parent() const { return _parent; }
    // Keeps the world placement by default; with false the local placement is kept instead.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    // A child by "/"-separated path of names ("Door/Left"); "" or "." is this transform.
    Transform* Find(std::string_view path) const;
    // Names from the root down to this transform, "/"-separated.
    std::string GetPath() const;

    // Counts every change of this transform's world placement; renderers use it to cache.
    unsigned version() const { return _version; }

protected:
    // Called after the local placement or the parent changed (world placement may have moved).
    virtual void OnTransformChanged() {}

private:
    friend class World;
    friend class GameObject;
    void MarkDirty();
    void DetachFromParent();

    Vec3 _localPosition{};
    Quat _localRotation{};
    Vec3 _localScale{1, 1, 1};
    std::optional<Vec3> _eulerHint;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable Mat4 _world{};
    mutable bool _dirty = true;
    unsigned _version = 0;
};

}  // namespace engine
