#pragma once

namespace Brisk {

/// Base of every event record. Records are dispatched by their exact class, so listeners of a
/// base record never see a derived one.
class GameEvent {
public:
    virtual ~GameEvent() = default;
};

}  // namespace Brisk
