#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "members/PerkBonus.h"
#include "ui/MenueBase_VOVER.h"

class PerkCard;

// The usable-perks screen: every contact whose bonus is unused, dealt one card after the
// other on the dark ground, then a continue arrow that hands back to whoever opened it.
class PerkVisualisationController : public MenueBase_VOVER {
public:
    // Raised when the screen leaves; the headquarters continues its flow on it.
    static inline engine::StaticEvent<> Left;

    engine::Ref<engine::GameObject> continueArrowHolder;
    std::vector<engine::Ref<PerkCard>> activePerkCards;
    float minPopupTime = 1.5f;
    float defaultInbetweenCards = 0.75f;
    float maxPopupTime = 15;
    std::vector<std::shared_ptr<PerkBonus>> shownPerks;
    int perksAmount = 0;

    // Loads the screen over the scenes that are open; the headquarters' entry point.
    static bool StartPerkScreen();
    // The time between two cards for `shownElements` cards.
    float StepTime(int shownElements) const;

    bool IsVisible() const override;
    void SetVisible(bool show) override;
    void UpdateShown();
    void LeaveScreen();
    void ShowContinue(bool visible);
    void FadeIn(int shownElements);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine Present(int shownElements);
    engine::Coroutine presentation_;
    bool left_ = false;
};

namespace UsablePerksScreen {
void Build(engine::Scene scene);
}
