#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

namespace Brisk {

/// Three-way comparison used by HeapQueue: CompareTo when the item (or what it points to) has
/// one, else operator<.
template <class T>
int HeapCompare(const T& a, const T& b) {
    if constexpr (requires { a->CompareTo(*b); }) {
        return a->CompareTo(*b);
    } else if constexpr (requires { a.CompareTo(b); }) {
        return a.CompareTo(b);
    } else {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
}

/// A binary min-heap in a growable array: the parent of index i is at (i-1)/2, its children at
/// 2i+1 and 2i+2. Items that compare equal come out in no guaranteed order.
template <class T>
class HeapQueue {
public:
    std::size_t Count() const { return items.size(); }
    bool IsEmpty() const { return items.empty(); }
    /// The smallest item; the queue must not be empty.
    const T& First() const { return Peek(); }
    const T& Peek() const {
        assert(!items.empty() && "HeapQueue::Peek on an empty queue");
        return items.front();
    }
    void Clear() { items.clear(); }
    bool Contains(const T& item) const { return std::find(items.begin(), items.end(), item) != items.end(); }
    /// Removes the first equal item found by linear search. Heap order is not restored.
    void Remove(const T& item) {
        auto it = std::find(items.begin(), items.end(), item);
        if (it != items.end()) items.erase(it);
    }

    void Push(T item) {
        items.push_back(std::move(item));
        SiftUp(items.size() - 1);
    }

    /// Removes and returns the smallest item; the queue must not be empty.
    T Pop() {
        assert(!items.empty() && "HeapQueue::Pop on an empty queue");
        T last = std::move(items.back());
        items.pop_back();
        if (items.empty()) return last;
        T result = std::move(items.front());
        // Walk the hole down to a leaf along the smaller children, then let the old last item
        // climb from there: fewer comparisons than a classic sift-down.
        const std::size_t count = items.size();
        std::size_t hole = 0;
        for (std::size_t left = 1; left < count; left = 2 * hole + 1) {
            const std::size_t right = left + 1;
            const std::size_t child =
                right < count && HeapCompare(items[right], items[left]) <= 0 ? right : left;
            items[hole] = std::move(items[child]);
            hole = child;
        }
        items[hole] = std::move(last);
        SiftUp(hole);
        return result;
    }

    /// The heap array, for inspection.
    const std::vector<T>& Items() const { return items; }

private:
    void SiftUp(std::size_t index) {
        T item = std::move(items[index]);
        while (index > 0) {
            const std::size_t parent = (index - 1) / 2;
            if (HeapCompare(items[parent], item) <= 0) break;
            items[index] = std::move(items[parent]);
            index = parent;
        }
        items[index] = std::move(item);
    }

    std::vector<T> items;
};

}  // namespace Brisk
