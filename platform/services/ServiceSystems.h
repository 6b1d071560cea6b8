#pragma once
// The services' part in the frame loop: web answers (WebService), the stand-in
// SDKs' events (ServiceEvents, AdsSdk) and due notifications (LocalNotifications)
// are handed over at the start of each frame, before Start and Update. Every run
// gets them through the system registry; a bare test engine can add them itself.

#include "platform/core/Engine.h"

namespace platform {

void InstallServiceSystems(Engine& engine);

}  // namespace platform
