#include "hq/CM_EndTurn.h"

#include "audio/SoundManager.h"
#include "base/GlobalEvent.h"
#include "base/VOVER_Scene.h"
#include "citymap/CityMapController.h"
#include "citymap/MapTooltip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "interface/Tooltip.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "narrative/PlayerEventManager.h"
#include "planning/CM_RecreationalScreen.h"
#include "ui/UI_Management.h"

namespace {

engine::GameObject* ParentOf(const engine::Behaviour& b) {
    engine::Transform* parent = b.gameObject().transform().Parent();
    return parent ? &parent->gameObject() : nullptr;
}

}  // namespace

void CM_EndTurn::OnEnable() { instance_ = engine::Ref<CM_EndTurn>(this); }

void CM_EndTurn::OnDisable() {
    if (instance_.Get() == this) instance_.Reset();
}

void CM_EndTurn::OnDestroy() {
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
    if (instance_.Get() == this) instance_.Reset();
}

bool CM_EndTurn::IsVisible() const {
    engine::GameObject* parent = ParentOf(*this);
    return parent && parent->ActiveSelf();
}

void CM_EndTurn::SetVisible(bool show) {
    if (show == IsVisible()) return;
    if (engine::GameObject* parent = ParentOf(*this)) parent->SetActive(show);
    if (show) {
        UpdateTexts();
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
        engine::Ref<CM_EndTurn> self(this);
        languageSubscription_ = GlobalEvent::Change_UpdateLanguage.Subscribe([self] {
            if (CM_EndTurn* dialog = self.Get()) dialog->UpdateTexts();
        });
        if (CityMapController* map = CityMapController::instance.Get()) map->menuVisible = true;
        SetButtonsInteractable(true);
    } else {
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
        languageSubscription_ = 0;
    }
}

void CM_EndTurn::UpdateTexts() {
    const LocalisationUI& ui = Localisation::ui();
    if (engine::Text* t = dialogueText.Get())
        t->SetText(Localisation::texts().ShortUItext(VOVER::ShortUItext::EndPlanning_Confirm));
    if (engine::Text* t = dialogue_Yes.Get()) t->SetText(ui.BaseText(LocalisationUI::Base::Yes));
    if (engine::Text* t = dialogue_No.Get()) t->SetText(ui.BaseText(LocalisationUI::Base::No));
}

void CM_EndTurn::SetButtonsInteractable(bool interactable) {
    if (engine::Button* b = confirmButton.Get()) b->SetInteractable(interactable);
    if (engine::Button* b = cancelButton.Get()) b->SetInteractable(interactable);
}

void CM_EndTurn::CloseThis() {
    if (turnEnded) return;
    SoundManager::Play(SoundManager::UI::MouseClick);
    SetButtonsInteractable(false);
    UI_Management::Close(this);
}

bool CM_EndTurn::CloseOnBack() {
    CM_EndTurn* dialog = Instance();
    if (!dialog || !dialog->IsVisible() || dialog->turnEnded ||
        CM_RecreationalScreen::MissionScreenIsVisible())
        return false;
    dialog->CloseThis();
    return true;
}

void CM_EndTurn::EndTurn() {
    if (turnEnded) return;
    SoundManager::Play(SoundManager::UI::MouseClick);
    turnEnded = true;
    SetButtonsInteractable(false);
    SoundManager::Play(SoundManager::UI::Calendar_Click);
    CityMapController::SetActionMarker_Interactive(false);
    CM_RecreationalScreen::NeutralCloseShownScreens();
    UI_Management::CloseAllMenues();
    Tooltip::Hide();
    MapTooltip::Hide();
    if (!PlayerEventManager::PlayEventSequence()) VOVER_Scene::Load(VOVER_Scene::Mission_Results);
}
