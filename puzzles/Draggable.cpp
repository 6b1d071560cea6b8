/*
 * Moves the element by polling: the pointer handlers only record who holds it and where, and
 * Update places it each frame while dragging is set. The enter and drag handlers work apart from
 * that, rewriting the event data so that a foreign drag continues with this element.
 */
#include "puzzles/Draggable.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"

bool Draggable::RectOverlap(const Rect& firstRect, const Rect& secondRect) {
    const Rect& a = firstRect;
    const Rect& b = secondRect;
    // Compares edges as centre plus or minus half the size. Two widths of 10 centred at 0 and 10
    // meet at 5, and 5 < 5 is false, so they overlap; centred at 0 and 11 they do not.
    if (a.x + a.width / 2 < b.x - b.width / 2) return false;
    if (b.x + b.width / 2 < a.x - a.width / 2) return false;
    if (a.y + a.height / 2 < b.y - b.height / 2) return false;
    if (b.y + b.height / 2 < a.y - a.height / 2) return false;
    return true;
}

void Draggable::OnPointerDown(platform::PointerEventData& eventData) {
    dragging = true;
    pointerId_ = eventData.pointerId;
    // Keeps the grabbed spot under the pointer: pressed at (110, 50) with the element at (100,
    // 40), a move to (150, 60) puts it at (140, 50).
    offset = eventData.position - platform::Vec2(transform()->position());
}

void Draggable::Update() {
    if (!dragging) return;
    const platform::EventSystem* ui = platform::EventSystem::current();
    const platform::PointerEventData* pointer = ui ? ui->pointer(pointerId_) : nullptr;
    // With the pointer not found the element stays where it is, still marked as dragged.
    if (!pointer) return;
    transform()->SetPosition({pointer->position.x - offset.x, pointer->position.y - offset.y, 0.0f});
}

void Draggable::OnPointerUp(platform::PointerEventData&) {
    dragging = false;
}

void Draggable::OnPointerEnter(platform::PointerEventData& eventData) {
    platform::GameObject* dragged = eventData.pointerDrag.get();
    if (!dragged || dragged == gameObject()) return;
    blocked = dragged->name() == "Crouch";
    // The old element must hear the end of its drag before pointerDrag is changed, while the event
    // data still names it.
    platform::ExecuteEvents::Execute<platform::IEndDragHandler>(dragged, eventData,
                                                                &platform::IEndDragHandler::OnEndDrag);
    eventData.pointerDrag = gameObject();
}

void Draggable::OnDrag(platform::PointerEventData& eventData) {
    // The takeover changes only pointerDrag; this brings the press along to the same element.
    eventData.pointerPress = eventData.pointerDrag;
}

VELMOOR_COMPONENT(Draggable, platform::Behaviour) {
    type.Field("dragging", &Draggable::dragging)
        .Field("offset", &Draggable::offset)
        .Field("blocked", &Draggable::blocked);
}
