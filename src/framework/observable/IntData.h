/*
 * Gives Data<int> a named class and inherits its constructors.
 */
#pragma once

#include "framework/observable/Data.h"

namespace Brisk {

class IntData : public Data<int> {
public:
    using Data<int>::Data;
};

}  // namespace Brisk
