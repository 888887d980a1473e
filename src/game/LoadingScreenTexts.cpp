#include "game/LoadingScreenTexts.h"

#include <algorithm>

#include "base/GlobalEvent.h"
#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/ChapterOpening.h"
#include "game/ChapterTexts.h"
#include "game/DataController.h"
#include "localisation/LocalisationTexts.h"

namespace {

void Show(const engine::Ref<engine::Text>& field, const std::string& text) {
    if (engine::Text* t = field.Get()) t->SetText(text);
}

}  // namespace

void LoadingScreenTexts::OnEnable() {
    IsEnabled = true;
    languageSubscription_ =
        GlobalEvent::Change_UpdateLanguage.Subscribe(this, [this] { LanguageChangeRefresh(); });
}

void LoadingScreenTexts::OnDisable() {
    IsEnabled = false;
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
}

void LoadingScreenTexts::Start() {
    dataController = DataController::instance;
    DataController* controller = dataController.Get();
    if (controller) currentChapter = controller->Chapter();
    if (controller && controller->debugMode.skipLoadingScreen) {
        skipPrologue = true;
        EnterFollowupScene();
        return;
    }
    Localisation::Language language =
        Localisation::instance ? ChapterTexts::CurrentLanguage() : defaultLanguage;
    loadingTexts = ChapterTexts::GetLoadingScreenText(currentChapter, language);
    SetTitleAndGoal();
    nextMessage = randomMessageStartID;
    usedIDs.clear();
    LoadingMessage();
}

std::string LoadingScreenTexts::Text(int index) const {
    if (index < 0 || index >= static_cast<int>(loadingTexts.size())) return {};
    return loadingTexts[static_cast<size_t>(index)];
}

void LoadingScreenTexts::SetTitleAndGoal() {
    Show(titleDisplay,
         LocalisationTexts::NumberedChapter(Text(0), static_cast<int>(currentChapter) + 1) + ": " +
             Text(1));
    Show(goalDisplay, Text(2));
}

float LoadingScreenTexts::DisplayTime(const std::string& message) const {
    int words = 1 + static_cast<int>(std::count(message.begin(), message.end(), ' '));
    return std::max(timePerWord * static_cast<float>(words), minTimeBetweenLoading);
}

void LoadingScreenTexts::LoadingMessage() {
    if (nextMessage >= static_cast<int>(loadingTexts.size())) {
        EnterFollowupScene();
        return;
    }
    const std::string message = Text(nextMessage);
    Show(loadingMessageDisplay, "..." + message + "...");
    nextMessage += 1;
    Invoke("LoadingMessage", DisplayTime(message));
}

void LoadingScreenTexts::EnterFollowupScene() {
    SetEnabled(false);
    CancelInvoke("LoadingMessage");
    if (engine::GameObject* button = continueButton.Get()) button->SetActive(false);
    if (skipPrologue) {
        DataController* controller = DataController::instance.Get();
        if (controller && StartChapterWithHistoricScene(*controller)) return;
        VOVER_Scene::Load(VOVER_Scene::Game(currentChapter));
        return;
    }
    switch (currentChapter) {
        case GameSystemData::Chapter::Chapter2:
            VOVER_Scene::Load(VOVER_Scene::PrologueCh2);
            break;
        case GameSystemData::Chapter::Chapter3:
            VOVER_Scene::Load(VOVER_Scene::PrologueCh3);
            break;
        case GameSystemData::Chapter::Chapter4:
            VOVER_Scene::Load(VOVER_Scene::PrologueCh4);
            break;
        default:
            VOVER_Scene::Load(VOVER_Scene::Prologue);
            break;
    }
}

void LoadingScreenTexts::LanguageChangeRefresh() {
    loadingTexts = ChapterTexts::GetLoadingScreenText(currentChapter);
    SetTitleAndGoal();
    int shown = std::min(nextMessage, static_cast<int>(loadingTexts.size()) - 1);
    Show(loadingMessageDisplay, "..." + Text(shown) + "...");
}

const engine::MethodTable* LoadingScreenTexts::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("LoadingMessage", &LoadingScreenTexts::LoadingMessage)};
    return &table;
}
