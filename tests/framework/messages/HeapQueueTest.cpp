/*
 * Checks the binary heap against a sorted reference under random load, then fixes the exact array
 * layout in two cases where order is not fully determined by the values. The layout matters
 * because it decides which of several equal items comes out first.
 */
#include "framework/messages/HeapQueue.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace Brisk {
namespace {

// Ordering looks at the tick alone while equality also looks at the name, so items with equal
// ticks tie in the heap but can still be told apart in the checks.
struct Item {
    float tick;
    char name;
    int CompareTo(const Item& other) const { return tick < other.tick ? -1 : (tick > other.tick ? 1 : 0); }
    bool operator==(const Item& other) const { return tick == other.tick && name == other.name; }
};

template <class T>
bool IsHeap(const std::vector<T>& items) {
    // The parent of item i sits at (i - 1) / 2; the root has none, so the loop starts at 1.
    for (std::size_t i = 1; i < items.size(); ++i)
        if (HeapCompare(items[(i - 1) / 2], items[i]) > 0) return false;
    return true;
}

TEST(HeapQueueTest, RandomPushesAndPopsKeepHeapOrderAndYieldTheMinimum) {
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> tick(0.f, 100.f);
    HeapQueue<float> heap;
    std::multiset<float> reference;
    for (int step = 0; step < 5000; ++step) {
        // About two of three steps push, so the heap keeps growing and a long run is left for the
        // final drain. An empty heap forces a push, so Pop is not called on it. The fixed seed
        // makes failures repeatable.
        if (reference.empty() || rng() % 3 != 0) {
            const float t = tick(rng);
            heap.Push(t);
            reference.insert(t);
        } else {
            ASSERT_EQ(heap.Peek(), *reference.begin());
            ASSERT_EQ(heap.Pop(), *reference.begin());
            reference.erase(reference.begin());
        }
        ASSERT_EQ(heap.Count(), reference.size());
        ASSERT_TRUE(IsHeap(heap.Items())) << "step " << step;
    }
    float previous = -1.f;
    while (!heap.IsEmpty()) {
        const float next = heap.Pop();
        ASSERT_LE(previous, next);
        previous = next;
    }
}

TEST(HeapQueueTest, PopPromotesTheRightChildOnEqualTicks) {
    HeapQueue<Item> heap;
    for (Item item : {Item{1, 'a'}, Item{2, 'b'}, Item{2, 'c'}, Item{3, 'd'}})
        heap.Push(item);
    EXPECT_EQ(heap.Pop().name, 'a');
    // Taking out a leaves d to be placed at the top, above b and c, which tie at 2. The right
    // child c moves up and d settles in its place, giving c, b, d.
    EXPECT_EQ(heap.Items(), (std::vector<Item>{{2, 'c'}, {2, 'b'}, {3, 'd'}}));
    EXPECT_EQ(heap.Pop().name, 'c');
    EXPECT_EQ(heap.Pop().name, 'b');
    EXPECT_EQ(heap.Pop().name, 'd');
    EXPECT_TRUE(heap.IsEmpty());
}

TEST(HeapQueueTest, RemoveTakesTheItemOutWithoutRestoringHeapOrder) {
    HeapQueue<int> heap;
    for (int v : {1, 5, 2, 6, 7, 3})
        heap.Push(v);
    ASSERT_EQ(heap.Items(), (std::vector<int>{1, 5, 2, 6, 7, 3}));
    heap.Remove(1);
    EXPECT_FALSE(heap.Contains(1));
    // The later items simply shift one place left, so 5 now stands above its smaller child 2.
    EXPECT_EQ(heap.Items(), (std::vector<int>{5, 2, 6, 7, 3}));
    heap.Remove(42);  // absent: nothing
    EXPECT_EQ(heap.Count(), 5u);
    heap.Clear();
    EXPECT_TRUE(heap.IsEmpty());
}

}  // namespace
}  // namespace Brisk
