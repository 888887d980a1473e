#include "hq/HQ_CityMap.h"

#include <string>

#include "citymap/CityMapController.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "resolution/HideoutController.h"
#include "ui/GameMessageLog.h"
#include "ui/TutorialManager.h"

namespace {

void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

}  // namespace

void HQ_CityMap::OnEnable() {
    dataController = DataController::instance.Get();
    CityMapController::UpdateMenueVisible();
    engine::Log::Info("CM set menu visible FALSE at ENABLE");
    if (CityMapController* cityMap = CityMapController::instance.Get()) {
        // The room's object opens the map's interface before the map itself is shown; the
        // bar below reads the map's visibility to decide on its level-up icons.
        if (engine::GameObject* map = cityMap->CityMap.Get()) map->SetActive(true);
        cityMap->StartCityMap();
    }
    CM_MemberDisplayController::Show(true);
    // The room's objects close the group panel on their way out; items still without a place
    // bring it back beside the excess window.
    UI_CityMap::CheckExcessInventory();
    if (first) {
        WarnAboutHungryHideouts();
        first = false;
    }
    for (VOVER::Tutorial tutorial : {VOVER::Tutorial::Citymap, VOVER::Tutorial::Members,
                                     VOVER::Tutorial::Supporters, VOVER::Tutorial::Group_Morale})
        TutorialManager::Call(tutorial);
    engine::Input::SetMultiTouchEnabled(true);
}

void HQ_CityMap::OnDisable() { engine::Input::SetMultiTouchEnabled(false); }

void HQ_CityMap::WarnAboutHungryHideouts() {
    HideoutController* hideouts = HideoutController::instance.Get();
    if (!hideouts) return;
    for (const HideoutController::HideOut& hideout : hideouts->AllHideouts()) {
        if (hideout.InhabitantCount() <= 0 || hideout.suppliedWeeks >= 1.0f) continue;
        std::string line = Localisation::ui().LogText(LocalisationUI::Log::HideoutSupplyNeed);
        ReplaceAll(line, "{district}", LocalisationVariables::District(hideout.district));
        ReplaceAll(line, "{items}", Localisation::vars().Items(ItemData::ItemKey::SUPPLIES));
        GameMessageLog::NewLogEntry(line, 0, LogMessageType::PureText);
    }
}
