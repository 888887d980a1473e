#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "ui/SubMenuDisplayController.h"

// A sub-menu panel's link to the record of all four.
class SubMenuDisplay : public engine::Behaviour {
public:
    engine::Ref<SubMenuDisplayController> subMenuController;
};
