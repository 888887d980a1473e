#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "citymap/CM_LocationMarker.h"
#include "game/GameSystemData.h"
#include "game/actions/ActionKey.h"
#include "game/actions/ActionTextData.h"
#include "game/actions/NewsData.h"
#include "localisation/AchivementTexts.h"
#include "localisation/Localisation.h"
#include "localisation/ShortUItext.h"
#include "narrative/EpilogueGenerator.h"
#include "narrative/GroupStory.h"
#include "resolution/MissionDisruption.h"
#include "resolution/MissionDisruptionChoice.h"
#include "resolution/MissionDisruptionData.h"

// The longer texts of the current language. Every getter answers a bracketed placeholder for
// a missing entry; some remember it, as noted.
class LocalisationTexts {
public:
    using ActionTextID = ActionTextData::ActionTextID;
    using LocationMessages = std::array<std::array<std::string, 5>, 3>;

    std::map<VOVER::ShortUItext, std::string> shortUItexts;
    std::optional<LocationMessages> locationMessages;
    std::vector<std::string> charcreationSpeech;
    std::map<std::string, std::string, std::less<>> disruptionTexts;
    static inline std::map<GroupStory::StoryID, std::string> groupStoryText;
    static inline std::map<int, std::string> loadingScreenTexts;
    std::map<int, AchivementTexts> locaAchievementTexts;
    std::map<ActionTextID, ActionTextData> unifiedActionTexts;
    std::map<keys::ActionKey, ActionTextData> oldActionTexts;
    static inline std::map<int, std::vector<NewsData>> newsTexts;
    static inline std::map<keys::ActionKey, NewsData> actionHeadlines;
    static inline std::map<EpilogueGenerator::EpiloguePartKey, std::vector<std::string>> epilogueVariations;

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
    std::string GetLocationMessageText(CM_LocationMarker::Type type, CM_LocationMarker::StatusElement status) const;
    std::string GetDisruptionText(MissionDisruptionData::DisruptionKey key) const;
    std::string GetDisruptionText(MissionDisruption::Result result) const;
    std::string GetDisruptionText(MissionDisruptionChoice::Type choice) const;
    std::string GetDisruptionEnd(MissionDisruptionData::DisruptionKey key) const;
    std::string GetDisruptionSpeechbubbleText(MissionDisruptionChoice::Type choice) const;
    std::string GetDisruptionText(std::string_view key) const;
    std::string GetGroupStory(GroupStory::StoryID story) const;
    std::vector<std::string> GetLoadingScreenText(GameSystemData::Chapter chapter) const;
    std::string GetLoadingScreenText(GameSystemData::Chapter chapter, int id) const;
    const AchivementTexts* GetAchivementTextData(int key) const;
    // A text id not held gets a record of placeholders, remembered for the id.
    ActionTextData& GetActionText(ActionTextID id);
    std::vector<NewsData> GetNewsText(int turn) const;
    std::optional<NewsData> ActionHeadline(keys::ActionKey action) const;
    std::vector<std::string> IndividualEpilogues(EpilogueGenerator::EpiloguePartKey key) const;
};
