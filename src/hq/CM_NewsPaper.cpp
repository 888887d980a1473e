#include "hq/CM_NewsPaper.h"

#include "audio/SoundManager.h"
#include "base/GlobalEvent.h"
#include "citymap/CityMapController.h"
#include "engine/core/GameObject.h"
#include "engine/io/TextTools.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "ui/GameMessageLog.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetShown(engine::Text* text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}

}  // namespace

void CM_NewsPaper::Awake() {
    usedLanguage = Localisation::CurrentLanguage();
    for (News& place : news)
        if (engine::Text* headline = place.headline.Get(); headline && place.baseHeadlineSize <= 0)
            place.baseHeadlineSize = headline->FontSize();
}

void CM_NewsPaper::OnEnable() {
    if (!firstTimeHere) StartNews();
    if (Localisation::CurrentLanguage() != usedLanguage)
        UpdateLanguage(Localisation::CurrentLanguage());
    CM_MemberDisplayController::Show(false);
    // The log's lines would lie over the lead story; they wait until the paper is put away.
    GameMessageLog::Show(false);
    if (DataController* run = DataController::instance.Get()) {
        const std::string today = run->GetCurrentDate();
        for (const engine::Ref<engine::Text>* field : {&date, &date2, &date3})
            if (engine::Text* t = field->Get()) t->SetText(today);
    }
    languageSubscription_ =
        GlobalEvent::Change_NewLanguage_specified.Subscribe(this, &CM_NewsPaper::UpdateLanguage);
}

void CM_NewsPaper::OnDisable() {
    GameMessageLog::Show(true);
    GlobalEvent::Change_NewLanguage_specified.Unsubscribe(languageSubscription_);
    languageSubscription_ = 0;
}

void CM_NewsPaper::Start() {
    StartNews();
    UpdateLanguage(usedLanguage);
}

void CM_NewsPaper::StartNews() {
    firstTimeHere = false;
    if (CityMapController* map = CityMapController::instance.Get()) {
        map->newsPaperVisible = true;
        map->SetCamera(CityMapController::CameraState::NewsPaper);
    }
}

void CM_NewsPaper::StartHeadquarter() {
    if (CityMapController* map = CityMapController::instance.Get()) map->newsPaperVisible = false;
    SetActive(headQuarter, true);
    SetActive(newspaperCanvas, false);
    SoundManager::Play(SoundManager::UI::MouseClick);
}

void CM_NewsPaper::UpdateLanguage(keys::Language newLanguage) {
    if (engine::Text* label = continueButtonText.Get())
        label->SetText(Localisation::ui().BaseText(LocalisationUI::Base::Continue));
    UpdateTexts();
    usedLanguage = newLanguage;
}

bool CM_NewsPaper::Shrinks(const std::string& headline) const {
    using engine::TextTools;
    if (TextTools::CodePointCount(headline) > static_cast<size_t>(maxHeadineLength)) return true;
    for (std::string_view word : TextTools::Split(headline, ' '))
        if (TextTools::CodePointCount(word) > static_cast<size_t>(longestHeadlineWord)) return true;
    return false;
}

void CM_NewsPaper::UpdateTexts() {
    DataController* run = DataController::instance.Get();
    if (!run) return;
    currentWeekData = run->GetCurrentWeekData(run->GetCurrentWeek() - 1);
    newsPool.clear();
    if (run->spectacularAction != keys::ActionKey::NONE)
        if (std::optional<NewsData> lead =
                Localisation::texts().ActionHeadline(run->spectacularAction))
            newsPool.push_back(*lead);
    newsPool.insert(newsPool.end(), currentWeekData.news.begin(), currentWeekData.news.end());

    const std::string language = Localisation::Abbreviation(Localisation::CurrentLanguage());
    for (size_t i = 0; i < news.size(); ++i) {
        News& place = news[i];
        engine::Text* headline = place.headline.Get();
        engine::Text* text = place.text.Get();
        if (i >= newsPool.size()) {
            SetActive(place.image, true);
            SetShown(headline, false);
            SetShown(text, false);
            continue;
        }
        const NewsData& item = newsPool[i];
        if (headline) {
            if (place.baseHeadlineSize <= 0) place.baseHeadlineSize = headline->FontSize();
            const bool small = i >= 1 && Shrinks(item.newsHeadline);
            headline->SetFontSize(place.baseHeadlineSize * (small ? kShrink : 1.0f));
            headline->SetText(engine::TextTools::ToUpper(item.newsHeadline, language));
        }
        if (text) text->SetText(item.newsText);
        SetActive(place.image, false);
        SetShown(headline, true);
        SetShown(text, true);
    }
    const bool columnsEmpty = news.size() == 3 && newsPool.size() <= 1;
    if (columnsEmpty) {
        SetActive(news[1].image, false);
        SetActive(news[2].image, false);
    }
    SetActive(bothColumnsPicture, columnsEmpty);
    SetActive(columnRule, !columnsEmpty);
    const std::string caption = Localisation::ui().HQText(LocalisationUI::HQ::NewsPictureCaption);
    for (const engine::Ref<engine::Text>& field : pictureCaptions)
        if (engine::Text* t = field.Get()) t->SetText(caption);
}
