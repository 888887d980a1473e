/*
 * Writes the chapter's goal and the supporter goal into one text, with each line kept in its own
 * slot of goals so that either can be rebuilt without the other. While enabled, the component
 * listens for language changes, which rebuild both lines, and for new support, which rebuilds the
 * second. Both paths end in UpdateText, which joins the slots and sets the text.
 */
#include "hq/CM_Objective.h"

#include "base/GlobalEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/io/TextTools.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "hq/CM_SupporterBar.h"
#include "localisation/LocaTable.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"

void CM_Objective::Awake() { UpdateAll(); }

const engine::MethodTable* CM_Objective::GetMethods() const {
    static const engine::MethodTable table{engine::Method<CM_Objective>(
        CM_SupporterBar::INVOKE_CheckNextMilestone, &CM_Objective::CheckNextMilestone)};
    return &table;
}

void CM_Objective::OnEnable() {
    UpdateAll();
    Connect(true);
    // The name is looked up in the table from GetMethods, so this call and the entry there must
    // use the same constant.
    Invoke(CM_SupporterBar::INVOKE_CheckNextMilestone, 0.01f);
}

void CM_Objective::CheckNextMilestone() {
    // Collecting comes first because UpdateSupport takes the amount from the run's
    // nextSupportMilestone, not from its argument.
    CM_SupporterBar::CollectMilestones();
    UpdateSupport(RunState::Support());
}

void CM_Objective::OnDisable() { Connect(false); }

void CM_Objective::OnDestroy() { Connect(false); }

void CM_Objective::UpdateAll() {
    UpdateObjective();
    UpdateSupport(RunState::Support());
}

void CM_Objective::Connect(bool newState) {
    // Disabling and destroying both disconnect, so the second of them ends here. A repeated
    // connect ends here too, as it would overwrite the ids needed to unsubscribe.
    if (newState == connected) return;
    if (newState) {
        engine::Ref<CM_Objective> self(this);
        // Told once every text of the new language is in, the chapter's goal among them.
        languageSubscription_ = GlobalEvent::Change_UpdateLanguage.Subscribe([self] {
            if (CM_Objective* o = self.Get()) o->UpdateAll();
        });
        supportSubscription_ = RunState::NewSupport.Subscribe(this, &CM_Objective::UpdateSupport);
    } else {
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
        RunState::NewSupport.Unsubscribe(supportSubscription_);
        languageSubscription_ = supportSubscription_ = 0;
    }
    connected = newState;
}

void CM_Objective::UpdateObjective() {
    DataController* run = DataController::instance.Get();
    // Without a run the first chapter's goal stands in.
    const GameSystemData::Chapter chapter =
        run ? run->Chapter() : GameSystemData::Chapter::Chapter1;
    LocalisationTexts& texts = Localisation::texts();
    goals[0] =
        engine::TextTools::ReplaceAll(texts.ShortUItext(VOVER::ShortUItext::Objective_ChapterGoal),
                                      "{goal}", texts.GetLoadingScreenText(chapter, 2));
    UpdateText();
}

void CM_Objective::UpdateSupport(int) {
    DataController* run = DataController::instance.Get();
    // Without a run the line is still written, with 0 as the amount.
    const int next = run ? run->nextSupportMilestone : 0;
    goals[1] = engine::TextTools::ReplaceAll(
        Localisation::texts().ShortUItext(VOVER::ShortUItext::Objective_Optional), "{amount}",
        std::to_string(next));
    UpdateText();
}

void CM_Objective::UpdateText() {
    std::string text;
    for (const std::string& goal : goals) text += goal + "\n";
    if (!goalText)
        goalText =
            engine::Ref<engine::Text>(gameObject().GetComponentInChildren<engine::Text>(true));
    if (engine::Text* shown = goalText.Get()) shown->SetText(text);
}
