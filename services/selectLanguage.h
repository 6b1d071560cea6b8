#pragma once
// The language page of the main menu: one button per language, each calling
// CambiaLng with the language's name as the localization tables give it. The
// change shows at once: every localized label of the loaded scenes is translated
// again, so the page the player is looking at turns into the new language.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace platform {
class GameObject;
}

class selectLanguage : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>>
        btnAndrIOS;                               // the page's platform buttons, shown with it
    platform::Ref<platform::GameObject> bntEXit;  // hidden while the page shows

    // `Cual` is a language's name ("English", "Spanish") or its code ("es").
    void CambiaLng(const std::string& Cual);

    void OnEnable() override;
};
