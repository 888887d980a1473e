#pragma once

#include <vector>

#include "base/GameSystemData.h"
#include "base/actions/ActionKey.h"
#include "base/actions/WeekData.h"
#include "devtools/DebugMenueChoose.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "narrative/MemberEventController.h"
#include "narrative/PlayerEventController.h"

class DebugEventButton;
namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

// The scene "DebugMenue": a chapter on the slider, then any historic scene, week, member event,
// player event or leader and recreational mission of it started at once, the run prepared as
// each needs.
class DebugMenue : public engine::Behaviour {
public:
    using Choose = DebugMenueChoose;
    using MemberEventKey = MemberEventController::MemberEventKey;
    using PlayerEventKey = PlayerEventController::PlayerEventKey;

    static inline engine::Ref<DebugMenue> instance;

    Choose currentEventType = Choose::Chapter;
    GameSystemData::Chapter currentChapter = GameSystemData::Chapter::Chapter1;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Slider> chapterSelection;
    engine::Ref<engine::Text> newChapterText;
    engine::Ref<engine::GameObject> eventSelection;
    std::vector<engine::Ref<DebugEventButton>> eventButtons;

    std::vector<WeekData> weeks;
    std::vector<MemberEventKey> memberEvents;
    std::vector<PlayerEventKey> playerEvents;
    std::vector<keys::ActionKey> leaderAndRecreationalEvents;
    MemberEventController::MemberEvent selectedMemberEvent;

    void ChapterChoice() { UpdateAll(Choose::Chapter); }
    void HistoricalEvents() { UpdateAll(Choose::Historical); }
    void MemberEvents() { UpdateAll(Choose::Member); }
    void PersonalEvents() { UpdateAll(Choose::Player); }
    void WeekChoice() { UpdateAll(Choose::Week); }
    void LeaderRecreationalChoice() { UpdateAll(Choose::LeaderAndRecreational); }

    void ChapterChange();
    void UpdateChapterTexts();
    void UpdateActive();
    void UpdateChapter();
    int UpdateList(Choose type);
    void UpdateAll(Choose type);

    void CallEvent(const WeekData& week);
    void CallEvent(MemberEventKey key);
    void CallEvent(PlayerEventKey key);
    void CallEvent(keys::ActionKey key);
    // Finishes a member event's start on the first scene load after it: the headquarters
    // plays it instead of choosing its own.
    static void MemberEventHELL(const MemberEventController::MemberEvent& selectedMemberEvent,
                                engine::Scene scene, engine::LoadSceneMode mode);
    static inline engine::SubscriptionId pendingMemberEventLoad = 0;

    // The buttons on show, in list order.
    int ShownButtons() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool started_ = false;
};
