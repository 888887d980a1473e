#include "resolution/HideoutController.h"

#include <algorithm>
#include <cmath>

#include "base/MemberData.h"
#include "base/RunState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "resolution/ArrestController.h"

namespace {

std::string NameOf(const HideoutController::PersecutedRef& entry) {
    auto person = entry->character.lock();
    return person ? person->fullName() : "#" + std::to_string(entry->charID);
}

std::string DistrictName(DistrictData::DistrictKey district) {
    return engine::Enum<DistrictData::DistrictKey>::Name(district);
}

}  // namespace

bool HideoutController::HideOut::Add(const PersecutedRef& character) {
    if (!character) return false;
    if (InhabitantCount() >= HideOut_SIZE) {
        engine::Log::Info("NO SPACE: Tried to hide " + NameOf(character) + " in " +
                          DistrictName(district));
        return false;
    }
    engine::Log::Info("Hide " + NameOf(character) + " in " + DistrictName(district));
    hiddenPersecuted.push_back(character);
    character->hideOutDistrictID = static_cast<int>(district);
    return true;
}

bool HideoutController::HideOut::Remove(const PersecutedRef& character) {
    auto found = std::find(hiddenPersecuted.begin(), hiddenPersecuted.end(), character);
    if (found == hiddenPersecuted.end()) return false;
    hiddenPersecuted.erase(found);
    engine::Log::Info("Removing " + NameOf(character) + " from the Hideout in " +
                      DistrictName(district));
    character->hideOutDistrictID = -1;
    return true;
}

std::vector<HideoutController::PersecutedRef> HideoutController::HideOut::RemoveAll() {
    std::vector<PersecutedRef> removed;
    while (!hiddenPersecuted.empty()) {
        PersecutedRef last = hiddenPersecuted.back();
        Remove(last);
        removed.push_back(last);
    }
    return removed;
}

void HideoutController::Awake() {
    engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerComponent);
}

void HideoutController::OnDestroy() { engine::ReleaseSingleton(instance, this); }

HideoutController::HideOut* HideoutController::GetHideOut(
    DistrictData::DistrictKey seekedDistrict) {
    for (HideOut& hideout : hideouts)
        if (hideout.district == seekedDistrict) return &hideout;
    return nullptr;
}

void HideoutController::CloseChapter([[maybe_unused]] GameSystemData::Chapter chapter) {
    if (removeHideoutsAfterChapter) {
        ArrestController* arrests = ArrestController::instance.Get();
        for (HideOut& hideout : hideouts) {
            for (const PersecutedRef& entry : hideout.RemoveAll()) {
                auto haven = static_cast<PersecutedData::SafeHaven>(engine::Random::Range(1, 4));
                auto person = entry->character.lock();
                if (arrests && person)
                    arrests->BringIntoSafety(haven, *person);
                else
                    engine::Log::Warning("Hideout\tNo one to bring into safety for #" +
                                         std::to_string(entry->charID));
            }
        }
        hideouts.clear();
    }
    if (removeWorkshopAfterChapter) {
        if (RunState* controller = RunState::Current()) controller->gameSystemData.workShop = false;
    }
}

void HideoutController::DeserialiseHideOuts(std::vector<HideOut> serialisedHideouts,
                                            const std::vector<PersecutedRef>& protectedPersecuted) {
    hideouts.clear();
    for (HideOut& saved : serialisedHideouts) {
        if (GetHideOut(saved.district)) {
            engine::Log::Warning("Hideout\tA second saved hideout in " +
                                 DistrictName(saved.district) + " is dropped");
            continue;
        }
        if (!std::isfinite(saved.suppliedWeeks) || saved.suppliedWeeks < 0) {
            engine::Log::Warning("Hideout\tSaved supplies of the hideout in " +
                                 DistrictName(saved.district) +
                                 " are no number of weeks; the hideout has none");
            saved.suppliedWeeks = 0;
        }
        if (saved.lostCharacterReminder < 0) saved.lostCharacterReminder = 0;
        // The saved hideouts carry no inhabitants; anything a save brought along is rebuilt below.
        saved.hiddenPersecuted.clear();
        hideouts.push_back(std::move(saved));
    }
    for (const PersecutedRef& entry : protectedPersecuted) {
        if (!entry || entry->hideOutDistrictID < 0) continue;
        auto district = static_cast<DistrictData::DistrictKey>(entry->hideOutDistrictID);
        HideOut* hideout = GetHideOut(district);
        if (!hideout) {
            engine::Log::Warning("Hideout\tNo hideout in " + DistrictName(district) + " for " +
                                 NameOf(entry) + "; the person is no longer hidden.");
            entry->hideOutDistrictID = -1;
            continue;
        }
        // A full hideout refuses the person; the entry must then say it has no hideout.
        if (!hideout->Add(entry)) entry->hideOutDistrictID = -1;
    }
}
