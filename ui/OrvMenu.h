#pragma once
// Base of the one in-game menu. The first menu made becomes the instance and lives
// across scene loads; a menu a later scene brings along removes itself. The
// interaction manager opens and closes it; what opening shows is the subclass's.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class EventSystem;
}

namespace orvane {

class OrvMenu : public platform::Behaviour {
public:
    static OrvMenu* Instance() { return instance; }

    bool menuActive = false;                             // the menu panel is shown
    platform::Ref<platform::EventSystem> myEventSystem;  // the scene's, found on the first frame

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void SacaNotasAntes();
    virtual void activateMenu();
    virtual void deactivateMenu();

protected:
    OrvMenu() = default;
    // Whether this menu is the one kept (a duplicate is already on its way out).
    bool IsInstance() const { return instance == this; }

private:
    static OrvMenu* instance;
};

}  // namespace orvane
