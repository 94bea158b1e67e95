#pragma once

#include <any>
#include <typeindex>
#include <vector>

#include "framework/messages/Delegate.h"

namespace Brisk {

class DataOperator;

/// A data asset holding one value, seen through its type-erased operations.
class GenericData {
public:
    using AnyAction = Delegate<const std::any&>;

    GenericData() = default;
    virtual ~GenericData() = default;
    GenericData(const GenericData&) = delete;
    GenericData& operator=(const GenericData&) = delete;

    /// Subscribers called inside SetValue.
    virtual void SubscribeImmediate(const AnyAction& action, bool invokeActionOnSubscribe) = 0;
    /// Subscribers called from a scheduled call on the next Simulation::Tick.
    virtual void Subscribe(const AnyAction& action, bool invokeActionOnSubscribe) = 0;
    virtual void Unsubscribe(const AnyAction& action) = 0;
    virtual std::any GetValue() const = 0;
    /// Ignored (false) when `obj` does not hold the asset's value type.
    virtual bool SetValue(const std::any& obj) = 0;
    /// As SetValue, but `silentSubscriber` is not told about this change.
    virtual bool SetValueSilent(const std::any& obj, const AnyAction& silentSubscriber) = 0;
    virtual void SetCurrentValueAsDefault() = 0;
    virtual void SetDefaultValueAsValue() = 0;
    virtual std::type_index GetValueType() const = 0;
    /// Tells every subscriber the current value, changed or not.
    virtual void TriggerUpdate() = 0;

    /// Feeds every value (the current one at once) to `dataOperator` and lets it set ours.
    /// The operator is not owned and must outlive this asset.
    void AddOperator(DataOperator& dataOperator);

    std::vector<DataOperator*> operators;
};

}  // namespace Brisk
