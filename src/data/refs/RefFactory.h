#pragma once

#include <string>

#include "data/RefBase.h"
#include "data/RefEnums.h"

namespace Kiln {

/// One row of the factory table.
class RefFactory : public RefRecord<RefFactory> {
public:
    int Index = 0;
    std::string PrefabName;
    Kiln::FactoryType FactoryType{};

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RecordView& value, int loadLine) override;

    /// ((facID - 1) mod n) + 1 over the n factory rows; facID itself when there are none.
    static int Loop2RealFacID(int facID);
    /// The row of that factory, or a copy of the row it wraps to with Index = facID.
    static std::shared_ptr<RefFactory> GetRef(int facID);
};

}  // namespace Kiln
