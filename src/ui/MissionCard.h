#pragma once

#include <string_view>

#include "base/MemberData.h"
#include "base/actions/ActionData.h"
#include "base/actions/ActionKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "narrative/UnlockCardSlot.h"

// The card that slides in from the side to announce the action a new token unlocks, rests a
// few seconds of unpaused time and slides out again. The message log's card serves the
// narrative scenes and the member events.
class MissionCard : public engine::Behaviour, public UnlockCardSlot {
public:
    static constexpr std::string_view INVOKE_Hide = "Hide";
    static constexpr std::string_view INVOKE_InOut = "InOut";

    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::Text> missionName;
    engine::Ref<engine::Text> missionDescription;
    engine::Ref<engine::Image> actionIcon;
    engine::Ref<engine::Image> actionLocation;
    float startOffsetX = -575;
    float movementTime = 0.25f;
    float visibleTime = 5;
    ActionData::Ref usedAction;
    keys::ActionKey usedKey = keys::ActionKey::NONE;
    engine::Vector2 basePosition;
    bool stayVisibleFlag = true;

    bool Visible() const;
    bool Initialise_RequiredTokenData(keys::ActionKey unlockTocken, const MemberData* member);
    void Initialise(keys::ActionKey activatedCard);
    void Show();
    void Hide();
    void VanishNow() { stayVisibleFlag = false; }

    bool ShowForToken(keys::ActionKey token, const MemberData* member) override;

    // The card in the flat look, resting at the left edge of the canvas under `parent`.
    static MissionCard* Build(engine::GameObject& parent);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const engine::MethodTable* GetMethods() const override;

private:
    void Prepare(const ActionData::Ref& action, const MemberData* member);
    engine::Routine InOut(bool getVisible);
    void Slide(bool getVisible);
    engine::Coroutine slide_;
};
