#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Transform.h"

namespace engine {

/// What a world pose read from a transform rests on: the transforms up its parent chain and each
/// one's count of local changes. While Holds(t), whatever was read from t's world pose when it was
/// noted is still its world pose. A count only grows and a change of parent counts as a change of
/// the transform moved, so no edit of the chain goes unseen, not even a parent replaced by a new
/// one at the same address.
class PoseStamp {
public:
    bool Holds(const Transform& t) const {
        int level = 0;
        for (const Transform* at = &t; at; at = at->mParent, ++level)
            if (level == mDepth || mChain[level].transform != at || mChain[level].changes != at->mPoseChanges)
                return false;
        return level == mDepth;
    }

    void Note(const Transform& t) {
        mDepth = 0;
        for (const Transform* at = &t; at; at = at->mParent) {
            if (mDepth == kMaxDepth) {  // deeper chains are never taken as unchanged
                mDepth = -1;
                return;
            }
            mChain[mDepth++] = {at, at->mPoseChanges};
        }
    }

private:
    static constexpr int kMaxDepth = 12;
    struct Level {
        const Transform* transform = nullptr;
        std::uint64_t changes = 0;
    };
    std::array<Level, kMaxDepth> mChain{};
    int mDepth = -1;  // nothing noted
};

}  // namespace engine
