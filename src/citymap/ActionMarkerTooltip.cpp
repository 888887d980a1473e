/*
 * Builds and fills the card that describes a marker's action. Build creates the whole element tree
 * once; afterwards the card is driven by CityMapController's events, with SetBase filling the
 * content, SetStatus the bottom line and Show placing and toggling it. Two containers share the
 * same face, one for known actions and one for actions still waiting for supporters, and SetBase
 * decides which is active. One card serves all markers, so each fill must also switch off what the
 * previous action left behind.
 */
#include "citymap/ActionMarkerTooltip.h"

#include <algorithm>

#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "citymap/CityMapController.h"
#include "citymap/MapCardLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "interface/TooltipNearMouse.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"

namespace {

using Look = engine::GlyphStyle;
constexpr float kIcon = 72;
constexpr float kRow = 36;
constexpr float kRowsTop = 112;
constexpr float kValueLeft = 350;
constexpr float kSlotIcon = 44;
// Room for the five rows and two strips of slot height, one for costs and gains and one for the
// status: 112 + 180 + 88 = 380, plus two paddings.
constexpr float kHeight = kRowsTop + 5 * kRow + 2 * kSlotIcon + 2 * MapCardLook::kPadding;
constexpr float kUnknownHeight = kRowsTop + 2 * kRow + MapCardLook::kPadding;

// Like the two helpers below, does nothing when the element is not set, so a card with only some
// of its fields filled can still be used.
template <typename T>
void Enable(const engine::Ref<T>& element, bool on) {
    if (T* e = element.Get()) e->SetEnabled(on);
}

void SetText(const engine::Ref<engine::Text>& field, const std::string& text) {
    if (engine::Text* t = field.Get()) t->SetText(text);
}

// Also switches the image on or off by whether there is a picture. A caller that wants a different
// state must call Enable afterwards.
void SetPicture(const engine::Ref<engine::Image>& image, const IconManager::SVG& svg) {
    if (engine::Image* i = image.Get()) {
        i->SetVectorImage(engine::Picture::Of(svg));
        i->SetEnabled(svg != nullptr);
    }
}

std::string KeyName(keys::ActionKey key) { return engine::Enum<keys::ActionKey>::Name(key); }

// True for a locked action that may be seen early but lacks support. With a threshold of 5, a
// support of 3 gives the unknown card and 5 gives the known one; a threshold below 2 never gives
// the unknown card. Without a run, only the action's own flag can make it visible.
bool ShowsUnknown(const ActionData& action) {
    const RunState* run = RunState::Current();
    const bool visibleInChapter = run && run->chapterVisibleActions.contains(action.actionKey);
    return !action.Unlocked() && (action.showWithoutTokenOrSupport || visibleInChapter) &&
           action.supportToUnlockChapter >= 2 &&
           RunState::Support() < action.supportToUnlockChapter;
}

// The run's own row is preferred. If there is none, the supporter is set on a temporary copy,
// because the action passed in is const and must stay as it is.
MemberData::Gender ContactGender(const ActionData& action) {
    RunState* run = RunState::Current();
    if (ActionData::Ref row = run ? run->FindActionData(action.actionKey) : nullptr)
        return row->Supporter();
    ActionData copy;
    copy.actionKey = action.actionKey;
    copy.SetSupporter(action.unlockChar);
    return copy.Supporter();
}

}  // namespace

