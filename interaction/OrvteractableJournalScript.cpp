/*
 * Takes a journal page out of play while it is read: activateJournal runs the interaction and then
 * switches the collider off, and deactivateJournal marks the page read and switches it on again.
 */
#include "interaction/OrvteractableJournalScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"

namespace orvane {

// An object without a Collider is left as it is.
void OrvteractableJournalScript::SetColliderEnabled(bool on) {
    if (platform::Collider* c = GetComponent<platform::Collider>()) c->SetEnabled(on);
}

void OrvteractableJournalScript::activateJournal() {
    interact();
    SetColliderEnabled(false);
}

void OrvteractableJournalScript::deactivateJournal() {
    hasBeenRead = true;
    // An empty text keeps the label the page already has.
    if (!postReadInteractionString.empty()) interactionString = postReadInteractionString;
    SetColliderEnabled(true);
}

VELMOOR_COMPONENT(OrvteractableJournalScript, BaseInteraccion) {
    type.Field("postReadInteractionString", &OrvteractableJournalScript::postReadInteractionString)
        .Field("hasBeenRead", &OrvteractableJournalScript::hasBeenRead)
        .Operation("activateJournal", &OrvteractableJournalScript::activateJournal)
        .Operation("deactivateJournal", &OrvteractableJournalScript::deactivateJournal);
}

}  // namespace orvane
