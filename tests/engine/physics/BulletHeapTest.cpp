#include "engine/physics/BulletHeap.h"

#include <LinearMath/btAlignedAllocator.h>

#include "PhysicsTestSupport.h"

namespace engine::testing_physics {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // every block goes back to the heap there
#else
constexpr bool kSanitized = false;
#endif

// Blocks of every size Bullet asks for come back 16-byte aligned and usable; a small block freed
// is handed out again without the heap, a large one always comes from it.
TEST(BulletHeapTest, ReusesSmallBlocksAndAlignsAll) {
    if (kSanitized) GTEST_SKIP() << "blocks are not reused under the sanitizers";
    // Bullet asks its allocator for the size plus its alignment padding: 1,000 bytes stay
    // within the 1 KiB the heap keeps, 2,000 do not.
    for (const int size : {1, 16, 79, 111, 1000, 2000, 70000}) {
        SCOPED_TRACE(size);
        void* first = btAlignedAlloc(size, 16);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % 16, 0u);
        static_cast<char*>(first)[size - 1] = 1;
        btAlignedFree(first);
        const std::size_t before = BulletHeap::HeapAllocations();
        void* again = btAlignedAlloc(size, 16);
        EXPECT_EQ(BulletHeap::HeapAllocations() - before, size <= 1000 ? 0u : 1u);
        btAlignedFree(again);
    }
}

// A ball going round a lap: a trigger in the crowd, solid in the shared tree while it drops onto
// the floor, a trigger again, moved back up. Bullet adds and removes the body every lap (a proxy
// and tree nodes each time); once the ball has been everywhere, none of that reaches the heap.
TEST_F(PhysicsTest, SteadyLapsReachNoHeap) {
    if (kSanitized) GTEST_SKIP() << "blocks are not reused under the sanitizers";
    Box("floor", Vec3(0.f, -1.f, 0.f), Vec3(10.f, 0.2f, 10.f), BodyKind::Static, false);
    Box("gate", Vec3(3.f, 0.f, 0.f), Vec3(0.2f, 4.f, 4.f), BodyKind::Static, true);
    SphereCollider* ball = Sphere("ball", Vec3(0.f, 1.f, 0.f), 0.5f, BodyKind::Floating, true);
    SphereCollider* other = Sphere("other", Vec3(0.2f, 2.f, 0.f), 0.5f, BodyKind::Floating, true);
    ball->attachedRigidbody()->inCrowd = other->attachedRigidbody()->inCrowd = true;
    const auto lap = [&] {
        for (SphereCollider* c : {ball, other}) {
            c->isTrigger = false;
            c->attachedRigidbody()->useGravity = true;
        }
        Step(50);
        EXPECT_NEAR(ball->transform().position().y, -0.4f, 0.1f);  // landed
        for (SphereCollider* c : {ball, other}) {
            c->isTrigger = true;
            c->attachedRigidbody()->useGravity = false;
            c->attachedRigidbody()->SetVelocity(Vec3(0.f));
            c->transform().SetPosition(Vec3(0.f, 1.f, 0.f) + c->transform().position() * 0.01f);
        }
        Step(40);
    };
    lap();
    lap();  // the first laps bring the pools and the crowd list to their size
    const std::size_t before = BulletHeap::HeapAllocations();
    for (int i = 0; i < 5; ++i)
        lap();
    EXPECT_EQ(BulletHeap::HeapAllocations(), before);
}

}  // namespace
}  // namespace engine::testing_physics
