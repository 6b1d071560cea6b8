#pragma once
// A seat's hand-back of the view: its dock's finish events end the camera's dock
// shot (CamController::CamDockFinish), so the player looks around again once he
// has sat down or stood up. The level core makes the player camera at run time, so
// a level's seats cannot name it in their events; they call this, on the seat.

#include "platform/core/Component.h"

namespace orvane {

class SeatCamera : public platform::Behaviour {
public:
    void CamDockFinish();
};

}  // namespace orvane
