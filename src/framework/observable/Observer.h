#pragma once

namespace Brisk {

/// Something that recomputes itself when a source it watches changes.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void ReCompute() = 0;
};

}  // namespace Brisk
