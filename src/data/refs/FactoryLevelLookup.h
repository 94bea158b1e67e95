#pragma once

#include <memory>

#include "data/refs/RefFactory.h"

namespace Kiln {

/// The row of T (a record with FactoryID and Level) for (facID, level): the row itself when the
/// table has it, else a copy of the row of the factory facID wraps to, with FactoryID = facID.
/// None when neither exists. The cached rows are never changed.
template <class T>
std::shared_ptr<T> FindByFactoryLevel(int facID, int level) {
    for (auto& row : T::loadOrder)
        if (row->FactoryID == facID && row->Level == level) return row;
    const int realFac = RefFactory::Loop2RealFacID(facID);
    for (auto& row : T::loadOrder) {
        if (row->FactoryID == realFac && row->Level == level) {
            auto copy = std::make_shared<T>(*row);
            copy->FactoryID = facID;
            return copy;
        }
    }
    return nullptr;
}

}  // namespace Kiln
