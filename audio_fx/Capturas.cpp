/*
 * Sets the fixed capture step when the component starts, then prepares the folder.
 */
#include "audio_fx/Capturas.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

#include <filesystem>
#include <system_error>

void Capturas::Start() {
    // At the default 25, each drawn frame advances game time by 0.04 s.
    platform::Time::SetCaptureFramerate(frameRate);
    // With an error_code, a failure is logged instead of thrown; an existing folder is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        platform::Debug::LogWarning("Capturas:: the capture folder '" + folder +
                                    "' cannot be made: " + error.message() + ".");
    platform::Debug::Log("Esto pasa en start");
}

VELMOOR_COMPONENT(Capturas, platform::Behaviour) {
    type.Field("frameRate", &Capturas::frameRate);
}
