#include "hq/CM_Calendar.h"

#include <string>

#include "audio/SoundManager.h"
#include "base/GlobalEvent.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "planning/CM_RecreationalScreen.h"
#include "ui/UI_Management.h"

namespace {

MenueBase_VOVER* EndTurnDialog() {
    UI_CityMap* map = UI_CityMap::instance.Get();
    return map ? dynamic_cast<MenueBase_VOVER*>(map->EndTurn.Get()) : nullptr;
}

void Show(const engine::Ref<engine::Text>& field, const std::string& text) {
    if (engine::Text* t = field.Get()) t->SetText(text);
}

}  // namespace

void CM_Calendar::OnEnable() {
    UpdateTexts();
    engine::Ref<CM_Calendar> self(this);
    languageSubscription_ = GlobalEvent::Change_UpdateLanguage.Subscribe([self] {
        if (CM_Calendar* c = self.Get()) c->UpdateTexts();
    });
    pointerOverEndTurn_ = false;
}

void CM_Calendar::OnDisable() {
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
    languageSubscription_ = 0;
    pointerOverEndTurn_ = false;
}

void CM_Calendar::UpdateTexts() {
    const LocalisationUI& texts = Localisation::ui();
    if (DataController* run = DataController::instance.Get()) {
        const WeekData& week = run->GetCurrentWeekData(run->GetCurrentWeek() - 1);
        Show(day, std::to_string(week.date.day));
        Show(month, texts.Month(week.date.month));
        Show(year, std::to_string(week.date.year));
    }
    Show(endTurnText, texts.CityMapText(LocalisationUI::CityMap::EndPlanning));
}

void CM_Calendar::OpenMenu() {
    engine::GameObject* canvas = menu_canvas.Get();
    engine::Log::Info("OPEN THE MENU " + (canvas ? canvas->Name() : std::string("(none)")));
    // A plan confirmed earlier in the week, or one being set up, goes back as it stood when
    // its screen was opened: asking whether the week is over must not undo the week's work.
    CM_RecreationalScreen::NeutralCloseShownScreens();
    if (MenueBase_VOVER* dialog = EndTurnDialog())
        UI_Management::Open(dialog);
    else
        engine::Log::Warning("Calendar\tNo end-turn dialog to open\n");
    SoundManager::Play(SoundManager::UI::Calendar_Hover);
}

void CM_Calendar::CloseMenue() {
    if (MenueBase_VOVER* dialog = EndTurnDialog()) UI_Management::Close(dialog);
}
