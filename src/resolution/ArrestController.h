#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "resolution/PersecutedData.h"

class MemberData;

// Applies releases of group members and keeps the run's five lists of persecuted people. It
// sits on the central controller's object, so a new run starts with empty lists.
class ArrestController : public engine::Behaviour {
public:
    using PersecutedList = std::vector<std::shared_ptr<PersecutedData>>;
    // Imprisoned, recently freed, protected, rescued, missing: the order of the save record.
    using SavedLists = std::array<PersecutedList, 5>;

    static inline engine::Ref<ArrestController> instance;

    PersecutedList imprisonedPersecuted;
    PersecutedList recentlyFreed;
    PersecutedList protectedPersecuted;
    PersecutedList rescuedPersecuted;
    PersecutedList missingPersecuted;

    void FreeCharacter(MemberData& character, bool officiallyReleased);
    static std::shared_ptr<MemberData> GetMemberWithArrestedSpouse();
    PersecutedList& GetPersecuted() { return protectedPersecuted; }
    std::shared_ptr<PersecutedData> FindPersecution(const MemberData& member) const;
    void BringIntoSafety(PersecutedData::SafeHaven refugium, const MemberData& character);

    SavedLists SerialiseLists();
    void DeSerialiseLists(SavedLists lists);

protected:
    void Awake() override;
    void OnDestroy() override;
};
