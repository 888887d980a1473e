/*
 * Opens one menu object and closes another when its button is clicked, unless the map is absent,
 * the darkening panel is up or the headquarters' ink is active. Awake wires the button to Open,
 * and Start decides whether it can be pressed and fetches the controller that Open asks about the
 * ink. The outline and the enlarged picture are hover effects, undone on opening or when the
 * pointer leaves, with scaled recording the picture's state.
 */
#include "hq/HQ_ClickOpenMenus.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "audio/SoundManager.h"
#include "citymap/CityMapController.h"
#include "citymap/UI_CityMap.h"
#include "engine/ui/Button.h"
#include "hq/HQ_HeadQuarterController.h"
#include "ui/DarkeningPanel.h"
#include "ui/MenueBase_VOVER.h"
#include "ui/UI_Management.h"

void HQ_ClickOpenMenus::Awake() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        engine::Ref<HQ_ClickOpenMenus> self(this);
        button->onClick.AddListener([self] {
            if (HQ_ClickOpenMenus* opener = self.Get()) opener->Open();
        });
    }
}

void HQ_ClickOpenMenus::Start() {
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->SetInteractable(CityMapController::instance.Get() != nullptr);
    headQuarterController = HQ_HeadQuarterController::Current();
}

void HQ_ClickOpenMenus::OnEnable() {
    if (engine::GameObject* outline = m_outline.Get()) outline->SetActive(false);
}

bool HQ_ClickOpenMenus::Open() {
    // A refused click returns false before any sound or change, so callers can tell it from an
    // opening.
    if (!CityMapController::instance || DarkeningPanel::DarkeningPanelActive()) return false;
    if (HQ_HeadQuarterController* hq = headQuarterController.Get(); hq && hq->InkActive())
        return false;
    if (ClickSoundEnabled) SoundManager::Play(SoundManager::UI::MouseClick);
    if (UI_CityMap* screens = UI_CityMap::instance.Get()) {
        // The inventory and the contacts are closed before the new menu is shown, so they don't
        // stay open beside it.
        screens->Close(UI_CityMap::MenueElement::Inventory);
        if (auto* contacts = dynamic_cast<MenueBase_VOVER*>(screens->Contacts.Get()))
            UI_Management::Close(contacts);
    }
    engine::GameObject* opened = menuToOpen.Get();
    if (opened) {
        opened->SetActive(true);
        std::string name = opened->Name();
        // tolower is undefined for negative values, hence the unsigned char. Lowering the name
        // lets an object called "NewsPaper" match "news" and play the reading sound.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name.find("news") != std::string::npos) SoundManager::Play(SoundManager::UI::ReadNews);
    }
    if (engine::GameObject* closed = menuToClose.Get()) closed->SetActive(false);
    Scale(false);
    // Runs after both objects have been switched, so the callback sees the finished state.
    if (afterOpen) afterOpen();
    return true;
}

void HQ_ClickOpenMenus::Scale(bool bigger) {
    // The step is added, not multiplied, so a repeated call would keep growing or shrinking the
    // picture. With a scaleFactor of 0.1, a size of 1 goes to 1.1 and back to 1.
    if (bigger == scaled) return;
    if (engine::GameObject* picture = m_spriteObject.Get()) {
        engine::Vector3 scale = picture->transform().LocalScale();
        const float step = bigger ? scaleFactor : -scaleFactor;
        picture->transform().SetLocalScale({scale.x + step, scale.y + step, scale.z + step});
    }
    scaled = bigger;
}

void HQ_ClickOpenMenus::OnPointerExit(engine::PointerEventData&) {
    CityMapController* cityMap = CityMapController::instance.Get();
    // While a menu is open, the pointer leaving changes nothing, and the outline stays as it is.
    if (!cityMap || cityMap->menuVisible || cityMap->CheckForOpenMenues()) return;
    if (engine::GameObject* outline = m_outline.Get()) outline->SetActive(false);
    Scale(false);
}
