#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "localisation/Localisation.h"

// The first chapter's goal on the chapter screen's banner, in the player's language, with the
// run's support goal in it.
class AnimatesChapterBannerText : public engine::Behaviour {
public:
    static constexpr const char* kTable = "ChapterBanner_{language}.tsv";
    static constexpr const char* kRow = "Goal_Chapter1";

    // The banner line of a language for a goal; the English line when the language has none.
    static std::string GoalText(Localisation::Language language, int supportGoal);

protected:
    void Start() override;
};
