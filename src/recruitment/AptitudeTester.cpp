/*
 * Ranks the members in the bar for an action and keeps the best free one pulsing. Setup makes an
 * entry for each active member, HighlightBestFittingMembers scores and sorts the entries and marks
 * the first one available, and Update animates them and moves the mark when its member gets taken.
 * Availability is kept apart from the entries in membersInUse, so it outlives a rebuild of the
 * list. Awake links all this to the facade and the global events, and ranking only has an effect
 * after Setup has filled the list.
 */
#include "recruitment/AptitudeTester.h"

#include <algorithm>
#include <utility>

#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "memberpanel/CM_MemberButtonData.h"
#include "memberpanel/CharacterStatsDisplay.h"
#include "memberpanel/MemberPanelServices.h"

using HighlightState = AptitudeTester::MemberAptitudeData::HighlightState;

AptitudeTester::MemberAptitudeData::MemberAptitudeData(CM_MemberButtonData& button)
    : memberData_(button.memberData) {
    // Without a parent the reference stays empty; the pulse timer then still runs, but nothing is
    // scaled.
    if (engine::GameObject* parent = button.gameObject().Parent())
        rectTransform = engine::Ref<engine::Transform>(&parent->transform());
}

bool AptitudeTester::MemberAptitudeData::IsHighlighted() const {
    return highlightState == HighlightState::PULSE_BIG ||
           highlightState == HighlightState::PULSE_SMALL;
}

// Switching on an entry that already pulses doesn't restart it, and switching one off starts a
// fade instead of stopping at once. The timer is left alone, so a fading entry that is marked
// again grows from its present size without a jump.
void AptitudeTester::MemberAptitudeData::SetIsHighlighted(bool highlighted) {
    switch (highlightState) {
        case HighlightState::NO_HIGHLIGHT:
        case HighlightState::FADE_HIGHLIGHT:
            if (highlighted) highlightState = HighlightState::PULSE_BIG;
            return;
        case HighlightState::PULSE_BIG:
        case HighlightState::PULSE_SMALL:
            if (!highlighted) highlightState = HighlightState::FADE_HIGHLIGHT;
            return;
    }
    engine::Log::Error("Not defined");
}

// Adds up the required skills and twice the boni result: skills of 3 and 4 with a Contains result
// of 1 give 3 + 4 + 2 = 9. A skill required in both slots counts twice, and an entry without a
// member scores 0.
void AptitudeTester::MemberAptitudeData::UpdateSuitability(const ActionData& action) {
    currentSuitability_ = 0;
    if (!memberData_) return;
    for (MemberData::Ability skill : {action.required_skill_1, action.required_skill_2})
        if (skill != MemberData::Ability::none)
            currentSuitability_ += memberData_->GetSkillValue(skill, false);
    currentSuitability_ += BONI_FACTOR * action.boni.Contains(*memberData_);
}

// The individual heat plus the mali result. The ranking uses it only to separate entries of equal
// suitability.
void AptitudeTester::MemberAptitudeData::UpdateRiskForDisruption(const ActionData& action) {
    currentRisk_ = 0;
    if (!memberData_) return;
    currentRisk_ =
        memberData_->GetIndividualHeat() + MALI_FACTOR * action.mali.Contains(*memberData_);
}

// Runs the pulse as a small state machine. The timer climbs to HIGHLIGHT_PULSE_DURATION while
// growing and falls to zero while shrinking, and reaching either end flips the direction. A fade
// shrinks the same way but ends in NO_HIGHLIGHT, after which the entry costs no more work.
void AptitudeTester::MemberAptitudeData::UpdateHighlighting(float deltaTime) {
    switch (highlightState) {
        case HighlightState::NO_HIGHLIGHT:
            return;
        case HighlightState::PULSE_BIG:
            HighlighScaling(deltaTime, true);
            if (highlightPulseTimer >= HIGHLIGHT_PULSE_DURATION)
                highlightState = HighlightState::PULSE_SMALL;
            return;
        case HighlightState::PULSE_SMALL:
            HighlighScaling(deltaTime, false);
            if (highlightPulseTimer <= 0) highlightState = HighlightState::PULSE_BIG;
            return;
        case HighlightState::FADE_HIGHLIGHT:
            HighlighScaling(deltaTime, false);
            if (highlightPulseTimer <= 0) highlightState = HighlightState::NO_HIGHLIGHT;
            return;
    }
    engine::Log::Error("Not defined");
}

