#include "audio_fx/VisibleMesh.h"

#include "platform/core/Reflection.h"

void VisibleMesh::Show(bool visible) {
    for (const platform::Ref<platform::Renderer>& suit : trajes)
        if (suit) suit->SetEnabled(visible);
    // The eyes go with the suits only: without suits they are left alone.
    if (!trajes.empty() && ojos) ojos->SetEnabled(visible);
}

void VisibleMesh::Quitalos() {
    Show(false);
}

void VisibleMesh::Activalos() {
    Show(true);
}

VELMOOR_COMPONENT(VisibleMesh, platform::Behaviour) {
    type.Field("trajes", &VisibleMesh::trajes)
        .Field("ojos", &VisibleMesh::ojos)
        .Operation("Quitalos", &VisibleMesh::Quitalos)
        .Operation("Activalos", &VisibleMesh::Activalos);
}
