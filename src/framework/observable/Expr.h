#pragma once

#include <functional>

namespace Brisk {

/// A bound expression: no argument, returns a T.
template <class T>
using Expr = std::function<T()>;

}  // namespace Brisk
