#pragma once
// Cinema bars as a level holds them: a canvas with the children "TopBox" and
// "BottomBox", the top bar at y 100 and the bottom one at y -100.

#include "game_flow/BandasCine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

inline BandasCine* MakeLetterBoxBars() {
    platform::GameObject* root = platform::GameObject::Create("LetterBox");
    root->AddComponent<platform::Canvas>();
    for (auto [name, y] : {std::pair{"TopBox", 100.0f}, std::pair{"BottomBox", -100.0f}}) {
        platform::GameObject* bar = platform::GameObject::Create(name);
        bar->transform()->SetParent(root->transform(), false);
        bar->AddComponent<platform::RectTransform>()->SetAnchoredPosition({0.0f, y});
    }
    return root->AddComponent<BandasCine>();
}