ActionMarkerTooltip& ActionMarkerTooltip::Build(engine::GameObject& canvas) {
    using namespace MapCardLook;
    engine::RectTransform& root = Root(canvas, "ActionMarkerTooltip", {kWidth, kHeight});
    // The component sits on the root while Show toggles only the face below it. Hiding the card
    // therefore does not deactivate the object that listens to the events.
    auto* card = root.gameObject().AddComponent<ActionMarkerTooltip>();
    engine::GameObject& face = Face(root);
    card->tooltipCard = engine::Ref<engine::GameObject>(&face);
    const float inner = kWidth - 2 * kPadding - 8;
    // Both containers are stretched over the full face with no offsets, so positions in either are
    // measured from the same corner and the two can replace each other.
    auto* known = engine::RectTransform::CreateObject("Known", &face);
    known->SetAnchors({0, 0}, {1, 1});
    known->SetOffsetMin({0, 0});
    known->SetOffsetMax({0, 0});
    auto* unknown = engine::RectTransform::CreateObject("Unknown", &face);
    unknown->SetAnchors({0, 0}, {1, 1});
    unknown->SetOffsetMin({0, 0});
    unknown->SetOffsetMax({0, 0});
    engine::GameObject& k = known->gameObject();
    engine::GameObject& u = unknown->gameObject();
    card->actiontooltipContainer = engine::Ref<engine::GameObject>(&k);
    card->unknowntooltipContainer = engine::Ref<engine::GameObject>(&u);
    auto text = [](engine::GameObject& parent, const char* name, engine::Vector2 at,
                   engine::Vector2 size, float font, Look style) {
        return engine::Ref<engine::Text>(&Label(parent, name, at, size, font, style));
    };
    auto icon = [](engine::GameObject& parent, const char* name, engine::Vector2 at, float size) {
        return engine::Ref<engine::Image>(&Icon(parent, name, at, size));
    };
    const float besideIcon = kPadding * 2 + kIcon;
    card->missionIconImage = icon(k, "MissionIcon", {kPadding, kPadding}, kIcon);
    card->m_tooltip_Title =
        text(k, "Title", {besideIcon, kPadding}, {kWidth - besideIcon - kPadding - 8, kIcon + 8},
             kTitleFontSize, Look::Bold);
    const float labelWidth = kValueLeft - kPadding - 8;
    const float valueWidth = kWidth - kValueLeft - kPadding - 8;
    // Places a label and, if asked for, a value on the row of the given index; index 3 lies at 112
    // + 3 * 36 = 220. A null valueField leaves the value out, as the skill row needs, since it
    // shows icons there.
    auto row = [&](engine::GameObject& parent, const char* label, const char* value, int index,
                   engine::Ref<engine::Text>& labelField, engine::Ref<engine::Text>* valueField) {
        const float y = kRowsTop + kRow * static_cast<float>(index);
        labelField =
            text(parent, label, {kPadding, y}, {labelWidth, kRow}, kTextFontSize, Look::Normal);
        if (valueField)
            *valueField =
                text(parent, value, {kValueLeft, y}, {valueWidth, kRow}, kTextFontSize, Look::Bold);
    };
    row(k, "SkillLabel", "", 0, card->m_attribute_text, nullptr);
    card->skill_1_icon = icon(k, "Skill1", {kValueLeft, kRowsTop - 2}, kRow - 2);
    // One icon width plus a gap further right: 350 + 36 + 4 = 390, against 350 for the first.
    card->skill_2_icon = icon(k, "Skill2", {kValueLeft + kRow + 4, kRowsTop - 2}, kRow - 2);
    row(k, "RiskLabel", "RiskValue", 1, card->m_risk_text, &card->m_risk_value);
    row(k, "DurationLabel", "DurationValue", 2, card->m_duration_text, &card->m_duration_value);
    row(k, "MembersLabel", "MembersValue", 3, card->m_members_text, &card->m_members_value);
    row(k, "EnergyLabel", "EnergyValue", 4, card->m_energy_text, &card->m_energy_value);
    const float slotsTop = kRowsTop + 5 * kRow + kPadding / 2;
    card->costsArrowImage = text(k, "CostsArrow", {kPadding, slotsTop + 6}, {28, kSlotIcon},
                                 kTitleFontSize, Look::Bold);
    for (size_t i = 0; i < kCostSlots; ++i) {
        // Slots repeat every 44 + 62 = 106 units. An amount starts 48 after its icon and is 56
        // wide, so it ends at 104, just before the next slot.
        const float x = kPadding + 32 + static_cast<float>(i) * (kSlotIcon + 62);
        card->costsImages[i] =
            icon(k, ("Cost" + std::to_string(i)).c_str(), {x, slotsTop}, kSlotIcon);
        card->m_tooltip_costs_amounts[i] =
            text(k, ("CostAmount" + std::to_string(i)).c_str(), {x + kSlotIcon + 4, slotsTop + 8},
                 {56, kSlotIcon}, kTextFontSize, Look::Bold);
    }
    // Measured from the right edge, so the gain keeps its place however many cost slots are in
    // use. Its arrow starts 32 to the left and is 28 wide, which leaves a gap of 4.
    const float gainsLeft = kWidth - kPadding - 8 - kSlotIcon;
    card->gainsArrowImage = text(k, "GainsArrow", {gainsLeft - 32, slotsTop + 6}, {28, kSlotIcon},
                                 kTitleFontSize, Look::Bold);
    card->gainsImage = icon(k, "Gains", {gainsLeft, slotsTop}, kSlotIcon);
    card->m_tooltip_status_text = text(k, "Status", {kPadding, slotsTop + kSlotIcon + kPadding / 2},
                                       {inner, kSlotIcon}, kTextFontSize, Look::Italic);
    card->m_tooltip_status_text->SetColor(kMuted);
    for (engine::Ref<engine::Text>* arrow : {&card->costsArrowImage, &card->gainsArrowImage}) {
        (*arrow)->SetText("\xE2\x86\x92");
        (*arrow)->SetColor(kMuted);
    }

    card->unknown_title_text =
        text(u, "UnknownTitle", {kPadding, kPadding}, {inner, kIcon}, kTitleFontSize, Look::Bold);
    card->unknown_neededSupporters_text = text(u, "NeededSupportersLabel", {kPadding, kRowsTop},
                                               {labelWidth, kRow * 2}, kTextFontSize, Look::Normal);
    card->unknown_NeededSupporters_value = text(u, "NeededSupportersValue", {kValueLeft, kRowsTop},
                                                {valueWidth, kRow}, kTitleFontSize, Look::Bold);
    u.SetActive(false);
    // Has to come after all labels are created, because SetText skips fields that are not set yet.
    card->UpdateLanguage();
    return *card;
}

