#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/MemberData.h"
#include "base/RunState.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "resolution/ArrestController.h"
#include "resolution/HideoutController.h"

namespace {

using DistrictKey = HideoutController::DistrictKey;

std::string DistrictName(DistrictKey district) { return engine::Enum<DistrictKey>::Name(district); }

std::vector<std::string_view> SplitAtUnderscore(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find('_', start);
        parts.push_back(text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// By name only: the enumeration's parser also takes numbers, which a key's "_1" would be.
std::optional<DistrictKey> DistrictNamed(std::string_view text) {
    for (DistrictKey district : engine::Enum<DistrictKey>::Values())
        if (engine::Enum<DistrictKey>::Name(district) == text) return district;
    return std::nullopt;
}

}  // namespace

bool HideoutController::HideOut::SuppliesLow() const {
    HideoutController* keeper = instance.Get();
    const int below = keeper ? keeper->lowSuppliesWeeksWarningBelow()
                             : HideoutSettings{}.lowSuppliesWeeksWarningBelow;
    return suppliedWeeks < static_cast<float>(below);
}

std::vector<HideoutController::MemberRef> HideoutController::HideOut::InhabitingMembers() const {
    std::vector<MemberRef> members;
    for (const PersecutedRef& entry : hiddenPersecuted)
        if (MemberRef person = entry ? entry->character.lock() : nullptr) members.push_back(person);
    return members;
}

const HideoutController::HideoutSettings* HideoutController::CurrentSettings() const {
    RunState* controller = RunState::Current();
    if (controller) {
        switch (controller->Chapter()) {
            case GameSystemData::Chapter::Chapter1:
                return &hideoutCha1;
            case GameSystemData::Chapter::Chapter2:
                return &hideoutCha2;
            case GameSystemData::Chapter::Chapter3:
                return &hideoutCha3;
            case GameSystemData::Chapter::Chapter4:
                return &hideoutCha4;
        }
    }
    engine::Log::Error("Unknown Chapter");
    return nullptr;
}

int HideoutController::weeksPerSupplyMission() const {
    const HideoutSettings* settings = CurrentSettings();
    return settings ? settings->weeksPerSupplyMission : 0;
}

int HideoutController::lowSuppliesWeeksWarningBelow() const {
    const HideoutSettings* settings = CurrentSettings();
    return settings ? settings->lowSuppliesWeeksWarningBelow : 0;
}

int HideoutController::lossesRemindedForWeeks() const {
    const HideoutSettings* settings = CurrentSettings();
    return settings ? settings->lossesRemindedForWeeks : 0;
}

int HideoutController::HideoutsCount() {
    HideoutController* keeper = instance.Get();
    return keeper ? static_cast<int>(keeper->hideouts.size()) : 0;
}

HideoutController::HideOut& HideoutController::GetOrCreateHideout(DistrictKey seekedDistrict) {
    if (HideOut* known = GetHideOut(seekedDistrict)) return *known;
    engine::Log::Info("Creating Hideout in " + DistrictName(seekedDistrict));
    HideOut& created = hideouts.emplace_back();
    created.district = seekedDistrict;
    return created;
}

int HideoutController::InhabitantCount(DistrictKey district) {
    HideOut* hideout = GetHideOut(district);
    return hideout ? hideout->InhabitantCount() : -1;
}

std::vector<HideoutController::MemberRef> HideoutController::GetInhabitants(DistrictKey district) {
    HideOut* hideout = GetHideOut(district);
    return hideout ? hideout->InhabitingMembers() : std::vector<MemberRef>{};
}

std::vector<HideoutController::MemberRef> HideoutController::GetInhabitants(
    keys::ActionKey action) {
    DistrictKey district = DEFAULT_District;
    ActionKeyToDistrict(action, district);
    return GetInhabitants(district);
}

bool HideoutController::ActionKeyToDistrict(keys::ActionKey hideoutAction, DistrictKey& district) {
    const std::string name = engine::Enum<keys::ActionKey>::Name(hideoutAction);
    if (name.find("HIDEOUT") != std::string::npos) {
        const std::vector<std::string_view> parts = SplitAtUnderscore(name);
        for (size_t i = 0; i + 1 < parts.size(); ++i) {
            if (parts[i] != "HIDEOUT") continue;
            std::optional<DistrictKey> named = DistrictNamed(parts[i + 1]);
            district = named ? *named : DistrictKey::WEDDING;
            return named.has_value();
        }
    }
    district = DEFAULT_District;
    return false;
}

int HideoutController::SendIntoHideout(DistrictKey district,
                                       const std::vector<MemberRef>& protectedPersecuted) {
    HideOut& hideout = GetOrCreateHideout(district);
    ArrestController* arrests = ArrestController::instance.Get();
    int hidden = 0;
    for (const MemberRef& person : protectedPersecuted) {
        PersecutedRef entry = arrests && person ? arrests->FindPersecution(*person) : nullptr;
        if (entry && hideout.Add(entry)) ++hidden;
    }
    return hidden;
}

void HideoutController::RestockSupplies(DistrictKey district, float amount) {
    HideOut* hideout = GetHideOut(district);
    if (!hideout) {
        engine::Log::Warning("Hideout\tNo hideout in " + DistrictName(district) + " to restock");
        return;
    }
    hideout->suppliedWeeks += static_cast<float>(weeksPerSupplyMission()) * amount;
}

void HideoutController::WeeklyDiminishSupplies() {
    for (HideOut& hideout : hideouts)
        if (hideout.InhabitantCount() > 0)
            hideout.suppliedWeeks = std::max(hideout.suppliedWeeks - 1.0f, 0.0f);
}

std::vector<HideoutController::MemberRef> HideoutController::MostHungryHidden(int max) {
    const HideOut* hungriest = nullptr;
    for (const HideOut& hideout : hideouts)
        if (hideout.InhabitantCount() > 0 &&
            (!hungriest || hideout.suppliedWeeks < hungriest->suppliedWeeks))
            hungriest = &hideout;
    std::vector<MemberRef> members =
        hungriest ? hungriest->InhabitingMembers() : std::vector<MemberRef>{};
    if (static_cast<int>(members.size()) > std::max(max, 0))
        members.resize(static_cast<size_t>(std::max(max, 0)));
    return members;
}

std::vector<HideoutController::PersecutedRef> HideoutController::FoodlessProtectedLeaveHideouts() {
    std::vector<PersecutedRef> left;
    for (HideOut& hideout : hideouts) {
        hideout.lostCharacterReminder -= 1;
        if (hideout.suppliedWeeks <= 0 && hideout.InhabitantCount() > 0) {
            std::vector<PersecutedRef> gone = hideout.RemoveAll();
            left.insert(left.end(), gone.begin(), gone.end());
            hideout.lostCharacterReminder = lossesRemindedForWeeks();
        }
    }
    return left;
}

std::vector<HideoutController::HideOut*> HideoutController::StarvingHideouts() {
    std::vector<HideOut*> starving;
    const float below = static_cast<float>(lowSuppliesWeeksWarningBelow());
    for (HideOut& hideout : hideouts)
        if (hideout.suppliedWeeks < below) starving.push_back(&hideout);
    return starving;
}
