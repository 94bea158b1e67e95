/*
 * Gives Data<float> a named class and inherits its constructors.
 */
#pragma once

#include "framework/observable/Data.h"

namespace Brisk {

class FloatData : public Data<float> {
public:
    using Data<float>::Data;
};

}  // namespace Brisk
