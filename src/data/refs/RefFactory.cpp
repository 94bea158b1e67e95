/*
 * Loads factory rows and maps factory IDs beyond the table back onto existing rows. GetRef tries
 * the exact ID, then the wrapped one, and logs an error when both miss.
 */
#include "data/refs/RefFactory.h"

namespace Kiln {

void RefFactory::LoadByLine(const RecordView& value, int loadLine) {
    RefBase::LoadByLine(value, loadLine);
    Index = GetInt("Index");
    PrefabName = GetString("PrefabName");
    FactoryType = GetEnum<Kiln::FactoryType>("FactoryType");
}

int RefFactory::Loop2RealFacID(int facID) {
    const int n = static_cast<int>(cacheMap.size());
    if (n == 0) return facID;
    // Adding n before the second modulo keeps the result in 1..n for IDs below 1 too: with n = 5,
    // facID 7 gives 2 and facID 0 gives 5.
    return ((facID - 1) % n + n) % n + 1;
}

std::shared_ptr<RefFactory> RefFactory::GetRef(int facID) {
    if (auto it = cacheMap.find(facID); it != cacheMap.end()) return it->second;
    if (auto it = cacheMap.find(Loop2RealFacID(facID)); it != cacheMap.end()) {
        // Writing Index into the cached row would corrupt it for later lookups, so each wrapped
        // lookup gets a new object.
        auto copy = std::make_shared<RefFactory>(*it->second);
        copy->Index = facID;
        return copy;
    }
    engine::Log::Error("error RefMap key:" + std::to_string(facID));
    return nullptr;
}

}  // namespace Kiln