void AptitudeTester::MemberAptitudeData::HighlighScaling(float deltaTime, bool increase) {
    highlightPulseTimer += increase ? deltaTime : -deltaTime;
    // The timer's share of the duration sets the size: at 0.4 of 0.8 seconds the scale is halfway
    // between 1 and 1.1, so 1.05.
    const float scale =
        engine::Mathf::Lerp(1.0f, HIGHLIGHT_SCALE, highlightPulseTimer / HIGHLIGHT_PULSE_DURATION);
    if (engine::Transform* shown = rectTransform.Get()) shown->SetLocalScale({scale, scale, scale});
}

void AptitudeTester::Awake() {
    // A second tester leaves before it hooks anything up, so the facade and the events stay with
    // the first.
    if (instance && instance.Get() != this) {
        engine::Log::Error("System not desogned for two AptitudeTester");
        return;
    }
    instance = engine::Ref<AptitudeTester>(this);
    memberAptitudeData.reserve(5);
    membersInUse.reserve(5);
    // The callbacks hold this reference instead of a bare pointer and resolve it on each call,
    // doing nothing when it gives null.
    engine::Ref<AptitudeTester> self(this);
    AptitudeTesterFacade::Setup = [self](const std::vector<engine::Button*>& buttons) {
        if (AptitudeTester* tester = self.Get()) tester->Setup(buttons);
    };
    AptitudeTesterFacade::UnHighlightAll = [self] {
        if (AptitudeTester* tester = self.Get()) tester->UnHighlightAll();
    };
    ActionObject::MemberOccupied.Subscribe(this, [self](MemberData& member, bool occupied) {
        if (AptitudeTester* tester = self.Get()) tester->ToggleMemberAvailability(member, occupied);
    });
    // The screen raises this once it holds its action, which is when there is something to rank.
    GlobalEvent::ScreenActive_Action.Subscribe(this, [self](bool shown) {
        AptitudeTester* tester = self.Get();
        if (!tester) return;
        RunState* run = RunState::Current();
        ActionObject* action = run ? run->currentActionObject.Get() : nullptr;
        // Showing the screen without an action leaves the marks as they are; hiding it clears them
        // in any case.
        if (shown && action && action->actionData)
            tester->HighlightBestFittingMembers(*action->actionData);
        else if (!shown)
            tester->UnHighlightAll();
    });
}

void AptitudeTester::OnDestroy() {
    // A tester that was turned away in Awake must not clear the registration of the active one.
    if (instance.Get() != this) return;
    instance = {};
    AptitudeTesterFacade::Reset();
}

// A display assigned to this tester takes precedence over the global one; with neither the result
// is null, which callers check.
CharacterStatsDisplay* AptitudeTester::Stats() const {
    if (CharacterStatsDisplay* own = statsDisplay.Get()) return own;
    return CharacterStatsDisplay::instance.Get();
}

// Rebuilds the entries from the buttons. New entries start unmarked and with zero scores until the
// next ranking, while membersInUse is carried over.
void AptitudeTester::Setup(const std::vector<engine::Button*>& memberButtons) {
    memberAptitudeData.clear();
    for (engine::Button* button : memberButtons) {
        auto* data = button ? button->gameObject().GetComponent<CM_MemberButtonData>() : nullptr;
        if (!data || !data->memberData || !data->memberData->IsMemberActive()) continue;
        memberAptitudeData.emplace_back(*data);
        // Busy with an action from an earlier week: the bar will not let this member be
        // dragged, so pointing at them would send the player to someone who cannot come.
        if (data->memberData->weeksBusy > 0) ToggleMemberAvailability(*data->memberData, true);
    }
}

bool AptitudeTester::InUse(const MemberData& member) const {
    return std::find(membersInUse.begin(), membersInUse.end(), &member) != membersInUse.end();
}

// Entries are only told to fade here; the following Update calls bring them back to normal size.
void AptitudeTester::UnHighlightAll() {
    if (CharacterStatsDisplay* stats = Stats()) {
        stats->SetHelpingSkills(nullptr, nullptr, nullptr);
        stats->SetHinderingSkills(nullptr, nullptr, nullptr);
    }
    for (MemberAptitudeData& entry : memberAptitudeData) entry.SetIsHighlighted(false);
}

