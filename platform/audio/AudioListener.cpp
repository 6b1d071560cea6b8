/*
 * Keeps the enabled listeners in the order they were enabled and treats the last as the one heard,
 * so when it goes the one enabled before it takes over.
 */
#include "platform/audio/AudioListener.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {
std::vector<AudioListener*>& Enabled() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}
void Remove(AudioListener* listener) {
    std::erase(Enabled(), listener);
}
}  // namespace

AudioListener::~AudioListener() {
    // Keeps a destroyed listener from staying in the list as a dangling pointer; harmless if it
    // was already removed.
    Remove(this);
}

void AudioListener::OnEnable() {
    // Removing first avoids duplicates and moves a listener enabled again to the end.
    Remove(this);
    Enabled().push_back(this);
    if (Enabled().size() > 1)
        Debug::LogWarning("AudioListener:: " + std::to_string(Enabled().size()) +
                          " audio listeners are enabled; the one on '" + objectName() +
                          "' is heard. Keep one, on the main camera.");
}

void AudioListener::OnDisable() {
    Remove(this);
}

AudioListener* AudioListener::Active() {
    return Enabled().empty() ? nullptr : Enabled().back();
}

VELMOOR_COMPONENT(AudioListener, Behaviour) {}

}  // namespace platform
