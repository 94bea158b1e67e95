#pragma once

#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

namespace engine {

/// Bullet's default pools hold 4,096 manifolds and 4,096 pair algorithms, 4.4 MB touched up
/// front. A full board meets a few hundred pairs; past the pools Bullet allocates through
/// BulletHeap, which keeps freed blocks, so a larger crowd stops allocating once it has settled.
inline constexpr int kPairPoolSize = 512;

inline btDefaultCollisionConstructionInfo BulletPoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPairPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPairPoolSize;
    return info;
}

}  // namespace engine
