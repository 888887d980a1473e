#pragma once

#include <memory>
#include <vector>

#include "base/GameSystemData.h"
#include "base/MemberData.h"
#include "base/actions/ActionKey.h"
#include "citymap/DistrictData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "resolution/PersecutedData.h"

// Owns the group's hideouts. Who lives where is not saved with a hideout: the protected
// entries carry their hideout's district and are put back after loading.
class HideoutController : public engine::Behaviour {
public:
    using PersecutedRef = std::shared_ptr<PersecutedData>;
    using MemberRef = std::shared_ptr<MemberData>;
    using DistrictKey = DistrictData::DistrictKey;

    // One chapter's numbers.
    struct HideoutSettings {
        int weeksPerSupplyMission = 5;
        int lowSuppliesWeeksWarningBelow = 3;
        int lossesRemindedForWeeks = 3;

        template <class V>
        void Fields(V& v) {
            v("weeksPerSupplyMission", weeksPerSupplyMission);
            v("lowSuppliesWeeksWarningBelow", lowSuppliesWeeksWarningBelow);
            v("lossesRemindedForWeeks", lossesRemindedForWeeks);
        }
    };

    struct HideOut {
        static constexpr int HideOut_SIZE = 2;

        DistrictData::DistrictKey district = DistrictData::DistrictKey::WEDDING;
        engine::Vector3 actionMarkerPosition;
        std::vector<PersecutedRef> hiddenPersecuted;
        float suppliedWeeks = 0;
        int lostCharacterReminder = 0;

        int InhabitantCount() const { return static_cast<int>(hiddenPersecuted.size()); }
        bool SuppliesLow() const;
        std::vector<MemberRef> InhabitingMembers() const;
        bool Add(const PersecutedRef& character);
        bool Remove(const PersecutedRef& character);
        // Last to first, answered in that order.
        std::vector<PersecutedRef> RemoveAll();

        template <class V>
        void Fields(V& v) {
            v("district", district);
            v("suppliedWeeks", suppliedWeeks);
            v("lostCharacterReminder", lostCharacterReminder);
        }
    };

    static inline engine::Ref<HideoutController> instance;
    static constexpr DistrictData::DistrictKey DEFAULT_District =
        DistrictData::DistrictKey::STEGLITZ;

    HideoutSettings hideoutCha1;
    HideoutSettings hideoutCha2;
    HideoutSettings hideoutCha3;
    HideoutSettings hideoutCha4;
    bool removeHideoutsAfterChapter = true;
    bool removeWorkshopAfterChapter = true;
    std::vector<HideOut> hideouts;

    // The current chapter's numbers; 0 with an error outside the four chapters.
    int weeksPerSupplyMission() const;
    int lowSuppliesWeeksWarningBelow() const;
    int lossesRemindedForWeeks() const;

    static int HideoutsCount();
    HideOut* GetHideOut(DistrictKey seekedDistrict);
    HideOut& GetOrCreateHideout(DistrictKey seekedDistrict);
    // -1 when the district has no hideout.
    int InhabitantCount(DistrictKey district);
    std::vector<HideOut>& AllHideouts() { return hideouts; }
    std::vector<MemberRef> GetInhabitants(DistrictKey district);
    std::vector<MemberRef> GetInhabitants(keys::ActionKey action);
    // The district named after "HIDEOUT" in a hideout mission's key.
    static bool ActionKeyToDistrict(keys::ActionKey hideoutAction, DistrictKey& district);
    // Answers how many found room; a person without a persecuted entry is skipped.
    int SendIntoHideout(DistrictKey district, const std::vector<MemberRef>& protectedPersecuted);
    void RestockSupplies(DistrictKey district, float amount);
    void WeeklyDiminishSupplies();
    std::vector<MemberRef> MostHungryHidden(int max);
    std::vector<PersecutedRef> FoodlessProtectedLeaveHideouts();
    std::vector<HideOut*> StarvingHideouts();
    void CloseChapter(GameSystemData::Chapter chapter);
    std::vector<HideOut>& SerialiseHideOuts() { return hideouts; }
    // Saved values no run can hold (a second hideout in a district, negative or broken
    // supplies) are logged and mended before the inhabitants move back in.
    void DeserialiseHideOuts(std::vector<HideOut> serialisedHideouts,
                             const std::vector<PersecutedRef>& protectedPersecuted);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const HideoutSettings* CurrentSettings() const;
};
