/*
 * Brings up the page's buttons each time the component is enabled and, when a language is picked,
 * switches the localization first and then has the visible labels translate themselves again, in
 * the active scene and in the persistent one.
 */
#include "services/selectLanguage.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Localization.h"
#include "platform/ui/Localize.h"

#include <memory>

namespace {

// Inactive labels translate themselves when they are next shown; only the ones on
// screen need it now.
void RelocalizeScene(const platform::Scene* scene) {
    if (!scene) return;
    for (const std::unique_ptr<platform::GameObject>& object : scene->objects())
        if (object->activeInHierarchy())
            object->ForEachComponent<platform::Localize>([](platform::Localize& label) {
                // An active object can still carry a label that is itself switched off.
                if (label.enabled()) label.OnLocalize();
            });
}

}  // namespace

void selectLanguage::OnEnable() {
    if (bntEXit) bntEXit->SetActive(false);
    for (const platform::Ref<platform::GameObject>& button : btnAndrIOS)
        if (button) button->SetActive(true);
}

void selectLanguage::CambiaLng(const std::string& Cual) {
    // When the language is not accepted, the labels keep their present text.
    if (!platform::Localization::SetLanguage(Cual)) return;
    RelocalizeScene(platform::SceneManager::GetActiveScene());
    // Objects kept across scene loads are not among the active scene's objects, so they need a
    // pass of their own.
    RelocalizeScene(platform::SceneManager::PersistentScene());
}

VELMOOR_COMPONENT(selectLanguage, platform::Behaviour) {
    type.Field("btnAndrIOS", &selectLanguage::btnAndrIOS)
        .Field("bntEXit", &selectLanguage::bntEXit)
        .Operation("CambiaLng", &selectLanguage::CambiaLng);
}
