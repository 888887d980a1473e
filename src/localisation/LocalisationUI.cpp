/*
 * Loads the short interface texts of one language into arrays and looks them up again by enum
 * value or by row id. A load empties the arrays, sorts each table row into place by the parts of
 * its id, takes missing texts from the English table and puts bracketed placeholders into
 * remaining gaps. An empty string marks a gap throughout these steps, so their order matters.
 * Parsing and sizing go through a pair of function pointers per area, which lets one routine serve
 * enums of different types.
 */
#include "localisation/LocalisationUI.h"

#include <optional>

#include "base/TableCells.h"
#include "base/VOVER_Const.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"
#include "localisation/LanguageColumn.h"
#include "localisation/LocaTable.h"
#include "localisation/Localisation.h"

namespace {

constexpr std::string_view kTableFile = "UI_{language}.tsv";
constexpr size_t kMonths = 12;

using UI = LocalisationUI;

// Hides the enum type of an area behind plain functions, so that Reset, SortRow and GetText can
// work with a category known only at run time.
struct Area {
    std::optional<int> (*parse)(std::string_view) = nullptr;
    std::vector<std::string> (*names)() = nullptr;
};

template <class E>
std::optional<int> ParseElement(std::string_view name) {
    auto value = TableCells::Enum<E>(name);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

template <class E>
std::vector<std::string> ElementNames() {
    std::vector<std::string> names;
    for (const auto& entry : engine::Enum<E>::Entries()) names.emplace_back(entry.name);
    return names;
}

template <class E>
constexpr Area AreaOf() {
    return Area{&ParseElement<E>, &ElementNames<E>};
}

// Calendar has no element enum and gets null pointers, so callers must deal with it before they
// call parse. A new Cathegory value needs a case here, and kCathegories has to grow with it.
Area AreaFor(UI::Cathegory cathegory) {
    switch (cathegory) {
        case UI::Cathegory::Action:
            return AreaOf<UI::Action>();
        case UI::Cathegory::Base:
            return AreaOf<UI::Base>();
        case UI::Cathegory::CharacterSelection:
            return AreaOf<UI::CharacterSelection>();
        case UI::Cathegory::CityMap:
            return AreaOf<UI::CityMap>();
        case UI::Cathegory::Start:
            return AreaOf<UI::Start>();
        case UI::Cathegory::HQ:
            return AreaOf<UI::HQ>();
        case UI::Cathegory::Calendar:
            return {};
        case UI::Cathegory::Tooltip:
            return AreaOf<UI::Tooltip>();
        case UI::Cathegory::MissionResult:
            return AreaOf<UI::MissionResult>();
        case UI::Cathegory::Log:
            return AreaOf<UI::Log>();
        case UI::Cathegory::Option:
            return AreaOf<UI::Option>();
        case UI::Cathegory::WeekSumUp:
            return AreaOf<UI::WeekSumUp>();
        case UI::Cathegory::Degree:
            return AreaOf<UI::Degree>();
    }
    return {};
}

// Needs texts sized by Reset and enum values that run from 0 without gaps, since entry.value is
// used as an index unchecked. Only empty texts are replaced: a missing Yes in Base becomes
// "(Base_Yes)".
template <class E>
void Placeholders(std::vector<std::string>& texts, std::string_view prefix) {
    for (const auto& entry : engine::Enum<E>::Entries()) {
        std::string& text = texts[static_cast<size_t>(entry.value)];
        if (text.empty()) text = "(" + std::string(prefix) + "_" + std::string(entry.name) + ")";
    }
}

}  // namespace

LocalisationUI::LocalisationUI() {
    Reset();
    FillPlaceholders();
}

void LocalisationUI::Reset() {
    for (size_t i = 0; i < kCathegories; ++i) {
        Area area = AreaFor(static_cast<Cathegory>(i));
        // An area without a names function is Calendar, which gets one entry per month.
        areas_[i].assign(area.names ? area.names().size() : kMonths, std::string());
    }
    disruptionType_.assign(engine::Enum<keys::DisruptionKey>::Count(), std::string());
    disruptionResult_.assign(engine::Enum<keys::DisruptionResult>::Count(), std::string());
}

void LocalisationUI::UpdateUIDictionaries(Localisation::Language language) {
    dataFilePath = LocaTable::AssetName(kTableFile, language);
    Reset();
    CSVHelper table = LocaTable::Read(kTableFile, language);
    usedLanguage = LanguageColumn::For(table, language);
    for (const CSVHelper::Line line : table)
        SortRow(line[VOVER_Const::TABLE_EntryID], std::string(line[usedLanguage]));
    // English has to go in before the placeholders, because a placeholder is not empty and would
    // block the English text. The event comes last so that subscribers read the finished texts.
    if (language != Localisation::Language::English) FillGapsInEnglish();
    FillPlaceholders();
    if (UpdatedUILanguage.HasSubscribers()) UpdatedUILanguage.Raise();
}

// A damaged or short table of another language leaves texts out; the English ones stand in
// for them rather than their keys.
void LocalisationUI::FillGapsInEnglish() {
    // SortRow writes to the members, so they double as workspace: the chosen language's texts are
    // set aside here, English is loaded in their place, and the merged copies are moved back at
    // the end.
    auto own = areas_;
    auto ownTypes = disruptionType_;
    auto ownResults = disruptionResult_;
    Reset();
    // The loader holds the chosen language's bundle only; English comes from its own.
    const CSVHelper english =
        CSVHelper::CreateFromString(LocaTable::EnglishContent(LocaTable::AssetName(
                                        kTableFile, Localisation::Language::English)),
                                    "\t");
    const std::string column = LanguageColumn::For(english, Localisation::Language::English);
    for (const CSVHelper::Line line : english)
        SortRow(line[VOVER_Const::TABLE_EntryID], std::string(line[column]));
    int filled = 0;
    // A text already present wins, and a gap that English lacks too stays empty. With mine {"Ja",
    // ""} and fallback {"Yes", "No"} the result is {"Ja", "No"}, and filled rises by 1.
    auto merge = [&](std::vector<std::string>& mine, std::vector<std::string>& fallback) {
        for (size_t i = 0; i < mine.size() && i < fallback.size(); ++i) {
            if (!mine[i].empty() || fallback[i].empty()) continue;
            mine[i] = std::move(fallback[i]);
            ++filled;
        }
    };
    for (size_t i = 0; i < kCathegories; ++i) merge(own[i], areas_[i]);
    merge(ownTypes, disruptionType_);
    merge(ownResults, disruptionResult_);
    areas_ = std::move(own);
    disruptionType_ = std::move(ownTypes);
    disruptionResult_ = std::move(ownResults);
    if (filled > 0)
        engine::Log::Warning("Loca	" + dataFilePath + " lacks " + std::to_string(filled) +
                             " interface texts; they are shown in English.\n");
}

// Does nothing once an instance exists; until then each call loads the English table again.
void LocalisationUI::InitialiseDefaultIfNecessary() {
    if (!Localisation::instance)
        Localisation::ui().UpdateUIDictionaries(Localisation::Language::English);
}

// Puts a text where its id points: "Base_Close" goes to areas_[1][2]. An id that cannot be placed
// is logged and its text dropped. If two rows share an id, the later one overwrites the earlier,
// even with an empty text.
void LocalisationUI::SortRow(std::string_view id, std::string text) {
    std::vector<std::string_view> parts = engine::TextTools::Split(id, '_');
    auto unknown = [&] {
        engine::Log::Warning("Loca\tUnknown UI Element '" + std::string(id) + "'\n");
    };
    auto cathegory = TableCells::Enum<Cathegory>(parts[0]);
    if (!cathegory || parts.size() < 2) return unknown();
    if (*cathegory == Cathegory::Calendar) {
        // The table numbers months from 1 while the array starts at 0, so "Calendar_3" lands at
        // index 2. The index below is valid only because of this range check.
        auto month = TableCells::TryInt(parts[1]);
        if (!month || *month < 1 || *month > static_cast<int>(kMonths)) return unknown();
        areas_[static_cast<size_t>(*cathegory)][static_cast<size_t>(*month - 1)] = std::move(text);
        return;
    }
    std::optional<int> element = AreaFor(*cathegory).parse(parts[1]);
    if (!element) return unknown();
    // The bare "MissionResult_Disruption" is the heading of the disruption screen; only ids
    // with a third part name a disruption or its result.
    if (*cathegory == Cathegory::MissionResult &&
        *element == static_cast<int>(MissionResult::Disruption) && parts.size() >= 3) {
        std::string third(parts[2]);
        // "Result" in the third part tells the two kinds apart and is cut out before parsing:
        // "AbResult" is looked up as the DisruptionResult named "Ab".
        if (third.find("Result") != std::string::npos) {
            auto result = TableCells::Enum<keys::DisruptionResult>(
                engine::TextTools::ReplaceAll(third, "Result", ""));
            if (!result) return unknown();
            disruptionResult_[static_cast<size_t>(*result)] = std::move(text);
        } else {
            auto key = TableCells::Enum<keys::DisruptionKey>(third);
            if (!key) return unknown();
            disruptionType_[static_cast<size_t>(*key)] = std::move(text);
        }
        return;
    }
    areas_[static_cast<size_t>(*cathegory)][static_cast<size_t>(*element)] = std::move(text);
}

// Calendar is not among these areas, so a month without a text stays an empty string.
void LocalisationUI::FillPlaceholders() {
    auto area = [&](Cathegory c) -> std::vector<std::string>& {
        return areas_[static_cast<size_t>(c)];
    };
    Placeholders<Action>(area(Cathegory::Action), "Action");
    Placeholders<Base>(area(Cathegory::Base), "Base");
    Placeholders<CharacterSelection>(area(Cathegory::CharacterSelection), "CharacterSelection");
    Placeholders<CityMap>(area(Cathegory::CityMap), "CityMap");
    Placeholders<Start>(area(Cathegory::Start), "Start");
    Placeholders<HQ>(area(Cathegory::HQ), "HQ");
    Placeholders<Tooltip>(area(Cathegory::Tooltip), "Tooltip");
    Placeholders<MissionResult>(area(Cathegory::MissionResult), "MissionResult");
    Placeholders<keys::DisruptionKey>(disruptionType_, "DisruptionKey");
    Placeholders<keys::DisruptionResult>(disruptionResult_, "DisruptionResult");
    Placeholders<Log>(area(Cathegory::Log), "Log");
    Placeholders<Option>(area(Cathegory::Option), "Option");
    Placeholders<WeekSumUp>(area(Cathegory::WeekSumUp), "WeekSumUp");
    Placeholders<Degree>(area(Cathegory::Degree), "Degree");
}

// An index past the array gives the same form of placeholder that FillPlaceholders stores.
std::string LocalisationUI::Disruption(keys::DisruptionKey key) const {
    size_t index = static_cast<size_t>(key);
    return index < disruptionType_.size()
               ? disruptionType_[index]
               : "(DisruptionKey_" + engine::Enum<keys::DisruptionKey>::Name(key) + ")";
}

std::string LocalisationUI::DisruptionResult(keys::DisruptionResult result) const {
    size_t index = static_cast<size_t>(result);
    return index < disruptionResult_.size()
               ? disruptionResult_[index]
               : "(DisruptionResult_" + engine::Enum<keys::DisruptionResult>::Name(result) + ")";
}

std::string LocalisationUI::Month(VOVER::Month month) const {
    int n = static_cast<int>(month);
    if (n < 1 || n > static_cast<int>(kMonths)) return {};
    return areas_[static_cast<size_t>(Cathegory::Calendar)][static_cast<size_t>(n - 1)];
}

// Month 0 and below name no month; they give the empty text like `NONE` rather than reading
// before the first entry.
std::string LocalisationUI::Month(int month) const {
    if (month < 1) return {};
    // Taking 1 off before the remainder and adding it back keeps December at 12: 24 gives 23 % 12
    // + 1 = 12, where 24 % 12 would give 0.
    return Month(static_cast<VOVER::Month>((month - 1) % static_cast<int>(kMonths) + 1));
}

// The choice texts live in the MissionResult area. NONE gives its placeholder silently, while a
// value without a case is logged as an error.
std::string LocalisationUI::Choice(keys::DisruptionChoice type) const {
    using T = keys::DisruptionChoice;
    switch (type) {
        case T::FLEE:
            return MissionResults(MissionResult::ChoiceFlee);
        case T::HIDE:
            return MissionResults(MissionResult::ChoiceHide);
        case T::ENFORCE:
            return MissionResults(MissionResult::ChoiceEnforce);
        case T::NONE:
            return "(NONE)";
        default:
            break;
    }
    std::string name = engine::Enum<T>::Name(type);
    engine::Log::Error("Undefined Choice Localisation: " + name);
    return "(" + name + ")";
}

std::string LocalisationUI::LanguageAbbreviation() const {
    return Localisation::Abbreviation(Localisation::CurrentLanguage());
}

// Returns the whole identifier in brackets when its category or element is unknown. Parts after
// the second are ignored; the texts of single disruptions come from Disruption and
// DisruptionResult.
std::string LocalisationUI::GetText(std::string_view identifier) const {
    const std::string placeholder = "(" + std::string(identifier) + ")";
    std::vector<std::string_view> parts = engine::TextTools::Split(identifier, '_');
    auto cathegory = engine::Enum<Cathegory>::Parse(parts[0]);
    if (!cathegory) {
        if (auto number = TableCells::TryInt(parts[0]))
            engine::Log::Warning("Undefined for " + std::to_string(*number));
        return placeholder;
    }
    if (parts.size() < 2) return placeholder;
    if (*cathegory == Cathegory::Calendar) {
        auto month = TableCells::Enum<VOVER::Month>(parts[1]);
        return month ? Month(*month) : placeholder;
    }
    // Calendar has returned by now, so parse is not null. It yields declared elements, for which
    // Reset sized the array, so the index needs no check.
    std::optional<int> element = AreaFor(*cathegory).parse(parts[1]);
    if (!element) return placeholder;
    return areas_[static_cast<size_t>(*cathegory)][static_cast<size_t>(*element)];
}
