#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { Self, World };

/// Position, rotation and scale of an object relative to its parent, and the hierarchy itself.
/// Positions are world units, angles degrees (see engine/math/Math.h for the axis convention).
class Transform : public Component {
public:
    /// The object's UI rectangle (engine/ui RectTransform) if it has one, kept by that component
    /// so the UI's layout walk finds it without searching the object's components.
    Component* uiRect = nullptr;

    Vec3 localPosition() const { return mLocalPosition; }
    void SetLocalPosition(const Vec3& p) {
        mLocalPosition = p;
        NoteMoveToParent();
        MarkDirty();
        if (uiRect) MarkUiChanged();
    }
    Quat localRotation() const { return mLocalRotation; }
    void SetLocalRotation(const Quat& q) {
        mLocalRotation = glm::normalize(q);
        MarkDirty();
    }
    Vec3 localEulerAngles() const { return math::ToEuler(mLocalRotation); }
    void SetLocalEulerAngles(const Vec3& degrees) {
        mLocalRotation = math::FromEuler(degrees);
        MarkDirty();
    }
    Vec3 localScale() const { return mLocalScale; }
    void SetLocalScale(const Vec3& s) {
        mLocalScale = s;
        MarkDirty();
        if (uiRect) MarkUiChanged();
    }

    Vec3 position() const;
    void SetPosition(const Vec3& world);
    Quat rotation() const;
    void SetRotation(const Quat& world);
    Vec3 eulerAngles() const { return math::ToEuler(rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(math::FromEuler(degrees)); }
    /// Product of the scales up the hierarchy (exact for unrotated or uniformly scaled parents).
    Vec3 lossyScale() const;

    Vec3 forward() const { return math::Turn(rotation(), math::kForward); }
    Vec3 right() const { return math::Turn(rotation(), math::kRight); }
    Vec3 up() const { return math::Turn(rotation(), math::kUp); }

    const Mat4& localToWorldMatrix() const;
    const Mat4& worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return math::Turn(rotation(), local); }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

    void Translate(const Vec3& delta, Space space = Space::Self);
    void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& worldTarget, const Vec3& worldUp = math::kUp);

    Transform* parent() const { return mParent; }
    /// Re-parents; with worldPositionStays the world pose is kept, else the local values are.
    /// A null parent makes it a root object. Refuses (and logs) a parent inside its own subtree.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(mChildren.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return mChildren; }
    /// Child by name or by "a/b/c" path below this transform; nullptr when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    /// For the UI layout: this object's own layout inputs changed (its rectangle's values, its local
    /// position or scale, its parent or its active state), and every object above it has
    /// something changed below. The layout pass clears both as it places.
    void MarkUiChanged();

    /// Grows with every change of the local pose of this object or of one above it: while it and
    /// HierarchyVersion() stay the same, so does the world pose read with them. (The sum of the
    /// chain's own counts, which only grow; a new parent is told by HierarchyVersion.)
    std::uint64_t poseVersion() const {
        std::uint64_t sum = 0;
        for (const Transform* t = this; t; t = t->mParent)
            sum += t->mPoseChanges;
        return sum;
    }

    /// Bumped whenever any transform changes parent, so cached walks up the tree know to redo.
    static std::uint64_t HierarchyVersion() { return sHierarchyVersion; }
    /// Bumped whenever a child's local position changes or a child comes, goes or changes place
    /// among its siblings: what is built from the children (a path's points) knows when to redo
    /// without reading them all.
    std::uint64_t childrenVersion() const { return mChildrenVersion; }

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class GameObject;
    friend class Scene;
    friend class UiSystem;
    std::vector<Transform*>& SiblingList() const;
    /// Drops the cached world pose of this transform and everything below it. A part is brought up
    /// to date only after the same part above it, so below a wholly stale transform everything is
    /// stale already and the walk stops there.
    void MarkDirty();
    void UpdateMatrix() const;
    void NoteMoveToParent() {
        if (mParent) ++mParent->mChildrenVersion;
    }

    // Beside the local position: a waiting reader checks both without another cache line.
    std::uint64_t mPoseChanges = 0;
    Vec3 mLocalPosition{0.f};
    Quat mLocalRotation{1.f, 0.f, 0.f, 0.f};
    Vec3 mLocalScale{1.f};
    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;
    std::uint64_t mChildrenVersion = 0;
    // World pose, each part recomputed on its first use after a change here or above: physics
    // asks a moving ball for its rotation and scale every step, and for its matrix never.
    static constexpr std::uint8_t kMatrixStale = 1, kRotationStale = 2, kScaleStale = 4, kAllStale = 7;
    mutable Mat4 mWorld{1.f};
    mutable Mat4 mWorldInverse{1.f};
    mutable Quat mWorldRotation{1.f, 0.f, 0.f, 0.f};
    mutable Vec3 mWorldScale{1.f};  // lossy: the product of the local scales up the chain
    mutable std::uint8_t mStale = kAllStale;
    mutable bool mInverseDirty = true;
    bool mUiChanged = false;
    bool mUiBelowChanged = false;
    static inline std::uint64_t sHierarchyVersion = 1;
};

}  // namespace engine
