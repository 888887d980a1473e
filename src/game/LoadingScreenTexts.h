#pragma once

#include <string>
#include <vector>

#include "base/GameSystemData.h"
#include "base/LoadingScreenState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "localisation/Localisation.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class DataController;

// The chapter screen: the chapter's title and goal, then its loading messages one after the
// other, each for a time that grows with its words, then the chapter's prologue.
class LoadingScreenTexts : public engine::Behaviour, public LoadingScreenState {
public:
    static constexpr int randomMessageStartID = 4;

    Localisation::Language defaultLanguage = Localisation::Language::English;
    GameSystemData::Chapter currentChapter = GameSystemData::Chapter::Chapter1;
    engine::Ref<engine::Text> titleDisplay;
    engine::Ref<engine::Text> goalDisplay;
    engine::Ref<engine::Text> loadingMessageDisplay;
    float timePerWord = 0.25f;
    float minTimeBetweenLoading = 1.5f;
    engine::Ref<engine::GameObject> continueButton;
    engine::Ref<DataController> dataController;
    std::vector<int> usedIDs;
    int nextMessage = 0;
    std::vector<std::string> loadingTexts;
    bool skipPrologue = false;
    bool showLogAfterScene = false;

    void LoadingMessage();
    void EnterFollowupScene();
    void SetTitleAndGoal();
    void LanguageChangeRefresh();
    // How long a message stays, by its words (parts between blanks).
    float DisplayTime(const std::string& message) const;

    const engine::MethodTable* GetMethods() const override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::SubscriptionId languageSubscription_ = 0;
    std::string Text(int index) const;
};
