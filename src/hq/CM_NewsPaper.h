#pragma once

#include <string>
#include <vector>

#include "base/actions/NewsData.h"
#include "base/actions/WeekData.h"
#include "base/keys/Language.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The paper that opens every week: the date and the week's news, led by the past week's
// spectacular mission when there was one; its continue button leads to the headquarters.
class CM_NewsPaper : public engine::Behaviour {
public:
    struct News {
        engine::Ref<engine::GameObject> image;
        engine::Ref<engine::Text> headline;
        engine::Ref<engine::Text> text;
        // The size the scene gave the headline, so shrinking a long one never compounds.
        float baseHeadlineSize = 0;
    };

    static constexpr float kShrink = 0.8f;

    engine::Ref<engine::GameObject> headQuarter;
    engine::Ref<engine::GameObject> newspaperCanvas;
    bool firstTimeHere = true;
    engine::Ref<engine::Text> continueButtonText;
    keys::Language usedLanguage = keys::Language::English;
    int maxHeadineLength = 19;
    int longestHeadlineWord = 7;
    std::vector<News> news;
    // Shown in place of the two columns' pictures when neither column has news, so the same
    // picture never stands twice side by side.
    engine::Ref<engine::GameObject> bothColumnsPicture;
    engine::Ref<engine::GameObject> columnRule;
    std::vector<engine::Ref<engine::Text>> pictureCaptions;
    WeekData currentWeekData;
    std::vector<NewsData> newsPool;
    engine::Ref<engine::Text> date;
    engine::Ref<engine::Text> date2;
    engine::Ref<engine::Text> date3;

    void StartNews();
    void StartHeadquarter();
    void UpdateLanguage(keys::Language newLanguage);
    void UpdateTexts();
    // Whether a headline of a place after the first is set smaller: too many characters, or a
    // word too long for the column.
    bool Shrinks(const std::string& headline) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::SubscriptionId languageSubscription_ = 0;
};
