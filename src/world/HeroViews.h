#pragma once

#include <cstddef>
#include <map>
#include <vector>

namespace Kiln {

class Hero;

/// The board's ball views by hero id. The frame's walks (every physics step, the spacing pass)
/// read the views in id order from a flat list, kept beside the map and rebuilt on the first walk
/// after a change: walking ten thousand map nodes scattered over the heap is a cache miss each.
class HeroViews {
public:
    using Map = std::map<int, Hero*>;

    /// The views in id order. Walk it by index: a change during a walk may rebuild the list in
    /// place. A removed view stays readable meanwhile (views go back to the pool, never freed
    /// mid-frame).
    const std::vector<Hero*>& InIdOrder() const {
        if (mListStale) {
            mList.clear();
            mList.reserve(mMap.size());
            for (const auto& entry : mMap)
                mList.push_back(entry.second);
            mListStale = false;
        }
        return mList;
    }

    void Set(int id, Hero* hero) {
        mMap[id] = hero;
        mListStale = true;
    }
    void Erase(int id) { mListStale |= mMap.erase(id) > 0; }
    void Clear() {
        mMap.clear();
        mListStale = true;
    }
    Map::const_iterator find(int id) const { return mMap.find(id); }
    Map::const_iterator begin() const { return mMap.begin(); }
    Map::const_iterator end() const { return mMap.end(); }
    std::size_t size() const { return mMap.size(); }
    bool empty() const { return mMap.empty(); }

private:
    Map mMap;
    mutable std::vector<Hero*> mList;
    mutable bool mListStale = false;
};

}  // namespace Kiln
