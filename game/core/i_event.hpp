// Marker base of every event record. Records carry data in public fields and have no behaviour.
#pragma once

namespace Game {

class IEvent {
public:
    virtual ~IEvent() = default;
};

}  // namespace Game
