#pragma once
// Hides and shows the suits hanging in a level, and the eyes among them (level
// events).

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Renderer.h"

#include <vector>

class VisibleMesh : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Renderer>> trajes;  // the suits
    platform::Ref<platform::Renderer> ojos;                 // the eyes, switched with the suits

    void Quitalos();
    void Activalos();

private:
    void Show(bool visible);
};
