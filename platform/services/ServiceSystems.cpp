#include "platform/services/ServiceSystems.h"

#include "platform/core/SystemRegistry.h"
#include "platform/services/AdsSdk.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/ServiceEvents.h"
#include "platform/services/WebService.h"

#include <memory>

namespace platform {

void InstallServiceSystems(Engine& engine) {
    // In this order each frame: answers from the network, then the SDKs' events
    // (which web answers may have prompted), then notifications.
    engine.AddSystem(std::make_unique<WebService>());
    engine.AddSystem(std::make_unique<ServiceEvents>());
    engine.AddSystem(std::make_unique<AdsSdk>());
    engine.AddSystem(std::make_unique<LocalNotifications>());
}

namespace {
[[maybe_unused]] const bool registered =
    SystemRegistry::Register(SystemStage::Services, "services",
                             [](Engine& engine, const RunOptions&) { InstallServiceSystems(engine); });
}  // namespace

}  // namespace platform
