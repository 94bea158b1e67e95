/*
 * Connects an operator both ways: values go out through an immediate subscription and return
 * through valueOperation.
 */
#include "framework/observable/GenericData.h"

#include "framework/observable/DataOperator.h"

namespace Brisk {

void GenericData::AddOperator(DataOperator& dataOperator) {
    SubscribeImmediate(AnyAction::Lambda([this, &dataOperator](const std::any& value) {
                           dataOperator.OnValueUpdate(value, GetValueType());
                       }),
                       true);
    // A value of the wrong type is dropped silently here.
    dataOperator.valueOperation = [this](const std::any& value) { SetValue(value); };
    dataOperator.Init(GetValueType());
    operators.push_back(&dataOperator);
}

}  // namespace Brisk
