/*
 * Shows the supporter count, the next milestone and a bar for the progress between the last
 * milestone and the next. Shortly after being enabled it gathers the thresholds of the map's
 * markers into the run and draws; later the NewSupport event redraws through SetSupporter. The
 * milestones live in the run, which CollectMilestones feeds and SetSupporter reads, so the bar
 * keeps no numbers of its own.
 */
#include "hq/CM_SupporterBar.h"

#include <set>
#include <string>

#include "base/GlobalEvent.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"

const engine::MethodTable* CM_SupporterBar::GetMethods() const {
    static const engine::MethodTable table{engine::Method<CM_SupporterBar>(
        INVOKE_CheckNextMilestone, &CM_SupporterBar::CheckNextMilestone)};
    return &table;
}

void CM_SupporterBar::OnEnable() {
    supportSubscription_ = RunState::NewSupport.Subscribe(this, &CM_SupporterBar::SetSupporter);
    UpdateCaption();
    engine::Ref<CM_SupporterBar> self(this);
    languageSubscription_ = GlobalEvent::Change_UpdateLanguage.Subscribe([self] {
        if (CM_SupporterBar* bar = self.Get()) bar->UpdateCaption();
    });
    // By then this week's markers have registered with the map.
    Invoke(INVOKE_CheckNextMilestone, 0.01f);
}

void CM_SupporterBar::OnDisable() {
    RunState::NewSupport.Unsubscribe(supportSubscription_);
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
    supportSubscription_ = languageSubscription_ = 0;
}

void CM_SupporterBar::UpdateCaption() {
    if (engine::Text* caption = supporterBarText.Get())
        caption->SetText(Localisation::ui().CityMapText(LocalisationUI::CityMap::Supporters));
}

void CM_SupporterBar::CheckNextMilestone() {
    if (!DataController::instance) return;
    CollectMilestones();
    SetSupporter(RunState::Support());
}

void CM_SupporterBar::CollectMilestones() {
    DataController* run = DataController::instance.Get();
    if (!run) return;
    // The set folds equal thresholds together and sorts them: markers asking for 20, 10 and 20
    // give {10, 20}. Thresholds of 0 or less are left out.
    std::set<int> milestones;
    if (CityMapController* map = CityMapController::instance.Get())
        for (const auto& [key, marker] : map->actionmarkerInScene())
            if (CM_ActionMarker* m = marker.Get())
                if (m->actionData && m->actionData->supportToUnlockChapter > 0)
                    milestones.insert(m->actionData->supportToUnlockChapter);
    // Replaces the run's former values rather than adding to them; without a map the set is empty.
    // It is stored before the check so that the check finds the new thresholds.
    run->supportUnlockValues = milestones;
    run->CheckSupportMilestone();
}

void CM_SupporterBar::SetSupporter(int supporter) {
    DataController* run = DataController::instance.Get();
    if (!run) return;
    const int last = run->lastSupportMilestone;
    const int next = run->nextSupportMilestone;
    if (engine::Text* goal = supporterGoalText.Get()) {
        engine::Transform* parent = goal->gameObject().transform().Parent();
        // A count past the next milestone leaves no goal to name, so the whole parent object is
        // hidden. A count equal to it still shows the goal.
        if (next < supporter) {
            if (parent) parent->gameObject().SetActive(false);
        } else {
            goal->SetText(std::to_string(next));
            if (parent) parent->gameObject().SetActive(true);
        }
    }
    float progress = 1;
    // Equal milestones would divide by zero, so they count as full progress. With last 10, next 30
    // and 15 supporters, progress is 5 / 20 = 0.25.
    if (last != next)
        progress = engine::Mathf::Clamp01(static_cast<float>(supporter - last) /
                                          static_cast<float>(next - last));
    engine::Log::Info("SUPPORT\tlast/current/next " + std::to_string(last) + "/" +
                      std::to_string(supporter) + "/" + std::to_string(next) + "\n\t" +
                      std::to_string(engine::Mathf::RoundToInt(progress * 100)) +
                      "% of next milestone\n");
    if (engine::Text* value = supporterValue.Get()) value->SetText(std::to_string(supporter));
    // Even one supporter fills a tenth of the bar, so that it never looks empty: progress 0.25
    // gives 0.1 + 0.225 = 0.325.
    const float fill = supporter <= 0 ? 0 : 0.1f + 0.9f * progress;
    if (engine::Image* bar = supporterBar.Get()) bar->SetFillAmount(fill);
}
