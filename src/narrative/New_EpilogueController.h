#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/actions/ActionKey.h"
#include "base/keys/Ending.h"
#include "base/keys/EpiloguePartKey.h"
#include "base/keys/StoryID.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class EpilogueCharacter;
class EpilogueGenerator;
class EpilogueSceneServices;
class MemberData;

#define EPILOGUE_SCREEN_VALUES(X) \
    X(NONE, 0) X(ChapterEnd, 1) X(CharacterEpilogue, 2) X(GroupEpilogue, 3)

// The chapter-end and end-of-game screens: the chapter's end page and how it ended; after a
// won chapter the way on into the next one, after a lost run each member's life story and then
// the group's summary with its memorial, after the outro that summary alone.
class New_EpilogueController : public engine::Behaviour {
public:
    using Ending = keys::Ending;
    ENGINE_NESTED_ENUM(Screen, int, EPILOGUE_SCREEN_VALUES)
    using Parts = std::vector<keys::EpiloguePartKey>;

    static constexpr std::string_view INVOKE_SetMemorialImage = "SetMemorialImage";
    static constexpr float kSummaryButtonDelay = 3;
    static inline engine::Ref<New_EpilogueController> instance;

    engine::Ref<EpilogueGenerator> epilogueGenerator;
    std::array<engine::Ref<engine::GameObject>, 4> chapterEndScreens;
    engine::Ref<engine::GameObject> characterEpilogueScreen, characterEpilogueButton, musicSouce;
    engine::Ref<engine::GameObject> groupEpilogueScreen, groupEpilogueButton;
    bool groupVisible = false;
    std::array<engine::Ref<engine::Text>, 4> chapterEndTexts;
    std::vector<engine::Ref<EpilogueCharacter>> epilogueCharacters;
    engine::Ref<engine::Text> groupEpilogueText;
    // Where each chapter's page says that its save failed; hidden while it did not.
    std::array<engine::Ref<engine::Text>, 4> saveFailedNotes;
    float showImageDelay = 1;
    Ending usedEnding = Ending::Continue;
    Screen currentScreen = Screen::NONE;
    Screen nextScreen = Screen::GroupEpilogue;
    int epilogueStep = 0;
    keys::ActionKey lastLeaderMission = keys::ActionKey::NONE;
    keys::StoryID groupMemorial = keys::StoryID::NONE;
    bool preparedNextChapter = false;
    bool finalStepReached = false;
    float finalTimer = 0;
    std::shared_ptr<EpilogueSceneServices> services;
    // The text shown when the chapter-end save fails, in the player's language.
    std::string saveFailedText = "The game could not be saved.";

    void ChapterScreenContinue();
    void GroupEpilogueButton();
    void NextEpilogueStep();
    void ShowNextScreen();
    void StartEpilogue();
    bool ShowFullEpilogue() const;
    // The memorial text of a leader mission, with the warning for one that has none.
    static keys::StoryID MemorialFor(keys::ActionKey leaderMission);
    // The story of a person from its parts, each part's text variant drawn so that pages
    // sharing a part repeat a variant only once all of them were used.
    std::string BuildStory(const Parts& parts);
    std::string SummaryText();
    // How many life-story pages the sequence shows: the group, as far as there are pages.
    int PageCount() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const engine::MethodTable* GetMethods() const override;

private:
    void ShowOnly(Screen screen);
    engine::GameObject* ScreenObject(Screen screen) const;
    void ShowChapterEnd();
    void FillPages();
    Parts PartsFor(const std::shared_ptr<MemberData>& person, bool isPlayer);
    void SetMemorialImage();
    void LeaveAfterLoss();
    int ChapterIndex() const;

    std::map<keys::EpiloguePartKey, std::set<int>> usedVariants_;
    // The chapter the page tells the end of; a won chapter has moved the run on since.
    int endedChapter_ = 0;
    bool left_ = false;
};
