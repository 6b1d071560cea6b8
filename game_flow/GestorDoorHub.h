#pragma once
// A numbered door of the hub: it leads to its level, and shows as open once that
// level is done (its stored key "Level" + number exists) or when it is set to open by
// hand. Door 99 has no number and opens only by hand.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <string>

namespace platform {
class Mesh;
class MeshFilter;
class TextMesh;
}  // namespace platform

namespace orvane {
class OrvInteraccionActivar;
}

class GestorDoorHub : public platform::Behaviour {
public:
    static constexpr int32_t kUnnumberedDoor = 99;

    std::string msgDoor;        // read by nothing
    std::string msgDoorUnlock;  // the prompt of the unnumbered door
    int32_t doorLevel = kUnnumberedDoor;
    platform::Ref<orvane::OrvInteraccionActivar> myDoor;  // the door's activatable, on the same object
    platform::Ref<platform::MeshFilter> meshExit;         // holds the door's mesh
    platform::Ref<platform::Mesh> Open;                   // the open door's mesh
    platform::Ref<platform::TextMesh> numDoor;            // the door number, in the world
    bool manualopen = false;                              // always open

    // The door's activation: leave for its level.
    void DoorHub();
    // One second after the first frame: the prompt, and the open state.
    void OnEnableLate();

    void Start() override;
};
