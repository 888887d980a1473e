#pragma once

#include <memory>
#include <vector>

#include "base/GameSystemData.h"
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

    struct HideOut {
        static constexpr int HideOut_SIZE = 2;

        DistrictData::DistrictKey district = DistrictData::DistrictKey::WEDDING;
        engine::Vector3 actionMarkerPosition;
        std::vector<PersecutedRef> hiddenPersecuted;
        float suppliedWeeks = 0;
        int lostCharacterReminder = 0;

        int InhabitantCount() const { return static_cast<int>(hiddenPersecuted.size()); }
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

    bool removeHideoutsAfterChapter = true;
    bool removeWorkshopAfterChapter = true;
    std::vector<HideOut> hideouts;

    HideOut* GetHideOut(DistrictData::DistrictKey seekedDistrict);
    void CloseChapter(GameSystemData::Chapter chapter);
    std::vector<HideOut>& SerialiseHideOuts() { return hideouts; }
    void DeserialiseHideOuts(std::vector<HideOut> serialisedHideouts,
                             const std::vector<PersecutedRef>& protectedPersecuted);

protected:
    void Awake() override;
    void OnDestroy() override;
};
