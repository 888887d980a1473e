#pragma once

#include <memory>

#include "base/MemberData.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "ui/MenueBase_VOVER.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class PortraitContainer;

// The dialog in which a member who has gathered enough experience rises a level: the player
// picks one of the five skills, which goes up by one. Backing out leaves the rise for later.
class LevelUp : public MenueBase_VOVER {
public:
    using Ability = MemberData::Ability;

    static inline engine::Ref<LevelUp> instance;

    engine::Ref<engine::GameObject> levelUpCard;
    engine::Ref<engine::GameObject> darkBackground;
    engine::Ref<PortraitContainer> levelUpMemberPortrait;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> conspiracyText;
    engine::Ref<engine::Text> empathyText;
    engine::Ref<engine::Text> propagandaText;
    engine::Ref<engine::Text> strengthText;
    engine::Ref<engine::Text> literacyText;
    engine::Ref<engine::Button> backButton;
    std::shared_ptr<MemberData> memberToLevel;

    // A dialog is open or being opened.
    static bool LevelUpTriggered() { return levelUpTriggered_; }
    static void LevelUpMember(MemberData& member);
    // The back key's turn: true when a shown dialog took it and closed.
    static bool CloseOnBack();
    // Hands the member bar and the back key this dialog's entry points.
    static void Connect();

    void OpenLevelUpMenu(const std::shared_ptr<MemberData>& member);
    void UpdateTexts();
    void LevelUp_Conspiracy() { LevelUpMember(Ability::conspiracy); }
    void LevelUp_Empathy() { LevelUpMember(Ability::empathy); }
    void LevelUp_Propaganda() { LevelUpMember(Ability::propaganda); }
    void LevelUp_Strength() { LevelUpMember(Ability::strength); }
    void LevelUp_Literacy() { LevelUpMember(Ability::literacy); }
    void LevelUpMember(Ability skill);
    // Leaves without a rise; the level-up icon comes back, since the experience is still there.
    void Button_Back();

    bool IsVisible() const override;
    void SetVisible(bool show) override;

    engine::Text* SkillText(Ability skill) const;
    engine::Button* SkillButton(Ability skill) const;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Finish();
    void SelectFirstChoice();
    void RestoreFocus();

    static inline bool levelUpTriggered_ = false;
    engine::SubscriptionId languageSubscription_ = 0;
    // Where the keys were before the dialog took them.
    engine::Ref<engine::GameObject> returnFocus_;
};
