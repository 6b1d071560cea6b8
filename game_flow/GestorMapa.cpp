/*
 * Registers the level hooks as operations by name; the member pointers refer to virtual methods,
 * so a call through one on a derived controller runs that controller's override.
 */
#include "game_flow/GestorMapa.h"

#include "platform/core/Reflection.h"

VELMOOR_COMPONENT(GestorMapa, platform::Behaviour) {
    type.Operation("InicioCasa", &GestorMapa::InicioCasa)
        .Operation("OnFinishIntro", &GestorMapa::OnFinishIntro)
        .Operation("ComienzaCasa", &GestorMapa::ComienzaCasa)
        .Operation("VideoVistoPAth", &GestorMapa::VideoVistoPAth)
        .Operation("GameOver", &GestorMapa::GameOver)
        .Operation("BadEnding", &GestorMapa::BadEnding)
        .Operation("ReturnVideo", &GestorMapa::ReturnVideo)
        .Operation("ReturnNoVideo", &GestorMapa::ReturnNoVideo);
}
