#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/MemberData.h"
#include "base/keys/EpiloguePartKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "narrative/EpilogueGenerator.h"

namespace engine::ink {
class Story;
}
class DataController;

// The first form of the run's epilogue, on a scene of its own: one life-story page per
// member, then the group's story as a script with choices, then back to the main menu. It
// knows the first chapter's scripts only, and plays them after any chapter.
class EpilogueSceneController : public engine::Behaviour {
public:
    std::shared_ptr<engine::TextAsset> inkMemberJSONAsset;
    std::shared_ptr<engine::TextAsset> inkGroupJSONAsset;
    std::shared_ptr<engine::ink::Story> story;
    std::string nextScene;
    // One page per group position; each holds a portrait and may hold a typewriter.
    std::vector<engine::Ref<engine::Text>> textObjects;
    engine::Ref<engine::Text> groupTextObject;
    bool personalEpilogues = true;
    std::shared_ptr<engine::TextAsset> endingChapter1IndividualJSON;
    std::shared_ptr<engine::TextAsset> endingChapter1GroupJSON;
    std::shared_ptr<engine::TextAsset> intermediateChapter1IndividualJSON;
    std::shared_ptr<engine::TextAsset> intermediateChapter1GroupJSON;
    engine::Ref<EpilogueGenerator> epilogueGenerator;
    engine::Ref<engine::GameObject> canvas;
    std::string textTemplate;
    std::string choiceButtonTemplate;
    engine::Ref<DataController> dataController;
    std::shared_ptr<MemberData> member;
    int currentMemberIndex = 0;
    bool groupStoryStarted = false;

    void LeaveStory();
    // The page's text as shown, for the log and for whoever checks it.
    const std::string& PageText() const { return pageText_; }
    const std::string& GroupText() const { return groupText_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void PreparePage();
    void ShowPage(const std::vector<keys::EpiloguePartKey>& parts);
    void StartGroupStory();
    void ShowGroupStory();
    void Type(engine::Text& field, const std::string& text);
    void ReloadEpilogues(Localisation::Language language);

    std::string pageText_;
    std::string groupText_;
};

// A page's control (or its animation) calls this to move the epilogue on.
class FollowUpEpilogue : public engine::Behaviour {
public:
    engine::Ref<EpilogueSceneController> epilogueController;

    void EndOfEpilogue();

protected:
    const engine::MethodTable* GetMethods() const override;
};
