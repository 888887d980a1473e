#pragma once

#include <string>

#include "base/GameSystemData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "localisation/Localisation.h"

class TextMeshTyper;

// Each chapter's prologue: the chronicle's chapter opening, and the button that starts the
// chapter (with the first week's historic scene when its row names one).
class PrologueSceneController : public engine::Behaviour {
public:
    Localisation::Language defaultLanguage = Localisation::Language::English;
    GameSystemData::Chapter defaultChapter = GameSystemData::Chapter::Chapter1;
    engine::Ref<TextMeshTyper> typer;

    void LoadGame();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string Story(Localisation::Language language) const;
    engine::SubscriptionId languageSubscription_ = 0;
};