// The labels are refreshed first because a language change made while this component was disabled
// did not reach it.
void ActionMarkerTooltip::OnEnable() {
    UpdateLanguage();
    GlobalEvent::Change_UpdateLanguage.Subscribe(this, &ActionMarkerTooltip::UpdateLanguage);
    CityMapController::Tooltip_ActionMarker_Base.Subscribe(this, &ActionMarkerTooltip::SetBase);
    CityMapController::Tooltip_ActionMarker_Status.Subscribe(this, &ActionMarkerTooltip::SetStatus);
    CityMapController::Tooltip_ActionMarker_Show.Subscribe(this, &ActionMarkerTooltip::Show);
}

// Mirrors OnEnable one for one. A subscription added there needs its counterpart here, or the
// event would keep calling a disabled card.
void ActionMarkerTooltip::OnDisable() {
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(this, &ActionMarkerTooltip::UpdateLanguage);
    CityMapController::Tooltip_ActionMarker_Base.Unsubscribe(this, &ActionMarkerTooltip::SetBase);
    CityMapController::Tooltip_ActionMarker_Status.Unsubscribe(this,
                                                               &ActionMarkerTooltip::SetStatus);
    CityMapController::Tooltip_ActionMarker_Show.Unsubscribe(this, &ActionMarkerTooltip::Show);
}

// Touches the fixed labels only. Title, values and status keep their text until the next SetBase
// or SetStatus.
void ActionMarkerTooltip::UpdateLanguage() {
    using Action = LocalisationUI::Action;
    using Tip = LocalisationUI::Tooltip;
    const LocalisationUI& ui = Localisation::ui();
    SetText(m_attribute_text, ui.ActionText(Action::RequiredSkill));
    SetText(m_risk_text, ui.ActionText(Action::Risk));
    SetText(m_duration_text, ui.ActionText(Action::DurationInWeeks));
    SetText(m_members_text, ui.ActionText(Action::RequiredMembers));
    SetText(m_energy_text, ui.TooltipText(Tip::Energy));
    SetText(unknown_title_text, ui.TooltipText(Tip::UnknownMission));
    SetText(unknown_neededSupporters_text, ui.TooltipText(Tip::Needs));
}

