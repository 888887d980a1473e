#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CSVHelper.h"
#include "base/GameSystemData.h"
#include "base/GameTexts.h"
#include "base/actions/ActionKey.h"
#include "base/actions/ActionTextData.h"
#include "base/actions/NewsData.h"
#include "base/keys/DisruptionChoice.h"
#include "base/keys/DisruptionKey.h"
#include "base/keys/DisruptionResult.h"
#include "base/keys/EpiloguePartKey.h"
#include "base/keys/LocationMarker.h"
#include "base/keys/StoryID.h"
#include "localisation/AchivementTexts.h"
#include "localisation/Localisation.h"
#include "localisation/ShortUItext.h"

// The longer texts of the current language. Every getter answers a bracketed placeholder for
// a missing entry; some remember it, as noted.
class LocalisationTexts : public ActionTextSource {
public:
    using ActionTextID = ActionTextData::ActionTextID;
    using LocationMessages = std::array<std::array<std::string, 5>, 3>;

    std::map<VOVER::ShortUItext, std::string> shortUItexts;
    std::optional<LocationMessages> locationMessages;
    std::vector<std::string> charcreationSpeech;
    std::map<std::string, std::string, std::less<>> disruptionTexts;
    static inline std::map<keys::StoryID, std::string> groupStoryText;
    static inline std::map<int, std::string> loadingScreenTexts;
    std::map<int, AchivementTexts> locaAchievementTexts;
    std::map<ActionTextID, ActionTextData> unifiedActionTexts;
    std::map<keys::ActionKey, ActionTextData> oldActionTexts;
    static inline std::map<int, std::vector<NewsData>> newsTexts;
    static inline std::map<keys::ActionKey, NewsData> actionHeadlines;
    static inline std::map<keys::EpiloguePartKey, std::vector<std::string>> epilogueVariations;

    void UpdateShortUITexts(Localisation::Language language);
    void UpdateDisruptionTexts(Localisation::Language language);
    void UpdateGroupStoryText(Localisation::Language language);
    void UpdateLoadingScreenText(Localisation::Language language);
    void GetAchivementTexts(Localisation::Language language);
    void SetUnifiedActionTexts(Localisation::Language language);
    void UpdateActionTexts_OLD(Localisation::Language language);
    void UpdateStatements(Localisation::Language language);
    void UpdateNewsTexts(Localisation::Language language, GameSystemData::Chapter chapter);
    void UpdateEpilogues(Localisation::Language language);

    // "(<key>)" when missing, remembered for the key.
    std::string ShortUItext(VOVER::ShortUItext key);
    std::string GetLocationMessageText(keys::LocationType type, keys::LocationStatus status) const;
    std::string GetDisruptionText(keys::DisruptionKey key) const;
    std::string GetDisruptionText(keys::DisruptionResult result) const;
    std::string GetDisruptionText(keys::DisruptionChoice choice) const;
    std::string GetDisruptionEnd(keys::DisruptionKey key) const;
    std::string GetDisruptionSpeechbubbleText(keys::DisruptionChoice choice) const;
    std::string GetDisruptionText(std::string_view key) const;
    std::string GetGroupStory(keys::StoryID story) const;
    std::vector<std::string> GetLoadingScreenText(GameSystemData::Chapter chapter) const;
    std::string GetLoadingScreenText(GameSystemData::Chapter chapter, int id) const;
    // The loading screen's word for chapter with the chapter's number: where the word marks
    // the number's place with "{number}" (Japanese and Chinese put it inside), it goes there,
    // otherwise after the word.
    static std::string NumberedChapter(const std::string& word, int number);
    const AchivementTexts* GetAchivementTextData(int key) const;
    // A text id not held gets a record of placeholders, remembered for the id.
    ActionTextData& GetActionText(ActionTextID id) override;
    std::vector<NewsData> GetNewsText(int turn) const;
    std::optional<NewsData> ActionHeadline(keys::ActionKey action) const;
    std::vector<std::string> IndividualEpilogues(keys::EpiloguePartKey key) const;

private:
    // `fillingGaps`: the English table after the language's own, which only adds what the
    // language's table left out.
    void ReadShortTexts(const CSVHelper& table, Localisation::Language language,
                        const std::string& assetName, bool fillingGaps);
};
