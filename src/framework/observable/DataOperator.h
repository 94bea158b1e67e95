#pragma once

#include <any>
#include <functional>
#include <typeindex>

namespace Brisk {

/// Attached to a GenericData with AddOperator: sees every new value of the asset and may write
/// one back through `valueOperation`.
class DataOperator {
public:
    virtual ~DataOperator() = default;

    /// Called once when attached, with the asset's value type.
    virtual void Init(std::type_index valueType) { (void)valueType; }
    /// Called with the current value when attached and with every new value after that.
    virtual void OnValueUpdate(const std::any& value, std::type_index valueType) = 0;

    /// Sets the attached asset's value (set by AddOperator).
    std::function<void(const std::any&)> valueOperation;
};

}  // namespace Brisk
