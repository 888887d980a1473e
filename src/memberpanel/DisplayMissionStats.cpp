/*
 * Refreshes the mission panel from an action object and its data row. UpdateMissionStats is the
 * main path: it resolves the row, remembers the action, then writes skills, ratings, boni and
 * mali, costs, gains, unlocks and influences, and finally shows or dims the lines. The later steps
 * read what earlier ones left in currentActionObject and in the icons, so their order matters. A
 * language change rewrites the titles and runs the same path again for the remembered action.
 * Widgets that are not assigned are skipped.
 */
#include "memberpanel/DisplayMissionStats.h"

#include <algorithm>

#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "base/actions/ActionObject.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/VOVER_Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"
#include "engine/io/VectorImage.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "interface/Tooltip.h"
#include "interface/miniTooltip.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "resolution/MissionResultCalculator.h"

namespace {

constexpr engine::Color kShownLine{0, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr std::string_view kNothing = "-";

// Does nothing for an unassigned field, which lets the callers write every line without checking
// the layout first.
void SetText(const engine::Ref<engine::Text>& field, const std::string& text) {
    if (engine::Text* shown = field.Get()) shown->SetText(text);
}

void Enable(const engine::Ref<engine::Image>& image, bool enabled) {
    if (engine::Image* shown = image.Get()) shown->SetEnabled(enabled);
}

void Enable(const engine::Ref<engine::Text>& text, bool enabled) {
    if (engine::Text* shown = text.Get()) shown->SetEnabled(enabled);
}

// Points an existing tooltip component at a new subject and does nothing if the object has none.
// The id is an enum value cast to int, so it only makes sense together with the matching type.
void Hook(engine::Component& on, Tooltip::TooltipType type, int id) {
    if (auto* hook = on.gameObject().GetComponent<miniTooltip>()) {
        hook->type = type;
        hook->matchingKeyID = id;
    }
}

std::string Titled(const std::string& text) { return text + ":"; }

// Zero counts as positive: -1 takes the negative colour, 0 and 1 the positive one. Without a
// palette in the scene the default-constructed colours are used.
engine::Color MoraleColour(int value) {
    VOVER_Color* palette = VOVER_Color::instance.Get();
    VOVER_Color defaults;
    const VOVER_Color& colours = palette ? *palette : defaults;
    return value < 0 ? colours.moralNumberNegative : colours.moralNumberPositive;
}

}  // namespace

// Titles are written once here because a language change while the panel was disabled did not
// reach it. The subscription then covers changes while it is enabled, and its id is kept for
// OnDisable.
void DisplayMissionStats::OnEnable() {
    UpdateLanguage();
    ResetBoniMali();
    language_ =
        GlobalEvent::Change_UpdateLanguage.Subscribe(this, &DisplayMissionStats::UpdateLanguage);
}

void DisplayMissionStats::OnDisable() {
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(language_);
    // Forgetting the action keeps the next OnEnable, which calls UpdateLanguage, from redrawing an
    // action left over from the last showing.
    currentActionObject = nullptr;
}

void DisplayMissionStats::UpdateLanguage() {
    const LocalisationUI& ui = Localisation::ui();
    using Action = LocalisationUI::Action;
    SetText(memberTitle, Titled(ui.ActionText(Action::RequiredMembers)));
    SetText(skillTitle, Titled(ui.ActionText(Action::RequiredSkill)));
    SetText(successChanceTitle, Tooltip::Title("Unsorted_Preparation", MemberData::Gender::none));
    SetText(riskTitle, Tooltip::Title("Unsorted_Danger", MemberData::Gender::none));
    SetText(moralTitle, Titled(ui.ActionText(Action::Morale)));
    SetText(energieTitle, Titled(ui.TooltipText(LocalisationUI::Tooltip::Energy)));
    SetText(costsTitle, Titled(ui.ActionText(Action::RequiredItem)));
    // Keeps a clean copy of the title, since FillGains may add an item key to the visible text.
    gainsTitleText_ = Titled(ui.ActionText(Action::Gains));
    SetText(gainsTitle, gainsTitleText_);
    SetText(unlockedTitle, Titled(ui.ActionText(Action::Unlocks)));
    SetText(boniTitle, Titled(ui.ActionText(Action::MemberBoni)));
    SetText(maliTitle, Titled(ui.ActionText(Action::MemberMali)));
    // The level text, the skill name and other values are localised too, so the whole panel is
    // refreshed. UpdateMissionStats does not call back into UpdateLanguage, so this cannot loop.
    if (ActionObject* shown = currentActionObject.Get()) UpdateMissionStats(*shown);
}

// Preparation and danger are shown only for an action with a first skill that is not a Leader
// mission. The ratings and the visibility of their lines both use this test, so they stay in
// agreement.
bool DisplayMissionStats::ShowsPreparation(const ActionData& data) const {
    return data.required_skill_1 != MemberData::Ability::none &&
           data.missionType != ActionData::MissionType::Leader;
}

void DisplayMissionStats::UpdateMissionStats(ActionObject& actionObject) {
    // The row already attached to the action object wins; GetActionData is asked only when there
    // is none.
    const ActionData::Ref dataRef =
        actionObject.actionData ? actionObject.actionData : actionObject.GetActionData();
    // Returning here leaves the panel and currentActionObject as they were, because nothing has
    // been written yet.
    if (!dataRef) {
        engine::Log::Error("Mission stats: the action object " + actionObject.gameObject().Name() +
                           " has no action row");
        return;
    }
    const ActionData& data = *dataRef;
    engine::Log::Info("************UPDATE MISSION STATS " +
                      engine::Enum<keys::ActionKey>::Name(data.actionKey));
    SetText(lvlValue, engine::TextTools::ReplaceAll(
                          Localisation::texts().ShortUItext(VOVER::ShortUItext::MissionStats_Level),
                          "{level}", MissionStatsFormat::Decimal(data.difficulty)));
    // Must be set before the steps below: UpdateBoniMali takes the action's name for its warnings
    // from it, and UpdateActiveBoniMali and UpdateVisibleLines read the action through it.
    currentActionObject = &actionObject;
    SetText(memberNumber, std::to_string(data.minMember));

    const bool firstSkill = data.required_skill_1 != MemberData::Ability::none;
    const bool secondSkill = data.required_skill_2 != MemberData::Ability::none;
    // With one skill the panel shows its icon and its name. With two, the name gives way to the
    // second icon. With no first skill the text field shows a dash instead of a name.
    if (firstSkill) {
        if (engine::Image* icon = skill_1_Icon.Get()) {
            icon->SetEnabled(true);
            icon->SetVectorImage(engine::Picture::Of(IconManager::GetSVG(data.required_skill_1)));
            Hook(*icon, Tooltip::TooltipType::Ability, static_cast<int>(data.required_skill_1));
        }
        if (engine::Text* single = singleSkillText.Get()) {
            single->SetEnabled(!secondSkill);
            if (!secondSkill) {
                single->SetText(LocalisationVariables::Ability(data.required_skill_1));
                Hook(*single, Tooltip::TooltipType::Ability,
                     static_cast<int>(data.required_skill_1));
            }
        }
    } else {
        Enable(skill_1_Icon, false);
        Enable(singleSkillText, true);
        SetText(singleSkillText, std::string(kNothing));
    }
    if (engine::Image* icon = skill_2_Icon.Get()) {
        icon->SetEnabled(secondSkill);
        if (secondSkill) {
            icon->SetVectorImage(engine::Picture::Of(IconManager::GetSVG(data.required_skill_2)));
            Hook(*icon, Tooltip::TooltipType::Ability, static_cast<int>(data.required_skill_2));
        }
    }

    MissionResultCalculator* calculator = MissionResultCalculator::instance.Get();
    // Only a missing calculator deserves the warning; an action that has no preparation to show
    // gets its dashes silently.
    if (ShowsPreparation(data) && !calculator)
        engine::Log::Warning("Mission stats: no result calculator to rate " +
                             engine::Enum<keys::ActionKey>::Name(data.actionKey));
    if (ShowsPreparation(data) && calculator) {
        const float preparation = calculator->Preparation01(actionObject, true, false);
        SetText(successChance, MissionStatsFormat::Percent(preparation));
        SetText(riskText, ActionData::GetRisk(actionObject.UpdateMissionRisk()));
        const float danger = calculator->Danger01(actionObject, true);
        if (engine::Slider* bar = successSlider.Get()) {
            bar->SetValueWithoutNotify(preparation);
            // RecolorSlider reads the slider's current value, so the value has to be set first or
            // the colour would belong to the previous one.
            RecolorSlider(*bar, true);
        }
        if (engine::Slider* bar = riskSlider.Get()) {
            bar->SetValueWithoutNotify(danger);
            RecolorSlider(*bar, false);
        }
        SetText(successFactor.costMaxText, MissionStatsFormat::Decimal(preparation));
        SetText(riskFactor.costMaxText, MissionStatsFormat::Decimal(danger));
    } else {
        SetText(successChance, std::string(kNothing));
        SetText(riskText, std::string(kNothing));
    }

    // The icons are placed first and coloured by UpdateActiveBoniMali afterwards, because a slot
    // may hold a different trait than at the last refresh.
    UpdateBoniMali(data.boni, boniIcons);
    UpdateBoniMali(data.mali, maliIcons);
    UpdateActiveBoniMali();
    FillCosts(actionObject, data);
    FillGains(actionObject, data);
    UpdateUnlock(data);
    FillInfluence(moralNumber.Get(), data.moralInfluence);
    FillInfluence(energyNumber.Get(), data.energyInfluence);
    // Runs last because it checks whether UpdateUnlock left the first unlock icon enabled.
    UpdateVisibleLines();
}

// Writes one row per cost field, pairing field i with required item i. With two fields and three
// required items the third item is not shown. Rows without an item are hidden, except that the
// first shows a dash when nothing is required.
void DisplayMissionStats::FillCosts(const ActionObject& actionObject, const ActionData& data) {
    for (size_t i = 0; i < costFields.size(); ++i) {
        const CostsField& field = costFields[i];
        if (i < data.requiredItems.size()) {
            const ActionData::RequiredItem& item = data.requiredItems[i];
            // Items already put into the mission's inventory count as held along with those the
            // group owns. If 3 are needed, the group owns 2 and the mission holds 1, the row reads
            // 3 and (3).
            const int held =
                RunState::GroupOwned(item.key) + actionObject.missionInventory.Count(item.key);
            std::string amount = std::to_string(item.amount);
            SetText(field.costMaxText, "(" + std::to_string(held) + ")");
            IconManager::SVG picture = IconManager::GetSVG(item.key);
            if (engine::Image* icon = field.costIcon.Get()) {
                icon->SetEnabled(picture != nullptr);
                if (picture) {
                    icon->SetVectorImage(engine::Picture::Of(picture));
                    miniTooltip::Set(*icon, item.key);
                }
            }
            // Without a picture the item's key name follows the amount, so the player can still
            // tell what is needed.
            if (!picture) amount += "(" + engine::Enum<ItemData::ItemKey>::Name(item.key) + ")";
            SetText(field.costText, amount);
            Enable(field.costText, true);
            Enable(field.costMaxText, true);
        } else {
            Enable(field.costIcon, false);
            Enable(field.costMaxText, false);
            Enable(field.costText, i == 0);
            if (i == 0) SetText(field.costText, std::string(kNothing));
        }
    }
}

// Formats the scatter's lower and upper bound as a range. The last argument is the only difference
// from the call in MaxAmountGained. Without a calculator both bounds stay 0.
std::string DisplayMissionStats::AverageMissionResult(const ActionObject& actionObject) const {
    int min = 0, max = 0;
    if (MissionResultCalculator* calculator = MissionResultCalculator::instance.Get())
        calculator->GainItem_Scatter(min, max, actionObject, true, false);
    return MissionStatsFormat::Range(min, max);
}

// Uses only the upper bound of the scatter: bounds of 2 and 5 give "(5)". Without a calculator the
// result is "(0)".
std::string DisplayMissionStats::MaxAmountGained(const ActionObject& actionObject) const {
    int min = 0, max = 0;
    if (MissionResultCalculator* calculator = MissionResultCalculator::instance.Get())
        calculator->GainItem_Scatter(min, max, actionObject, true, true);
    return "(" + std::to_string(max) + ")";
}

void DisplayMissionStats::FillGains(const ActionObject& actionObject, const ActionData& data) {
    // The title is rebuilt from the language's own text on every refresh, so an item key put
    // behind it never piles up.
    if (gainsTitleText_.empty() && gainsTitle) gainsTitleText_ = gainsTitle->GetText();
    SetText(gainsTitle, gainsTitleText_);
    // An action that yields no item ends here with dashes and no icon, so the calculator is not
    // asked.
    if (data.gainedItem == ItemData::ItemKey::NONE) {
        SetText(gainsNumber, std::string(kNothing));
        SetText(gainsNumberMax, std::string(kNothing));
        Enable(gainsIcon, false);
        return;
    }
    SetText(gainsNumber, AverageMissionResult(actionObject));
    // A Leader mission leaves the maximum blank, unlike the dash that stands for no gain at all.
    SetText(gainsNumberMax, data.missionType == ActionData::MissionType::Leader
                                ? std::string()
                                : MaxAmountGained(actionObject));
    IconManager::SVG picture = IconManager::GetSVG(data.gainedItem);
    if (engine::Image* icon = gainsIcon.Get()) {
        icon->SetEnabled(picture != nullptr);
        if (picture) {
            icon->SetVectorImage(engine::Picture::Of(picture));
            miniTooltip::Set(*icon, data.gainedItem);
        }
    }
    if (!picture)
        SetText(gainsTitle, gainsTitleText_ + "(" +
                                engine::Enum<ItemData::ItemKey>::Name(data.gainedItem) + ")");
}

// Serves both morale and energy, so the two numbers share the same pair of colours.
void DisplayMissionStats::FillInfluence(engine::Text* field, int value) {
    if (!field) return;
    field->SetText(MissionStatsFormat::Influence(value));
    field->SetColor(MoraleColour(value));
}

// Fills the icon row from the left with views, then jobs, then quirks, and disables the slots left
// over. The order matters because UpdateActiveBoniMali later finds a trait's slot by its index
// alone.
void DisplayMissionStats::UpdateBoniMali(const BoniMaliHelper::BoniMaliCollection& collection,
                                         std::vector<engine::Ref<engine::Image>>& icons) {
    const std::string key =
        currentActionObject ? engine::Enum<keys::ActionKey>::Name(currentActionObject->actionKey)
                            : std::string("NONE");
    // Index of the next free slot, shared by all three loops so that each kind continues where the
    // one before it stopped.
    size_t used = 0;
    // One kind after the other; a kind that no longer fits is reported once and left there.
    auto place = [&](IconManager::SVG picture, Tooltip::TooltipType type, int id,
                     const std::string& overflow) {
        // Returning false ends only the current loop. With 4 slots, 3 views, 2 jobs and 1 quirk,
        // the views and the first job fit; the second job logs a warning, and so does the quirk.
        if (used >= icons.size()) {
            engine::Log::Warning(overflow);
            return false;
        }
        if (!picture) picture = IconManager::UngroupedSVG("CANDIDATE_icon");
        if (!picture) return true;
        if (engine::Image* slot = icons[used].Get()) {
            slot->SetVectorImage(engine::Picture::Of(picture));
            slot->SetEnabled(true);
            Hook(*slot, type, id);
        }
        // Counts even when the slot's reference is empty, so the traits after it keep their
        // positions.
        ++used;
        return true;
    };
    const std::string viewsOverflow =
        key + ": BoniMaliLists extends over IconSlotLength[" + std::to_string(icons.size()) + "]";
    const std::string othersOverflow = key + ": BoniMaliLists extends over IconSlotLength";
    for (auto view : collection.politics)
        if (!place(IconManager::GetSVG(view), Tooltip::TooltipType::PoliticalView,
                   static_cast<int>(view), viewsOverflow))
            break;
    for (auto job : collection.jobs)
        if (!place(IconManager::GetSVG(job), Tooltip::TooltipType::OccupationCathegory,
                   static_cast<int>(job), othersOverflow))
            break;
    for (auto quirk : collection.quirks)
        if (!place(IconManager::GetSVG(quirk), Tooltip::TooltipType::Quirk, static_cast<int>(quirk),
                   othersOverflow))
            break;
    for (size_t i = used; i < icons.size(); ++i) Enable(icons[i], false);
}

// Entry i of the action's active list belongs to icon i. A value other than none means the trait
// is matched, and it also tells the tooltip which gender to word itself for.
void DisplayMissionStats::UpdateActiveBoniMali() {
    ActionObject* action = currentActionObject.Get();
    if (!action) return;
    auto light = [](const std::vector<MemberData::Gender>& active,
                    std::vector<engine::Ref<engine::Image>>& icons, engine::Color lit) {
        // The shorter of the two lists sets the limit, so neither is read past its end when their
        // lengths differ.
        const size_t count = std::min(active.size(), icons.size());
        for (size_t i = 0; i < count; ++i) {
            engine::Image* slot = icons[i].Get();
            if (!slot) continue;
            const bool matched = active[i] != MemberData::Gender::none;
            // Unmatched slots are painted white again, otherwise a trait would stay lit after the
            // matching member is taken off the action.
            slot->SetColor(matched ? lit : kWhite);
            if (matched)
                if (auto* hook = slot->gameObject().GetComponent<miniTooltip>())
                    hook->usedGender = active[i];
        }
    };
    light(action->activeBoni, boniIcons, boniActiveColor);
    light(action->activeMali, maliIcons, maliActiveColor);
}

// Clears the highlight only; pictures and the enabled state of the icons stay as they are.
void DisplayMissionStats::ResetBoniMali() {
    for (auto* icons : {&boniIcons, &maliIcons})
        for (auto& icon : *icons)
            if (engine::Image* slot = icon.Get()) slot->SetColor(kWhite);
}

// Shows which actions on the map need a chapter token that this action would newly produce. Tokens
// the run already holds are dropped first, then the markers are searched, and the hits are sorted
// and given to the icons.
void DisplayMissionStats::UpdateUnlock(const ActionData& actionData) {
    auto hideAll = [this] {
        for (auto& icon : unlockIcons) Enable(icon, false);
    };
    RunState* run = RunState::Current();
    std::vector<keys::ActionKey> fresh;
    for (keys::ActionKey token : actionData.producedTokenChapter) {
        // Without a current run no token counts as held, so all the produced tokens are treated as
        // new.
        const bool held = run && std::find(run->actionTokens.begin(), run->actionTokens.end(),
                                           token) != run->actionTokens.end();
        if (!held) fresh.push_back(token);
    }
    CityMapController* map = CityMapController::instance.Get();
    // Hiding the icons matters here: UpdateVisibleLines takes an enabled first icon to mean that
    // something is unlocked.
    if (fresh.empty() || !map) {
        hideAll();
        return;
    }
    std::vector<const ActionData*> unlocked;
    for (const auto& [key, marker] : map->actionmarkerInScene()) {
        CM_ActionMarker* shown = marker.Get();
        if (!shown || !shown->actionData) continue;
        for (keys::ActionKey needed : shown->actionData->requiredTokenChapter)
            if (std::find(fresh.begin(), fresh.end(), needed) != fresh.end())
                unlocked.push_back(shown->actionData.get());
    }
    // Sorts by ascending supportToUnlockChapter, so when there are more hits than icons the lowest
    // values are the ones shown. Values 30, 10, 20 become 10, 30, 20 after the first pass and 10,
    // 20, 30 after the second. Equal values may change places.
    for (size_t i = 0; i < unlocked.size(); ++i)
        for (size_t j = i + 1; j < unlocked.size(); ++j)
            if (unlocked[j]->supportToUnlockChapter < unlocked[i]->supportToUnlockChapter)
                std::swap(unlocked[i], unlocked[j]);
    for (size_t i = 0; i < unlockIcons.size(); ++i) {
        engine::Image* icon = unlockIcons[i].Get();
        if (!icon) continue;
        icon->SetEnabled(i < unlocked.size());
        if (i >= unlocked.size()) continue;
        icon->SetVectorImage(engine::Picture::Of(IconManager::GetSVG(unlocked[i]->actionType)));
        miniTooltip::Set(*icon, unlocked[i]->actionKey);
    }
}

// Colours the bar by its value relative to its maximum. The positive flag goes to BarColour and
// also chooses which fill image is used, success or risk.
void DisplayMissionStats::RecolorSlider(engine::Slider& slider, bool positive) {
    const engine::Color colour =
        MissionStatsFormat::BarColour(slider.Value(), slider.MaxValue(), positive,
                                      MissionStatsFormat::BarColours{red, yellow, green});
    // A reference to the member, so an image found below is stored in the panel and later calls
    // skip the search.
    engine::Ref<engine::Image>& fill = positive ? successFill : riskFill;
    if (!fill) {
        // The second image found under the slider is taken as the fill. A bar whose children are
        // built in another order needs its fill assigned directly.
        auto images = slider.gameObject().GetComponentsInChildren<engine::Image>(true);
        if (images.size() < 2) {
            engine::Log::Warning("Mission stats: the bar " + slider.gameObject().Name() +
                                 " has no fill image");
            return;
        }
        fill = images[1];
    }
    fill->SetColor(colour);
}

// Acts on the parent of the title, which stands for the whole line. A title without a parent is
// left alone.
void DisplayMissionStats::SetLineVisible(engine::Text* lineTitle, bool show,
                                         bool /*fullDeactivation*/) {
    if (!lineTitle) return;
    engine::GameObject* line = lineTitle->gameObject().Parent();
    if (!line) return;
    // Deactivating takes precedence over greying, and the colours are then not touched. If both
    // flags are off the line stays as it is.
    if (deactivateUnwanted) {
        line->SetActive(show);
        return;
    }
    if (!grayOutUnwanted) return;
    const engine::Color colour = show ? kShownLine : grayOutColor;
    lineTitle->SetColor(colour);
    // Only the title and the second text found under the line change colour; further texts keep
    // theirs.
    auto texts = line->GetComponentsInChildren<engine::Text>(true);
    if (texts.size() > 1) texts[1]->SetColor(colour);
}

// A slider has no greyed state here: unless unwanted lines are deactivated, it stays as it is.
void DisplayMissionStats::SetSliderVisible(engine::Slider* slider, bool show) {
    if (!slider) return;
    if (deactivateUnwanted) slider->gameObject().SetActive(show);
}

void DisplayMissionStats::UpdateVisibleLines() {
    ActionObject* action = currentActionObject.Get();
    const ActionData::Ref data = !action              ? nullptr
                                 : action->actionData ? action->actionData
                                                      : action->GetActionData();
    if (!data) return;
    const bool firstSkill = data->required_skill_1 != MemberData::Ability::none;
    const bool preparation = ShowsPreparation(*data);
    const bool gains = data->gainedItem != ItemData::ItemKey::NONE;
    // Checking the first icon is enough, since UpdateUnlock fills the icons from the front.
    const bool unlocks =
        !unlockIcons.empty() && unlockIcons.front() && unlockIcons.front()->Enabled();
    SetLineVisible(skillTitle.Get(), firstSkill, false);
    SetLineVisible(costsTitle.Get(), !data->requiredItems.empty(), false);
    SetLineVisible(successFactor.costText.Get(), preparation, false);
    SetSliderVisible(successSlider.Get(), preparation);
    SetLineVisible(riskFactor.costText.Get(), preparation, false);
    SetSliderVisible(riskSlider.Get(), preparation);
    // With this flag on, gains count as wanted only if nothing is unlocked, so the two lines are
    // not both shown as active. With it off, each line is judged on its own.
    if (unlockOverGains) {
        SetLineVisible(unlockedTitle.Get(), unlocks, false);
        SetLineVisible(gainsTitle.Get(), !unlocks && gains, false);
    } else {
        SetLineVisible(gainsTitle.Get(), gains, false);
        SetLineVisible(unlockedTitle.Get(), unlocks, false);
    }
    SetLineVisible(boniTitle.Get(), data->boni.Length() > 0, false);
    SetLineVisible(maliTitle.Get(), data->mali.Length() > 0, false);
}