void AptitudeTester::HighlightBestFittingMembers(const ActionData& action) {
    // Other mission types get no recommendation, and marks from an earlier action are taken back.
    if (action.missionType != ActionData::MissionType::Normal) {
        UnHighlightAll();
        return;
    }
    // With no required skill, bonus or malus there is nothing to tell the members apart by.
    if (action.required_skill_1 == MemberData::Ability::none &&
        action.required_skill_2 == MemberData::Ability::none && action.boni.Length() == 0 &&
        action.mali.Length() == 0) {
        UnHighlightAll();
        return;
    }
    if (CharacterStatsDisplay* stats = Stats()) {
        stats->SetHelpingSkills(&action.boni.politics, &action.boni.quirks, &action.boni.jobs);
        stats->SetHinderingSkills(&action.mali.politics, &action.mali.quirks, &action.mali.jobs);
    }
    // All scores have to be fresh before sorting, since the comparison reads both of them from two
    // entries at a time.
    for (MemberAptitudeData& entry : memberAptitudeData) {
        entry.UpdateSuitability(action);
        entry.UpdateRiskForDisruption(action);
    }
    // Neighbour swaps only, so entries equal in both keys keep the order the last ranking left.
    const std::size_t count = memberAptitudeData.size();
    // Sorts by falling suitability, then by rising risk. Entries of 4 with risk 0, 7 with risk 3
    // and 7 with risk 1 end as 7/1, 7/3, 4/0. Count minus one passes are enough for any starting
    // order, and an empty list runs none.
    for (std::size_t pass = 1; pass < count; ++pass)
        for (std::size_t i = 0; i + 1 < count; ++i) {
            const MemberAptitudeData& front = memberAptitudeData[i];
            const MemberAptitudeData& back = memberAptitudeData[i + 1];
            if (front.CurrentSuitability() < back.CurrentSuitability() ||
                (front.CurrentSuitability() == back.CurrentSuitability() &&
                 front.CurrentRisk() > back.CurrentRisk()))
                std::swap(memberAptitudeData[i], memberAptitudeData[i + 1]);
        }
    // Clearing first leaves at most one entry pulsing. If the same member wins again, the switch
    // to fading and back happens within this call and the timer keeps its value.
    for (MemberAptitudeData& entry : memberAptitudeData) entry.SetIsHighlighted(false);
    HighlightFirstFree();
}

// The fittest member nobody has taken yet; with everyone taken, nobody.
void AptitudeTester::HighlightFirstFree() {
    // Depends on the order left by the last ranking: the first entry that passes the checks is the
    // fittest.
    for (MemberAptitudeData& entry : memberAptitudeData) {
        const MemberData* member = entry.memberData().get();
        if (!member || InUse(*member)) continue;
        // A member with neither a surname nor a last name is passed over.
        if (member->surName.empty() && member->lastName.empty()) continue;
        entry.SetIsHighlighted(true);
        return;
    }
}

// Taking a member is only noted here; Update moves the mark away. Freeing one moves the mark to
// them only if they are strictly fitter: against a marked 5, a freed 7 takes over and a freed 5
// doesn't. Risk plays no part in this comparison.
void AptitudeTester::ToggleMemberAvailability(const MemberData& memberData, bool occupied) {
    if (occupied) {
        // Listed once at most, however often the member is reported as occupied.
        if (!InUse(memberData)) membersInUse.push_back(&memberData);
        return;
    }
    if (!InUse(memberData)) return;
    std::erase(membersInUse, &memberData);
    // Both pointers lead into memberAptitudeData, which must not grow or be reordered before they
    // are used below.
    MemberAptitudeData* highlighted = nullptr;
    MemberAptitudeData* freed = nullptr;
    for (MemberAptitudeData& entry : memberAptitudeData) {
        if (entry.IsHighlighted()) highlighted = &entry;
        if (entry.memberData().get() == &memberData) freed = &entry;
    }
    if (highlighted && freed && freed->CurrentSuitability() > highlighted->CurrentSuitability()) {
        highlighted->SetIsHighlighted(false);
        freed->SetIsHighlighted(true);
    }
}

void AptitudeTester::Update() {
    const float deltaTime = engine::Time::deltaTime();
    for (MemberAptitudeData& entry : memberAptitudeData) {
        const MemberData* member = entry.memberData().get();
        // The mark passes on within the same frame. The old entry starts fading, and if everyone
        // is taken no other entry lights up.
        if (entry.IsHighlighted() && member && InUse(*member)) {
            entry.SetIsHighlighted(false);
            HighlightFirstFree();
        }
        entry.UpdateHighlighting(deltaTime);
    }
}

void AptitudeTester::HighlightFor(const ActionData& action) {
    if (AptitudeTester* tester = Instance()) tester->HighlightBestFittingMembers(action);
}

void AptitudeTester::MemberAvailability(const MemberData& member, bool occupied) {
    if (AptitudeTester* tester = Instance()) tester->ToggleMemberAvailability(member, occupied);
}
