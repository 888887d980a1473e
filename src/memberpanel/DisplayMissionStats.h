/*
 * Declares the panel's widget references, its display options and the steps that refresh it.
 * UpdateMissionStats is the entry point: it stores the action in currentActionObject and runs the
 * other steps in order. UpdateActiveBoniMali and UpdateVisibleLines work from that stored action
 * and return early when there is none. Leaving the enabled state clears it, so the action has to
 * be handed over again afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "base/actions/ActionData.h"
#include "base/actions/BoniMaliHelper.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "memberpanel/MissionStatsFormat.h"

class ActionObject;
namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

// The panel of the action screens that tells what an action needs and yields with the members
// and items assigned so far. It only formats, colours and shows; the numbers come from the
// action row, the action object and the result calculator.
class DisplayMissionStats : public engine::Behaviour {
public:
    // Used for the item rows and also for the success and risk factors. For those two, costMaxText
    // receives the number and costText only serves to find the line to show or dim.
    struct CostsField {
        engine::Ref<engine::Image> costIcon;
        engine::Ref<engine::Text> costText;
        engine::Ref<engine::Text> costMaxText;
    };

    // Takes precedence over grayOutUnwanted; with both off, unwanted lines are neither hidden nor
    // dimmed.
    bool deactivateUnwanted = false;
    bool grayOutUnwanted = true;
    engine::Color grayOutColor{0.5f, 0.5f, 0.5f, 1};
    // When set, an action that unlocks something has its gains line treated as unwanted.
    bool unlockOverGains = true;
    engine::Ref<engine::Text> lvlValue;
    engine::Ref<engine::Text> skillTitle;
    engine::Ref<engine::Image> skill_1_Icon;
    engine::Ref<engine::Image> skill_2_Icon;
    engine::Ref<engine::Text> singleSkillText;
    engine::Ref<engine::Text> memberTitle;
    engine::Ref<engine::Text> memberNumber;
    engine::Ref<engine::Text> costsTitle;
    // The number of entries limits how many required items can be shown.
    std::vector<CostsField> costFields;
    engine::Ref<engine::Text> gainsTitle;
    engine::Ref<engine::Text> gainsNumber;
    engine::Ref<engine::Text> gainsNumberMax;
    engine::Ref<engine::Image> gainsIcon;
    engine::Ref<engine::Text> unlockedTitle;
    // Filled from the front; the first icon's enabled state decides whether the unlock line counts
    // as wanted.
    std::vector<engine::Ref<engine::Image>> unlockIcons;
    engine::Ref<engine::Text> energieTitle;
    engine::Ref<engine::Text> energyNumber;
    engine::Ref<engine::Text> moralTitle;
    engine::Ref<engine::Text> moralNumber;
    engine::Ref<engine::Text> successChanceTitle;
    engine::Ref<engine::Text> successChance;
    engine::Ref<engine::Text> riskTitle;
    engine::Ref<engine::Text> riskText;
    CostsField successFactor;
    CostsField riskFactor;
    engine::Ref<engine::Slider> successSlider;
    engine::Ref<engine::Slider> riskSlider;
    // May be left unassigned: RecolorSlider then looks for the image under its slider and keeps it
    // here.
    engine::Ref<engine::Image> successFill;
    engine::Ref<engine::Image> riskFill;
    // The defaults come from BarColours, so the panel and the formatting code start from the same
    // palette.
    engine::Color red = MissionStatsFormat::BarColours{}.red;
    engine::Color yellow = MissionStatsFormat::BarColours{}.yellow;
    engine::Color green = MissionStatsFormat::BarColours{}.green;
    engine::Ref<engine::Text> boniTitle;
    // The slot's position ties it to the entry with the same index in the action's list of active
    // boni; maliIcons works the same way.
    std::vector<engine::Ref<engine::Image>> boniIcons;
    engine::Color boniActiveColor{0, 1, 0, 1};
    engine::Ref<engine::Text> maliTitle;
    std::vector<engine::Ref<engine::Image>> maliIcons;
    engine::Color maliActiveColor{1, 0, 0, 1};
    // Set by UpdateMissionStats once a data row is found, and cleared in OnDisable.
    engine::Ref<ActionObject> currentActionObject;

    void UpdateMissionStats(ActionObject& actionObject);
    void UpdateLanguage();

    std::string AverageMissionResult(const ActionObject& actionObject) const;
    std::string MaxAmountGained(const ActionObject& actionObject) const;
    void UpdateBoniMali(const BoniMaliHelper::BoniMaliCollection& collection,
                        std::vector<engine::Ref<engine::Image>>& icons);
    void UpdateActiveBoniMali();
    void ResetBoniMali();
    void UpdateUnlock(const ActionData& actionData);
    void RecolorSlider(engine::Slider& slider, bool positive);
    void UpdateVisibleLines();
    void SetLineVisible(engine::Text* lineTitle, bool show, bool fullDeactivation);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ShowsPreparation(const ActionData& data) const;
    void FillCosts(const ActionObject& actionObject, const ActionData& data);
    void FillGains(const ActionObject& actionObject, const ActionData& data);
    void FillInfluence(engine::Text* field, int value);
    void SetSliderVisible(engine::Slider* slider, bool show);

    // The gains title as the language wrote it, before an item key was put behind it.
    std::string gainsTitleText_;
    // Received in OnEnable and handed back in OnDisable to end the language subscription.
    engine::SubscriptionId language_{};
};
