/*
 * Keeps a page of hints whose state lives in shared records, not in the rows that show them.
 * GestorItem takes a row index, has Record check it, and then reads or changes that record's
 * flags. A row's text and icon follow only when MuestraCosas runs, which DevuelveTexto does for
 * its own row; the other operations leave the display as it was.
 */
#include "services/GestorItem.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/services/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

using platform::Debug;
using platform::Localization;

namespace {
constexpr const char* kLockedText = "???????????";
constexpr platform::Color kLockedIconColor{0.5f, 0.5f, 0.5f, 1.0f};
}  // namespace

void itemMenu::MuestraCosas() {
    const itemPuzzle* record = item.get();
    if (!record) return;
    if (miIcon) miIcon->sprite = record->miIcon;
    std::string hint;
    std::string distance;
    // Tested first, so being unavailable outranks being unlocked: a record with both flags set
    // shows its hint, but with the "hintDistaNo" distance text.
    if (record->itemNoDisp) {
        distance = Localization::Translate("hintDistaNo");
        hint = Localization::Translate(record->txtPista);
    } else if (record->unlocked) {
        hint = Localization::Translate(record->txtPista);
        distance = Localization::Translate("hintDistancia");
        // Restores the full colour, since the icon may still carry the grey of an earlier locked
        // display.
        if (miIcon) miIcon->color = platform::Color::white();
    } else {
        hint = kLockedText;
        distance = Localization::Translate("hintDistaNo");
        if (miIcon) miIcon->color = kLockedIconColor;
    }
    if (desciTem) desciTem->text = hint;
    if (descRadar) descRadar->text = distance;
}

itemPuzzle* GestorItem::Record(int32_t index, const char* operation) const {
    // The checks run left to right, so the list is indexed only after the range is known to be
    // good. With 3 rows, 0 to 2 can succeed, while -1 or 3 logs the error and yields null.
    if (index >= 0 && static_cast<size_t>(index) < listado.size() && listado[index] && listado[index]->item)
        return listado[index]->item.get();
    Debug::LogError("GestorItem:: " + std::string(operation) + "(" + std::to_string(index) + ") on '" +
                    objectName() + "' has no row with a hint there; the page has " +
                    std::to_string(listado.size()) + " rows in listado, each needs its item.");
    return nullptr;
}

void GestorItem::Limpiando() {
    for (const platform::Ref<itemMenu>& row : listado) {
        // Rows without a record are skipped silently here, whereas Record reports them as errors.
        if (!row || !row->item) continue;
        row->item->unlocked = false;
        row->item->unlocRadar = false;
        row->item->itemNoDisp = false;
    }
}

// Sets both flags but does not redraw the row; DevuelveTexto sets only the first and redraws.
void GestorItem::Desbloquea(int32_t cual) {
    if (itemPuzzle* record = Record(cual, "Desbloquea")) {
        record->unlocRadar = true;
        record->unlocked = true;
    }
}

void GestorItem::PonPista(int32_t cual) {
    const itemPuzzle* record = Record(cual, "PonPista");
    // A refused request leaves tratoQuest at the last accepted index.
    if (!record || record->itemNoDisp) return;
    tratoQuest = cual;
    Debug::Log("pidiendo pista");
}

void GestorItem::DevuelveTexto(int32_t itemList) {
    Debug::Log("devuelve pista");
    if (itemPuzzle* record = Record(itemList, "DevuelveTexto")) {
        record->unlocked = true;
        // Indexing without another test is fine here, because a non-null record means Record has
        // already checked both the range and the row.
        listado[itemList]->MuestraCosas();
    }
}

void GestorItem::SetNoDisponible(int32_t itemNo) {
    // From here on PonPista and PonRadar return early for this item, until Limpiando clears the
    // flag.
    if (itemPuzzle* record = Record(itemNo, "SetNoDisponible")) record->itemNoDisp = true;
}

void GestorItem::PonRadar(int32_t cual) {
    const itemPuzzle* record = Record(cual, "PonRadar");
    if (!record || record->itemNoDisp) return;
    Debug::Log(record->unlocked ? "radar datos" : "No radar datos");
}

void GestorItem::QuitaMenu() {
    Debug::Log("actualizando datos");
}

VELMOOR_ASSET(itemPuzzle, platform::Asset) {
    type.Field("unlocked", &itemPuzzle::unlocked)
        .Field("unlocRadar", &itemPuzzle::unlocRadar)
        .Field("itemNoDisp", &itemPuzzle::itemNoDisp)
        .Field("qPista", &itemPuzzle::qPista)
        .Field("txtPista", &itemPuzzle::txtPista)
        .Field("miIcon", &itemPuzzle::miIcon);
}

VELMOOR_COMPONENT(itemMenu, platform::Behaviour) {
    type.Field("item", &itemMenu::item)
        .Field("desciTem", &itemMenu::desciTem)
        .Field("descRadar", &itemMenu::descRadar)
        .Field("miIcon", &itemMenu::miIcon)
        .Operation("MuestraCosas", &itemMenu::MuestraCosas);
}

VELMOOR_COMPONENT(GestorItem, platform::Behaviour) {
    type.Field("listado", &GestorItem::listado)
        .Field("tratoQuest", &GestorItem::tratoQuest)
        .Operation("Limpiando", &GestorItem::Limpiando)
        .Operation("Desbloquea", &GestorItem::Desbloquea)
        .Operation("PonPista", &GestorItem::PonPista)
        .Operation("DevuelveTexto", &GestorItem::DevuelveTexto)
        .Operation("SetNoDisponible", &GestorItem::SetNoDisponible)
        .Operation("PonRadar", &GestorItem::PonRadar)
        .Operation("QuitaMenu", &GestorItem::QuitaMenu);
}
