#pragma once

#include "base/GameSystemData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "localisation/Localisation.h"

namespace engine {
class Text;
}

// Each chapter's prologue: the chronicle's chapter opening, and the button that starts the
// chapter (with the first week's historic scene when its row names one).
class PrologueSceneController : public engine::Behaviour {
public:
    Localisation::Language defaultLanguage = Localisation::Language::English;
    GameSystemData::Chapter defaultChapter = GameSystemData::Chapter::Chapter1;
    // The story text; it is shown whole until the text typer arrives.
    engine::Ref<engine::Text> typer;

    void LoadGame();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowStory(Localisation::Language language);
    engine::SubscriptionId languageSubscription_ = 0;
};
