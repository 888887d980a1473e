#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "narrative/MemberEventController.h"

namespace engine::ink {
class Story;
}
class DataController;
class HQ_ClickablesController;
class InkController;
class Phone;

// The headquarters view: on the first visit of the week it picks the member event, lets the
// queued members leave, plays the meeting and applies its outcome; then the week's opening
// ends with the chapter-1 week-5 rise and the autosave. Later visits only turn the camera.
class HQ_HeadQuarterController : public engine::Behaviour {
public:
    using MemberEvent = MemberEventController::MemberEvent;

    engine::Ref<engine::GameObject> hq_UI;
    engine::Ref<InkController> inkSequence;
    engine::Ref<DataController> dataController;
    bool playedMeetingSequence = false;
    engine::Ref<MemberEventController> memberEventController;
    MemberEvent memberEvent;
    std::shared_ptr<engine::ink::Story> story;
    std::string consequence;
    std::string longTermConsequence;
    int memberOnesLoyaltyChange = 0;
    int memberTwosLoyaltyChange = 0;
    int groupsLoyaltyChange = 0;
    int moraleChange = 0;
    int intelChange = 0;
    int moneyChange = 0;
    int supporterChange = 0;
    int progressiveLoyaltyChange = 0;
    int conservativeLoyaltyChange = 0;
    int christianLoyaltyChange = 0;
    engine::Ref<HQ_ClickablesController> clickablesController;
    engine::Ref<engine::Text> tagHireMember;
    engine::Ref<engine::Text> tagPlanMissions;
    engine::Ref<engine::Text> tagReadNews;
    // The room's telephone, which on the first visit wakes only after this view.
    engine::Ref<Phone> phone;

    bool InkActive() const;
    void PlaySpecificEvent(const MemberEvent& special);
    void EndOfMeeting();
    void StartPerkScreen();
    void EndPerkScreen();
    void ExecuteMeetingConsequences();
    void ExecuteMeetingLongTermConsequences();
    void ExectueLoyaltyChanges();
    void AfterMeeting();

    // The controller of this week's headquarters; none between scenes.
    static HQ_HeadQuarterController* Current();
    // The run's member-event controller, which lives on the central controller's object and so
    // outlasts the chapter scene; any loaded one when the static handle is empty.
    static MemberEventController* FindMemberEventController();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    const engine::MethodTable* GetMethods() const override;

private:
    void UpdateLanguage();
    void FirstVisit();
    void PlayMeetingSequence();
    void ShowMeetingHiddenObjects(bool visible);
    void ClosePerkScreen(bool unload);
    // The member a consequence code names; none when the event binds nobody.
    std::shared_ptr<MemberData> ConsequenceMember(const std::string& code, std::string& key,
                                                  int& index) const;

    engine::SubscriptionId languageSubscription_ = 0;
    engine::SubscriptionId perkSubscription_ = 0;
    // The rise and the save close the week's opening once; a return from the perk screen
    // repeats only the camera, music, log and telephone steps.
    bool weekOpeningClosed_ = false;
};