void ActionMarkerTooltip::SetBase(const ActionData& actionData, keys::DistrictKey district,
                                  const std::vector<MemberData*>& involved) {
    // Decided afresh on every call, so an action moves to the full card once its support is
    // reached. In the unknown case the known container keeps its old content but is switched off
    // below.
    useUnknown = ShowsUnknown(actionData);
    if (useUnknown) {
        SetText(unknown_NeededSupporters_value,
                "x" + std::to_string(actionData.supportToUnlockChapter));
    } else {
        FillKnown(actionData, district, involved);
    }
    if (engine::GameObject* known = actiontooltipContainer.Get()) known->SetActive(!useUnknown);
    if (engine::GameObject* unknown = unknowntooltipContainer.Get()) unknown->SetActive(useUnknown);
}

void ActionMarkerTooltip::FillKnown(const ActionData& actionData, keys::DistrictKey district,
                                    const std::vector<MemberData*>& involved) {
    const MemberData::Ability first = actionData.required_skill_1;
    const MemberData::Ability second = actionData.required_skill_2;
    const bool two = first != MemberData::Ability::none && second != MemberData::Ability::none;
    // Puts the two icons in ability order whichever way the action lists them: abilities valued 4
    // and 2 are swapped, so the first icon shows 2. With a single ability there is nothing to
    // swap.
    const bool swap = two && static_cast<int>(first) > static_cast<int>(second);
    if (first != MemberData::Ability::none)
        SetPicture(skill_1_icon, IconManager::GetSVG(swap ? second : first));
    if (second != MemberData::Ability::none)
        SetPicture(skill_2_icon, IconManager::GetSVG(swap ? first : second));

    std::string title =
        Localisation::vars().ActionName(actionData.actionKey, district, ContactGender(actionData));
    // Placeholders count from 1 while the list counts from 0, so involved[0] fills the first. The
    // search beforehand spares other titles the log line and the loop.
    if (title.find("{involved") != std::string::npos) {
        engine::Log::Info("Replacing involved in " + KeyName(actionData.actionKey));
        for (size_t i = 0; i < involved.size(); ++i)
            title = Localisation::ReplaceInvolved(std::move(title), involved[i],
                                                  static_cast<int>(i) + 1);
    }
    SetText(m_tooltip_Title, title);
    SetPicture(missionIconImage, IconManager::GetSVG(actionData.actionType));
    SetText(m_risk_value, ActionData::GetRisk(actionData.MissionRisk(district)));
    SetText(m_duration_value, std::to_string(actionData.duration));

    // The checks run from weakest to strongest, each overwriting the last. A recreational action
    // that also gains an item shows the item, not the morale icon.
    IconManager::SVG gains;
    if (actionData.actionType == keys::ActionType::MAKE_CONTACT)
        gains = IconManager::UngroupedSVG("CANDIDATE_icon");
    if (actionData.missionType == keys::MissionType::Recreational)
        gains = IconManager::UngroupedSVG("MORALE_icon");
    if (actionData.gainedItem != ItemData::ItemKey::NONE)
        gains = IconManager::GetSVG(actionData.gainedItem);
    // Having no gain is a normal case: it is logged as information, and both picture and arrow are
    // switched off.
    if (!gains) engine::Log::Info(KeyName(actionData.actionKey) + " Marker: No Gains Icon.");
    SetPicture(gainsImage, gains);
    Enable(gainsArrowImage, gains != nullptr);

    FillCosts(actionData);
    FillEnergyAndMembers(actionData);
    // Must follow the SetPicture calls above, which switch icons on by themselves. An action
    // without a first ability hides the label and both icons.
    Enable(m_attribute_text, first != MemberData::Ability::none);
    Enable(skill_1_icon, first != MemberData::Ability::none);
    Enable(skill_2_icon, first != MemberData::Ability::none && second != MemberData::Ability::none);
    lastShown = actionData.actionKey;
    SetText(m_risk_text, Localisation::ui().ActionText(LocalisationUI::Action::Risk));
}

