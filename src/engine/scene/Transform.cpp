/*
 * Stores a local pose per object and derives the world pose from the parent chain on demand.
 * Setters write local values and call MarkDirty, which flags the cached matrix, rotation and scale
 * here and below; each getter then rebuilds just its own part, asking the parent first. World
 * setters convert into the parent's space before storing. The same links form the hierarchy, with
 * parentless transforms listed in the scene's mRoots, and version counters tell outside caches
 * when poses, children or parents changed.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void Transform::MarkDirty() {
    // Counted even when the walk below stops early, so poseVersion still moves on a second change
    // that nobody read in between.
    ++mPoseChanges;
    if (mStale == kAllStale) return;
    mStale = kAllStale;
    for (Transform* child : mChildren)
        child->MarkDirty();
}

// Stops at the first object already marked: everything above it is marked too.
void Transform::MarkUiChanged() {
    mUiChanged = true;
    for (Transform* t = mParent; t && !t->mUiBelowChanged; t = t->mParent)
        t->mUiBelowChanged = true;
}

void Transform::UpdateMatrix() const {
    // Scale applies first, then rotation, then translation. The inverse is only flagged here and
    // computed when worldToLocalMatrix is asked for.
    const Mat4 local = glm::translate(Mat4(1.f), mLocalPosition) * glm::mat4_cast(mLocalRotation) *
                       glm::scale(Mat4(1.f), mLocalScale);
    mWorld = mParent ? mParent->localToWorldMatrix() * local : local;
    mStale &= ~kMatrixStale;
    mInverseDirty = true;
}

const Mat4& Transform::localToWorldMatrix() const {
    if (mStale & kMatrixStale) UpdateMatrix();
    return mWorld;
}

const Mat4& Transform::worldToLocalMatrix() const {
    if (mStale & kMatrixStale) UpdateMatrix();
    if (mInverseDirty) {
        mWorldInverse = glm::inverse(mWorld);
        mInverseDirty = false;
    }
    return mWorldInverse;
}

Vec3 Transform::position() const {
    // Goes through the parent's matrix, so reading a position does not build this object's own.
    return mParent ? mParent->TransformPoint(mLocalPosition) : mLocalPosition;
}

void Transform::SetPosition(const Vec3& world) {
    mLocalPosition = mParent ? mParent->InverseTransformPoint(world) : world;
    NoteMoveToParent();
    MarkDirty();
    if (uiRect) MarkUiChanged();
}

Quat Transform::rotation() const {
    if (mStale & kRotationStale) {
        mWorldRotation = mParent ? mParent->rotation() * mLocalRotation : mLocalRotation;
        mStale &= ~kRotationStale;
    }
    return mWorldRotation;
}

void Transform::SetRotation(const Quat& world) {
    // World rotation is parent times local, so the local one is the parent's inverse times world.
    // Normalising keeps rounding errors from building up over repeated turns.
    mLocalRotation = glm::normalize(mParent ? glm::inverse(mParent->rotation()) * world : world);
    MarkDirty();
}

// Kept with the world pose: colliders and the UI read it every step, deep in the tree.
Vec3 Transform::lossyScale() const {
    if (mStale & kScaleStale) {
        mWorldScale = mParent ? mParent->lossyScale() * mLocalScale : mLocalScale;
        mStale &= ~kScaleStale;
    }
    return mWorldScale;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(localToWorldMatrix() * glm::vec4(local, 1.f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocalMatrix() * glm::vec4(world, 1.f));
}

void Transform::Translate(const Vec3& delta, Space space) {
    // In Self space the delta is turned by the rotation but not scaled, so its length stays in
    // world units.
    SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    const Quat q = math::AngleAxis(degrees, axis);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(mLocalRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
    const Quat q = math::FromEuler(eulerDegrees);
    if (space == Space::Self)
        SetLocalRotation(mLocalRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat q = math::AngleAxis(degrees, axis);
    // The offset from the point is turned and added back: a position of (3,0,0) turned 180 degrees
    // about the y axis through (1,0,0) has offset (2,0,0), becomes (-2,0,0), and lands at
    // (-1,0,0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
    SetRotation(math::LookRotation(worldTarget - position(), worldUp));
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at the transform itself, so it counts as its own child; SetParent relies on this to
    // refuse parenting an object to itself.
    for (const Transform* t = this; t; t = t->mParent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->mParent)
        t = t->mParent;
    return t;
}

std::vector<Transform*>& Transform::SiblingList() const {
    // The answer depends on mParent at the moment of the call, so SetParent asks once before and
    // once after changing it.
    return mParent ? mParent->mChildren : gameObject().scene().mRoots;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == mParent) return true;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot parent '" + gameObject().name + "' under its own child '" +
                   parent->gameObject().name + "'");
        return false;
    }
    // The world pose must be read while the old parent is still linked.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    std::erase(SiblingList(), this);
    // Called on both sides of the change, so the old and the new parent each see their children
    // version grow.
    NoteMoveToParent();
    mParent = parent;
    ++sHierarchyVersion;
    SiblingList().push_back(this);
    NoteMoveToParent();
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vec3 parentScale = parent ? parent->lossyScale() : Vec3(1.f);
        // Divides out the new parent's scale per axis: world 2 under a parent of 4 gives local
        // 0.5. An axis where the parent is 0 keeps the world value, avoiding a division by zero.
        mLocalScale = Vec3(parentScale.x != 0.f ? worldScale.x / parentScale.x : worldScale.x,
                           parentScale.y != 0.f ? worldScale.y / parentScale.y : worldScale.y,
                           parentScale.z != 0.f ? worldScale.z / parentScale.z : worldScale.z);
        MarkDirty();
    }
    if (uiRect) MarkUiChanged();
    gameObject().CacheActiveInHierarchy();
    gameObject().RefreshHierarchyLive(true);
    return true;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return mChildren[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        // For "a/b" the first round looks for "a" here and the second for "b" below it. Among
        // equal names the first sibling wins, and an empty path gives nullptr.
        const std::string_view segment = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->mChildren)
            if (child->gameObject().name == segment) {
                next = child;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

int Transform::GetSiblingIndex() const {
    const auto& list = SiblingList();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    std::erase(list, this);
    NoteMoveToParent();
    // The index counts places with this transform already taken out: moving A to 1 in A, B, C
    // gives B, A, C, and 5 is clamped to 2, the end.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling() {
    auto& list = SiblingList();
    std::erase(list, this);
    list.push_back(this);
    NoteMoveToParent();
}

}  // namespace engine
