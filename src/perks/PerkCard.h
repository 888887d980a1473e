#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "members/PerkBonus.h"
#include "members/PerkKey.h"

class GameMessageLog;
class Portrait_UniqueOrMember;

// The card of one contact: portrait, name, title, description and the bonus as icon and line.
// The message log's card slides in from the side and out again; the panel's and the screen's
// cards are only shown and hidden.
class PerkCard : public engine::Behaviour {
public:
    static constexpr std::string_view INVOKE_Hide = "Hide";
    static constexpr float kCardWidth = 600;
    static constexpr float kCardHeight = 440;

    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> contactName;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> bonusText;
    engine::Ref<engine::Image> bonusIcon;
    engine::Ref<engine::Image> iconBG;
    engine::Ref<Portrait_UniqueOrMember> portrait;
    keys::PerkKey myKey = keys::PerkKey::NONE;
    float startOffsetX = -575;
    float movementTime = 0.25f;
    float visibleTime = 5;
    engine::Vector2 basePosition;

    bool Visible() const;
    void Initialise(const PerkBonus& bonusData);
    void Show(bool visible);
    // A new slide replaces the running one and its pending slide-out; hiding a card that is
    // hidden or leaving does nothing, so no ghost comes back.
    void MoveIn(bool enter);
    void Hide();
    bool ApplyEffect();
    bool Sliding() const { return sliding_; }

    // Fills the message log's card with the bonus and slides it in; nothing without one.
    static void Announce(const PerkBonus& bonusData);
    // The message log's own card, built on the log's canvas below its mission card; it fills
    // itself and slides in when the log announces a won contact.
    static PerkCard* AttachToLog(GameMessageLog& log);
    // The card in the flat look under `parent`, resting at `restAt` (anchored, left-middle).
    static PerkCard* Build(engine::GameObject& parent, engine::Vector2 restAt);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const engine::MethodTable* GetMethods() const override;

private:
    engine::Routine InOut(bool enter);
    engine::Coroutine slide_;
    bool sliding_ = false;
    bool leaving_ = false;
    engine::SubscriptionId textsSubscription_ = 0;
};