// Fills the slots in the order of the required items; entries past kCostSlots are not drawn.
void ActionMarkerTooltip::FillCosts(const ActionData& actionData) {
    const auto& required = actionData.requiredItems;
    Enable(costsArrowImage, !required.empty());
    for (size_t i = 0; i < kCostSlots; ++i) {
        engine::Image* image = costsImages[i].Get();
        engine::Text* amount = m_tooltip_costs_amounts[i].Get();
        // Icon and amount are both switched off, otherwise a slot would still show a cost of the
        // action displayed before.
        if (i >= required.size()) {
            if (image) image->SetEnabled(false);
            if (amount) amount->SetEnabled(false);
            continue;
        }
        const ActionData::RequiredItem& item = required[i];
        IconManager::SVG svg = IconManager::GetSVG(item.key);
        // A missing picture is only logged. SetPicture then hides the image, while the amount
        // beside it is still shown.
        if (!svg)
            engine::Log::Warning(
                "Could not load " +
                engine::TextTools::ToUpper(engine::Enum<ItemData::ItemKey>::Name(item.key), "en") +
                "_icon");
        SetPicture(costsImages[i], svg);
        // Owning 1 of 2 counts as lacking, which fades the icon and puts the amount in the accent
        // colour; owning 2 of 2 shows both normally. Colours are set in both cases because the
        // slot may still carry those of another action.
        const bool lacking = RunState::GroupOwned(item.key) < item.amount;
        if (image) image->SetColor({1, 1, 1, lacking ? missingNeededAlpha : 1.f});
        if (amount) {
            amount->SetEnabled(true);
            amount->SetText("x" + std::to_string(item.amount));
            amount->SetColor(lacking ? MapCardLook::kAccent : MapCardLook::kInk);
        }
    }
}

void ActionMarkerTooltip::FillEnergyAndMembers(const ActionData& actionData) {
    if (actionData.missionType == keys::MissionType::Recreational) {
        // The start values are the wrong way round on purpose for a range search, so the first
        // active member sets both ends. Energies of 70 and 40 give gains of 30 and 60, shown as
        // 30-60; when all gains are equal, only one number is shown.
        int lo = 100, hi = 0, active = 0;
        if (const RunState* run = RunState::Current())
            for (const RunState::MemberRef& member : run->allMemberData) {
                if (!member || !member->IsMemberActive()) continue;
                ++active;
                // Energy above 100 counts as a gain of 0, not a negative one.
                const int gain = std::max(0, 100 - member->energy);
                lo = std::min(lo, gain);
                hi = std::max(hi, gain);
            }
        SetText(m_energy_value, lo < hi ? " + " + std::to_string(lo) + "-" + std::to_string(hi)
                                        : "+" + std::to_string(lo));
        SetText(m_members_value, std::to_string(active));
        return;
    }
    // The tables fill no energy column, so a normal action reads its row's value as it is.
    SetText(m_energy_value, std::to_string(actionData.energyInfluence));
    // A minimum of 1 reads "1-3"; from 3 upwards the range collapses to "3".
    SetText(m_members_value,
            actionData.minMember >= 3 ? "3" : std::to_string(actionData.minMember) + "-3");
}

void ActionMarkerTooltip::SetStatus(const std::string& info) {
    SetText(m_tooltip_status_text, info);
}

// The card is moved to the mouse before it is activated, so it does not flash up at its last
// position. The canvas is looked up on the first show and kept. If canvas or rectangle is missing,
// the card still appears, just without being moved.
void ActionMarkerTooltip::Show(bool visible) {
    if (!tooltipCard) return;
    if (visible) {
        if (!canvas_)
            canvas_ = engine::Ref<engine::Canvas>(GetComponentInParent<engine::Canvas>(true));
        auto* rect = GetComponent<engine::RectTransform>();
        if (canvas_ && rect) TooltipNearMouse::SetToMousePosition(*canvas_, *rect, {0, 1});
    }
    tooltipCard->SetActive(visible);
}

// Reads the face's own active flag, the same one Show sets, and is false when there is no face.
bool ActionMarkerTooltip::Visible() const { return tooltipCard && tooltipCard->ActiveSelf(); }
