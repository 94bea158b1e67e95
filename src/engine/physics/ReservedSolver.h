#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace engine {

/// Bullet's sequential-impulse solver with its working arrays sized ahead. Bullet grows them
/// inside a step whenever an island holds more bodies or contacts than any island before, which
/// on a running board keeps happening now and then long after it has settled.
class ReservedSolver final : public btSequentialImpulseConstraintSolver {
public:
    /// Room for islands of up to `bodies` bodies (and the fixed body Bullet adds for statics).
    void ReserveBodies(int bodies) { m_tmpSolverBodyPool.reserve(bodies + 1); }

    /// Room for `contacts` contact points, each with its one friction row (the default mode).
    void ReserveContacts(int contacts) {
        m_tmpSolverContactConstraintPool.reserve(contacts);
        m_tmpSolverContactFrictionConstraintPool.reserve(contacts);
        m_orderTmpConstraintPool.reserve(contacts);
        m_orderFrictionConstraintPool.reserve(contacts);
    }
};

}  // namespace engine
