#pragma once
// The hint page of the menu: one row per hint of the level, each locked (question
// marks), unlocked (its text) or marked unavailable. The page's buttons call these
// operations with the row's index; the hint records live in memory for the run and
// nothing of the page is stored. The page has no link to a reward: menu data wires
// one to DevuelveTexto.

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Image;
class Sprite;
class Text;
}  // namespace platform

// One hint, a shared data asset; its flags change while the game runs and are not stored.
class itemPuzzle : public platform::Asset {
public:
    bool unlocked = false;    // its text may be shown
    bool unlocRadar = false;  // its distance indicator is unlocked
    bool itemNoDisp = false;  // not available
    int32_t qPista = 0;       // hint quantity, data only
    std::string txtPista;     // localization term of its text
    platform::Ref<platform::Sprite> miIcon;
};

// One row of the page.
class itemMenu : public platform::Behaviour {
public:
    platform::Ref<itemPuzzle> item;
    platform::Ref<platform::Text> desciTem;   // the hint's text
    platform::Ref<platform::Text> descRadar;  // the distance indicator's text
    platform::Ref<platform::Image> miIcon;

    // Redraws the row from its record.
    void MuestraCosas();
    void OnEnable() override { MuestraCosas(); }
};

class GestorItem : public platform::Behaviour {
public:
    std::vector<platform::Ref<itemMenu>> listado;  // indexed from 0 by the page's buttons
    int32_t tratoQuest = 0;                        // the hint last asked for

    void Limpiando();
    void Desbloquea(int32_t cual);
    void PonPista(int32_t cual);
    void DevuelveTexto(int32_t itemList);
    void SetNoDisponible(int32_t itemNo);
    void PonRadar(int32_t cual);
    void QuitaMenu();

private:
    // The record of row `index`, or nullptr (logged) for a row the page lacks.
    itemPuzzle* Record(int32_t index, const char* operation) const;
};
