#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/actions/ActionKey.h"
#include "base/keys/DistrictKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "resolution/PersecutedData.h"

class MemberData;

// Arrests and releases of group members, and the run's five lists of persecuted people. It
// sits on the central controller's object, so a new run starts with empty lists.
class ArrestController : public engine::Behaviour {
public:
    using PersecutedRef = std::shared_ptr<PersecutedData>;
    using PersecutedList = std::vector<PersecutedRef>;
    using MemberRef = std::shared_ptr<MemberData>;
    using Origin = PersecutedData::Origin;
    using DistrictKey = keys::DistrictKey;
    // Imprisoned, recently freed, protected, rescued, missing: the order of the save record.
    using SavedLists = std::array<PersecutedList, 5>;

    static constexpr int kMinArrestMoraleLoss = 5;
    static constexpr int kMaxArrestMoraleLoss = 20;
    static constexpr int kMoraleLossPerDeadFormerMember = 3;
    // The generator marries most adults; after this many married draws the last one is
    // taken single, so making a persecuted person always ends.
    static constexpr int kGenerationTries = 20;

    static inline engine::Ref<ArrestController> instance;
    // A living member is about to be arrested; the game asks for the arrest tutorial, which
    // lives in the interface above this library.
    static inline engine::StaticEvent<MemberData&> MemberArrested;

    PersecutedList imprisonedPersecuted;
    PersecutedList recentlyFreed;
    PersecutedList protectedPersecuted;
    PersecutedList rescuedPersecuted;
    PersecutedList missingPersecuted;
    DistrictKey standardPrisonCh1 = DistrictKey::MITTE;
    DistrictKey standardPrisonCh2 = DistrictKey::MITTE;
    DistrictKey standardPrisonCh3 = DistrictKey::MITTE;
    DistrictKey standardPrisonCh4 = DistrictKey::MITTE;

    // Answers the morale the arrest cost; the dead cannot be arrested and cost nothing.
    int ArrestMember(MemberData& member, int weeks);
    static int MemberArrestMoralDecrease(const MemberData& arrested);
    void ArrestSupporter(MemberData& victim, int weeks) const;
    bool IsArrestedSupporter(const MemberData& person) const;
    static std::vector<MemberRef> ArrestedMemberList();
    static int DecreaseTime(MemberData& inmate);
    void FreeCharacter(MemberData& character, bool officiallyReleased);
    static MemberRef IsUsable_FreeArrestedMember(keys::ActionKey action);
    static std::shared_ptr<MemberData> GetMemberWithArrestedSpouse();

    static int ProtectedCount();
    DistrictKey standardPrison() const;
    PersecutedList& GetPersecuted() { return protectedPersecuted; }
    PersecutedList GetPersecuted(Origin reason) const;
    std::vector<MemberRef> GetUncaredPersecuted(int max) const;
    PersecutedList ProtectedWithoutHideout() const;
    std::shared_ptr<PersecutedData> FindPersecution(const MemberData& member) const;
    bool Imprisoned(Origin reason, std::vector<MemberRef>& allArrested, bool excludePlayer,
                    DistrictKey district) const;
    std::vector<MemberRef> EnshureArrested(Origin reason, int number, DistrictKey district);
    // Always a person for a known run: origins without a rule of their own get a person with
    // nothing fixed. None only when no person can be made at all.
    PersecutedRef GeneratePersecuted(Origin reason, DistrictKey district);
    void GenerateAndAddProtected(int number);
    void BringIntoSafety(PersecutedData::SafeHaven refugium, const MemberData& character);
    void FreedBecomeProtected();
    int UncaredProtectedGoMissing();

    SavedLists SerialiseLists();
    // Entries whose person is not found again, and values no save can hold, are logged and
    // mended or dropped.
    void DeSerialiseLists(SavedLists lists);

protected:
    void Awake() override;
    void OnDestroy() override;
};
