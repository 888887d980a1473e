#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "base/ItemData.h"
#include "base/MemberData.h"
#include "base/StackInventory.h"
#include "base/actions/ActionData.h"
#include "base/actions/ActionObject_serialised.h"
#include "base/keys/CameraDistance.h"
#include "base/keys/DistrictKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class CM_ActionMarker;

// One action the group has planned or is carrying out: its row, members, packed items, risk
// and district. Lives on its own object below the controller's, so it outlasts scene loads.
class ActionObject : public engine::Behaviour {
public:
    using MemberRef = std::shared_ptr<MemberData>;

    // Where the results scene's camera looks at this action: a named zoom or a size, and a
    // fixed place or an object to follow.
    struct CameraSetting {
        keys::CameraDistance distance = keys::CameraDistance::Current;
        float specificSize = 0;
        engine::Ref<engine::Transform> transform;
        engine::Vector3 fixPosition;
    };

    static constexpr int MAX_involvedMember = 3;
    static constexpr int MAX_additionalChars = 2;
    static constexpr std::string_view kTemplateName = "ActionObject";
    // A member taken by an action (true) or let go by it (false); the aptitude tester listens.
    static inline engine::StaticEvent<MemberData&, bool> MemberOccupied;

    keys::ActionKey actionKey = keys::ActionKey::NONE;
    ActionData::Ref actionData;
    engine::Ref<CM_ActionMarker> actionMarker;
    int duration = 0;
    int minMember = 1;
    int currentMissionRisk = 0;
    keys::DistrictKey m_districtKey = keys::DistrictKey::MITTE;
    StackInventory missionInventory{4};
    std::vector<MemberRef> involvedMember;
    std::vector<MemberData::Gender> activeBoni;
    std::vector<MemberData::Gender> activeMali;
    std::vector<MemberRef> additionalChars;
    bool doEveryWeek = false;
    bool actionStartedThisWeek = true;
    CameraSetting cameraPosition;

    // Registers the "ActionObject" template the action screens instantiate.
    static void RegisterTemplate();
    // A new planned action below the controller's object, named after its key.
    static ActionObject* Create(keys::ActionKey key);

    bool Initialise(keys::ActionKey key);
    void Initialise(const ActionData::Ref& data);
    ActionData::Ref GetActionData() const;
    bool isRecreational() const;

    void AddNewMember(const MemberRef& newMember);
    void RemoveMember(const MemberRef& removeMember);
    void UpdateBoniMaliSum();
    static void CountBoniMaliApplications(const BoniMaliHelper::BoniMaliCollection& collection,
                                          std::span<const MemberRef> members, bool boniNotMali,
                                          std::vector<MemberData::Gender>& active);

    int UpdateMissionRisk();

    int ChangeSpecificItemData(ItemData::ItemKey itemKey, int changeByAmount);
    void UpdateMissionItemModifiers(ItemData::ItemKey itemKey, int changedAmount);
    void SubstractMissionCosts();
    void RefundMissionInventory();
    void RestoreInventoryState(std::span<const ItemData> items);

    void ForceEndAction();
    void AddActionAsDelinquency(MemberData& memberData);

    ActionObject_serialised Serialise() const;
    void Deserialise(const ActionObject_serialised& serialisation);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string KeyName() const;
    engine::SubscriptionId contentChanged_ = 0;
};
