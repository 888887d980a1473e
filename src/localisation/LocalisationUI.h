/*
 * Declares the store that hands out interface texts. UpdateUIDictionaries refills it for a
 * language and then raises UpdatedUILanguage, while the text getters only read. Those for a single
 * area pass through Entry, which picks the array by category and the text by element value. Texts
 * are returned by value, so a caller that keeps one has to ask again after a language change.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/GameTexts.h"
#include "base/actions/Month.h"
#include "base/keys/DisruptionChoice.h"
#include "base/keys/DisruptionKey.h"
#include "base/keys/DisruptionResult.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUIElements.h"

// The short interface strings of the current language, one array per interface area indexed
// by the element's value. Every gap holds a visible placeholder, so a lookup never fails.
class LocalisationUI : public UiTextSource {
public:
    // The numbers in the value lists serve as array indexes. Cathegory must run from 0 without
    // gaps and kCathegories must equal its count, or areas_ would be indexed out of range.
    ENGINE_NESTED_ENUM(Cathegory, int, LOCA_UI_CATHEGORY_VALUES)
    ENGINE_NESTED_ENUM(Action, int, LOCA_UI_ACTION_VALUES)
    ENGINE_NESTED_ENUM(Base, int, LOCA_UI_BASE_VALUES)
    ENGINE_NESTED_ENUM(CharacterSelection, int, LOCA_UI_CHARACTER_SELECTION_VALUES)
    ENGINE_NESTED_ENUM(CityMap, int, LOCA_UI_CITY_MAP_VALUES)
    ENGINE_NESTED_ENUM(Start, int, LOCA_UI_START_VALUES)
    ENGINE_NESTED_ENUM(HQ, int, LOCA_UI_HQ_VALUES)
    ENGINE_NESTED_ENUM(Tooltip, int, LOCA_UI_TOOLTIP_VALUES)
    ENGINE_NESTED_ENUM(MissionResult, int, LOCA_UI_MISSION_RESULT_VALUES)
    ENGINE_NESTED_ENUM(Log, int, LOCA_UI_LOG_VALUES)
    ENGINE_NESTED_ENUM(Option, int, LOCA_UI_OPTION_VALUES)
    ENGINE_NESTED_ENUM(WeekSumUp, int, LOCA_UI_WEEK_SUM_UP_VALUES)
    ENGINE_NESTED_ENUM(Degree, int, LOCA_UI_DEGREE_VALUES)

    static constexpr size_t kCathegories = 13;

    // Static, so one subscription covers every instance.
    static inline engine::StaticEvent<> UpdatedUILanguage;

    // Names the table of the language asked for, even when English has filled some of its gaps.
    std::string dataFilePath;
    // Heading of the column from which the texts of that table are read.
    std::string usedLanguage;

    LocalisationUI();

    void UpdateUIDictionaries(Localisation::Language language);
    // Fills the store in English when no manager runs, for screens started without it.
    static void InitialiseDefaultIfNecessary();

    std::string ActionText(Action element) const { return Entry(Cathegory::Action, element); }
    std::string BaseText(Base element) const { return Entry(Cathegory::Base, element); }
    std::string CharSelection(CharacterSelection element) const {
        return Entry(Cathegory::CharacterSelection, element);
    }
    std::string CityMapText(CityMap element) const { return Entry(Cathegory::CityMap, element); }
    std::string StartText(Start element) const { return Entry(Cathegory::Start, element); }
    std::string HQText(HQ element) const { return Entry(Cathegory::HQ, element); }
    std::string TooltipText(Tooltip element) const { return Entry(Cathegory::Tooltip, element); }
    std::string MissionResults(MissionResult element) const {
        return Entry(Cathegory::MissionResult, element);
    }
    std::string LogText(Log element) const { return Entry(Cathegory::Log, element); }
    std::string OptionText(Option element) const { return Entry(Cathegory::Option, element); }
    std::string WeekSumUpText(WeekSumUp element) const {
        return Entry(Cathegory::WeekSumUp, element);
    }
    std::string DegreeText(Degree element) const { return Entry(Cathegory::Degree, element); }
    std::string Disruption(keys::DisruptionKey key) const;
    std::string DisruptionResult(keys::DisruptionResult result) const;
    std::string Month(VOVER::Month month) const override;
    std::string LanguageAbbreviation() const override;
    // Counting from 1; numbers past 12 wrap round (13 is January).
    std::string Month(int month) const;
    std::string Choice(keys::DisruptionChoice type) const;
    // By row id, as the table writes it; "Calendar_" takes a month name here.
    std::string GetText(std::string_view identifier) const override;

private:
    // The bounds check catches numbers cast to E from outside its range; a negative one turns into
    // a huge size_t and takes the fallback too. Unlike the stored placeholders, the fallback names
    // the element without its area.
    template <class E>
    std::string Entry(Cathegory cathegory, E element) const {
        const auto& texts = areas_[static_cast<size_t>(cathegory)];
        size_t index = static_cast<size_t>(element);
        return index < texts.size() ? texts[index] : "(" + engine::Enum<E>::Name(element) + ")";
    }

    // Empties every text and restores the array sizes, on which the unchecked indexes in SortRow
    // and FillPlaceholders rely.
    void Reset();
    void SortRow(std::string_view id, std::string text);
    void FillPlaceholders();
    void FillGapsInEnglish();

    // Calendar is kept here too, with its twelve months.
    std::array<std::vector<std::string>, kCathegories> areas_;
    // Kept apart from areas_ because the row ids of both disruption lists share the element
    // "MissionResult_Disruption" and are told apart by a third part.
    std::vector<std::string> disruptionType_;
    std::vector<std::string> disruptionResult_;
};
