#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// Tabs over sub-menus: clicking a tab shows its display and hides the others, and leaves
// every tab but the open one clickable. Tab i opens display i.
class MenuSelectionController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Button>> allButtons;
    std::vector<engine::Ref<engine::GameObject>> subMenuDisplays;

    void ClickButton(engine::Button* buttonClicked);
};
