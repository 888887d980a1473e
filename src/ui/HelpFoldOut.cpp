/*
 * Fills, sorts and opens a scrolling glossary of game terms. SetUp makes the entries from enum
 * values, and each entry keeps only a tooltip type and an integer id, from which its texts are
 * looked up later. Texts are rewritten lazily: textUpdateFlag stays set until the list is both
 * visible and open, and the same pass then sorts the entries and fits their heights. A help click
 * runs from ShowHelp through Find to ShowEntry, which opens the list and scrolls to the entry.
 * Clicks on actions carry a key instead of a type, so they first go through a translator built
 * from the current map's markers.
 */
#include "ui/HelpFoldOut.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/GlobalEvent.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "interface/miniTooltip.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationVariables.h"
#include "localisation/VexaLocalisation.h"

namespace {

using Language = Localisation::Language;
// The entries describe terms and not a certain member, so every gendered text here is resolved
// with this one form.
constexpr MemberData::Gender kMale = MemberData::Gender::male;
constexpr float kTextLeft = 20;
// The same left offset that the entry's texts get when HelpFoldOutView.cpp builds them beside an
// icon; kTextLeft is used when the icon is hidden.
constexpr float kTextLeftWithIcon = 104;
constexpr float kTextRight = 16;
constexpr float kTop = 10;
constexpr float kGap = 4;
constexpr float kMinHeader = 44;
constexpr float kMinDescription = 30;
constexpr float kBottomPadding = 16;
constexpr float kMinEntry = 100;

template <class E>
std::string NameOf(E value) {
    return engine::Enum<E>::Name(value);
}

// Compares exact names, case included, which is why SetUp passes "none" for some enums and "NONE"
// for others. A name that matches no value filters nothing out and raises no error.
template <class E>
bool Listed(E value, std::initializer_list<std::string_view> names) {
    const std::string name = NameOf(value);
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Every blank-separated word gets a capital, as the tooltip card writes these titles.
std::string Capitalised(std::string_view text) {
    // The blank is added after the last word too, so "red cross" comes back as "Red Cross " with a
    // blank at its end.
    std::string out;
    for (std::string_view word : engine::TextTools::Split(text, ' ')) {
        if (!word.empty()) out += engine::TextTools::UpperFirst(word, "root");
        out += ' ';
    }
    return out;
}

// The languages in which UpdateTexts also replaces gender tokens in a member status title; in the
// others that title is shown as the table has it.
bool GendersTitles(Language language) {
    return language == Language::French || language == Language::Spanish ||
           language == Language::Russian;
}

// A missing key comes back in brackets, so the gap can be seen on screen. The lookup uses find
// because operator[] would add an empty title to the shared table.
std::string TooltipTitle(const std::string& key) {
    auto it = Tooltip::titles.find(key);
    return it == Tooltip::titles.end() ? "(" + key + ")" : it->second;
}

// Framework keys are matched without regard to case, as the tables write them either way.
std::string FrameworkText(const std::string& key) {
    VexaLocalisation* vexa = VexaLocalisation::Instance();
    return vexa ? vexa->GetText(key, true) : "(" + key + ")";
}

// Hands over each value with its enum type intact, so the generic lambdas in SetUp reach the Setup
// overload for that type.
template <class E, class F>
void ForEach(F&& make) {
    for (E value : engine::Enum<E>::Values()) make(value);
}

}  // namespace

// All Setup overloads end here. The type is the only record of which enum the integer came from,
// and UpdateTexts casts the id back by it, so the two must be stored as a matching pair. No text
// is written yet.
void HelpFoldOutEntry::Store(HelpFoldOut& owner, Tooltip::TooltipType type, int id,
                             const std::shared_ptr<engine::VectorImage>& icon, bool withIcon) {
    helpFoldOut = engine::Ref<HelpFoldOut>(&owner);
    tooltipType_ = type;
    toolTitpId_ = id;
    engine::Image* image = Icon.Get();
    // The type and id are already stored at this point, so an entry without an image can still be
    // found and titled.
    if (!image) return;
    // A kind without icons, or a picture that is missing, leaves no empty frame beside the title.
    const bool shown = withIcon && icon;
    image->SetVectorImage(shown ? engine::Picture::Of(icon) : nullptr);
    // Refit reads this active state to decide how far left the texts may start.
    image->gameObject().SetActive(shown);
}

void HelpFoldOutEntry::Setup(HelpFoldOut& owner, MemberData::Ability ability) {
    Store(owner, Tooltip::TooltipType::Ability, static_cast<int>(ability),
          IconManager::GetSVG(ability), true);
}
void HelpFoldOutEntry::Setup(HelpFoldOut& owner, MemberData::OccupationCategory category) {
    Store(owner, Tooltip::TooltipType::OccupationCathegory, static_cast<int>(category),
          IconManager::GetSVG(category), true);
}
void HelpFoldOutEntry::Setup(HelpFoldOut& owner, MemberData::PoliticalView view) {
    Store(owner, Tooltip::TooltipType::PoliticalView, static_cast<int>(view),
          IconManager::GetSVG(view), true);
}
void HelpFoldOutEntry::Setup(HelpFoldOut& owner, keys::QuirkKey quirk) {
    Store(owner, Tooltip::TooltipType::Quirk, static_cast<int>(quirk), IconManager::GetSVG(quirk),
          true);
}
// Topics and member statuses pass no picture, so Store hides the icon and Refit uses the narrow
// left offset.
void HelpFoldOutEntry::Setup(HelpFoldOut& owner, Tooltip::Unsorted topic) {
    Store(owner, Tooltip::TooltipType::Unsorted, static_cast<int>(topic), nullptr, false);
}
void HelpFoldOutEntry::Setup(HelpFoldOut& owner, MemberData::Status status) {
    Store(owner, Tooltip::TooltipType::MemberStatus, static_cast<int>(status), nullptr, false);
}
// The id stored here is an action type, while a help click brings an action key; ShowHelp
// translates the key before it calls Find.
void HelpFoldOutEntry::Setup(HelpFoldOut& owner, keys::ActionType type) {
    Store(owner, Tooltip::TooltipType::Action, static_cast<int>(type), IconManager::GetSVG(type),
          true);
}
void HelpFoldOutEntry::Setup(HelpFoldOut& owner, ItemData::ItemKey item) {
    Store(owner, Tooltip::TooltipType::Item, static_cast<int>(item), IconManager::GetSVG(item),
          true);
}

// Reads the text on screen and not the table, so sorting by title is only meaningful after
// UpdateTexts has written the header.
std::string HelpFoldOutEntry::Title() const {
    engine::Text* header = Header.Get();
    return header ? header->GetText() : std::string();
}

std::string HelpFoldOutEntry::GetGenderizedDescriptionText(const std::string& key) {
    auto it = Tooltip::descriptions.find(key);
    if (it == Tooltip::descriptions.end()) return {};
    return Localisation::ReplaceGenderTextToken(it->second, kMale, 0);
}

// Call this after the header has been set for the current language, since a missing description
// puts its mark in front of whatever the header shows at that moment.
void HelpFoldOutEntry::SetupDescription(const std::string& key) {
    engine::Text* header = Header.Get();
    engine::Text* description = Description.Get();
    if (!header || !description) return;
    // Asked separately because GetGenderizedDescriptionText answers a missing key with an empty
    // string, which could not be told from a description that is empty.
    if (Tooltip::descriptions.count(key)) {
        description->SetText(GetGenderizedDescriptionText(key));
        return;
    }
    engine::Log::Warning("HelpFoldOut\tno description for " + key + "\n");
    header->SetText("XXX " + header->GetText());
}

// Turns the stored type and id back into texts. Kinds that break out of the switch have set a
// header and a key, and share SetupDescription at the end; kinds that return have their
// description from elsewhere and must not reach it.
void HelpFoldOutEntry::UpdateTexts() {
    engine::Text* header = Header.Get();
    engine::Text* description = Description.Get();
    if (!header || !description) return;
    using Type = Tooltip::TooltipType;
    std::string key;
    switch (tooltipType_) {
        case Type::Item: {
            key = std::string(ITEM_PREFIX) + NameOf(static_cast<ItemData::ItemKey>(toolTitpId_));
            // An item without a title keeps the header it has, unlike the kinds that go through
            // TooltipTitle and show the bracketed key.
            auto it = Tooltip::titles.find(key);
            if (it != Tooltip::titles.end()) header->SetText(Capitalised(it->second));
            break;
        }
        case Type::Ability:
            key =
                std::string(ABILITY_PREFIX) + NameOf(static_cast<MemberData::Ability>(toolTitpId_));
            header->SetText(TooltipTitle(key));
            break;
        // Both action texts come from the framework tables under the bare enum name plus "_TITLE"
        // or "_DESCR", without a prefix, so Tooltip::descriptions is not asked.
        case Type::Action: {
            const std::string name = NameOf(static_cast<keys::ActionType>(toolTitpId_));
            header->SetText(FrameworkText(name + "_TITLE"));
            description->SetText(FrameworkText(name + "_DESCR"));
            return;
        }
        case Type::Unsorted:
            key =
                std::string(UNSORTED_PREFIX) + NameOf(static_cast<Tooltip::Unsorted>(toolTitpId_));
            header->SetText(TooltipTitle(key));
            break;
        case Type::PoliticalView:
            key = std::string(POLITICAL_VIEW_PREFIX) +
                  NameOf(static_cast<MemberData::PoliticalView>(toolTitpId_));
            header->SetText(Localisation::vars().GetGenderedTitle(key, kMale));
            break;
        // The title comes straight from the enum value; the key is built only for the description
        // lookup.
        case Type::OccupationCathegory: {
            const auto category = static_cast<MemberData::OccupationCategory>(toolTitpId_);
            key = std::string(OCCUPATION_PREFIX) + NameOf(category);
            header->SetText(Localisation::vars().OccupationCathegory(category, kMale));
            break;
        }
        // Title and description both come from the localisation variables, so no key is needed and
        // the shared description step is skipped.
        case Type::Quirk: {
            const auto quirk = static_cast<keys::QuirkKey>(toolTitpId_);
            header->SetText(Localisation::vars().Quirk(quirk, kMale));
            description->SetText(Localisation::ReplaceGenderTextToken(
                Localisation::vars().QuirkDescription(quirk), kMale, 0));
            return;
        }
        case Type::MemberStatus: {
            key = std::string(MEMBER_STATUS_PREFIX) +
                  NameOf(static_cast<MemberData::Status>(toolTitpId_));
            std::string title = Capitalised(TooltipTitle(key));
            if (GendersTitles(Localisation::CurrentLanguage()))
                title = Localisation::ReplaceGenderTextToken(title, kMale, 0);
            header->SetText(title);
            break;
        }
        // A kind the glossary has no entries for leaves both texts as they are.
        default:
            return;
    }
    SetupDescription(key);
}

// Places the texts from the top edge down and asks for a matching entry height. It measures the
// current texts and the icon's state, so it has to run after both are set;
// HelpFoldOut::UpdateTexts calls it once the texts are written. Offsets below the top edge are
// negative, as both rectangles are anchored there.
void HelpFoldOutEntry::Refit() {
    engine::Text* header = Header.Get();
    engine::Text* description = Description.Get();
    if (!header || !description) return;
    // ActiveSelf ignores the parents, so the answer does not change when the whole list is hidden.
    const bool icon = Icon && Icon->gameObject().ActiveSelf();
    const float left = icon ? kTextLeftWithIcon : kTextLeft;
    auto* headerRect = header->gameObject().GetComponent<engine::RectTransform>();
    auto* descriptionRect = description->gameObject().GetComponent<engine::RectTransform>();
    // The widths first: the heights of wrapped lines follow from them.
    for (engine::RectTransform* rect : {headerRect, descriptionRect}) {
        // Only the horizontal offsets change here; the vertical ones are kept until the preferred
        // heights have been measured at the new width.
        rect->SetOffsetMin({left, rect->OffsetMin().y});
        rect->SetOffsetMax({-kTextRight, rect->OffsetMax().y});
    }
    const float headerHeight = std::max(header->PreferredHeight(), kMinHeader);
    headerRect->SetOffsetMin({left, -kTop - headerHeight});
    headerRect->SetOffsetMax({-kTextRight, -kTop});
    // With a one-line title at the minimum of 44 this is 10 + 44 + 4 = 58. A description at its
    // minimum of 30 then spans -58 to -88, and with the bottom padding the entry asks for 88 + 16
    // = 104.
    const float descriptionTop = kTop + headerHeight + kGap;
    const float descriptionHeight = std::max(description->PreferredHeight(), kMinDescription);
    descriptionRect->SetOffsetMin({left, -descriptionTop - descriptionHeight});
    descriptionRect->SetOffsetMax({-kTextRight, -descriptionTop});
    // The entry does not resize itself: it passes its height to the layout element, and the list's
    // column works from that.
    if (layout)
        layout->SetPreferredHeight(
            std::max(descriptionTop + descriptionHeight + kBottomPadding, kMinEntry));
}

void HelpFoldOutEntry::OnDestroy() { helpFoldOut = {}; }

// A strict order, as std::sort requires: an entry is never before itself. Titles can coincide
// between kinds, and enum values can coincide too, so both type and id are needed to keep such
// entries in the same order on each sort.
bool HelpFoldOut::Before(const HelpFoldOutEntry& a, const HelpFoldOutEntry& b) {
    const int order = engine::TextTools::Compare(a.Title(), b.Title());
    if (order != 0) return order < 0;
    if (a.TooltipType() != b.TooltipType()) return a.TooltipType() < b.TooltipType();
    return a.ToolTitpId() < b.ToolTitpId();
}

void HelpFoldOut::Awake() {
    // A second glossary destroys its whole object and returns before subscribing, so the first one
    // remains the only one that answers help clicks.
    if (instance && instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = engine::Ref<HelpFoldOut>(this);
    // Only the flag is set here. The texts are rewritten the next time Open or ToggleVisibility
    // brings the list into view.
    GlobalEvent::Change_UpdateLanguage.Subscribe(this, [this] { FlagTextsDirty(); });
    // Once the fold-out manager is there, it answers the help icons and opens its fold-outs
    // before it asks the glossary for the entry.
    miniTooltip::ShowHelp.Subscribe(this, [this](int id, Tooltip::TooltipType type) {
        if (!foldOutManager.toggleHelp) ShowHelp(id, type);
    });
}

// Needs the instance, the entry template and the parent to be in place, otherwise it makes
// nothing. It appends to the groups without clearing them, so it must run once per glossary.
void HelpFoldOut::SetUp() {
    if (instance.Get() != this || !entryTemplate || !HelpEntryParent) return;
    engine::GameObject& parent = *HelpEntryParent.Get();
    // Each entry goes into one group and into helpEntries. UpdateTexts later rebuilds helpEntries
    // from the groups, so an entry added to helpEntries alone would drop out of the list at the
    // first refresh.
    auto make = [&](auto value, std::vector<engine::Ref<HelpFoldOutEntry>>& group) {
        HelpFoldOutEntry* entry = entryTemplate(parent);
        if (!entry) return;
        entry->Setup(*this, value);
        group.emplace_back(entry);
        helpEntries.emplace_back(entry);
    };
    // Abilities, occupation categories, political views and quirks share the attributes group and
    // are mixed by title when sorted. The lists name what to leave out, so a value added to one of
    // these enums gets an entry without any change here.
    ForEach<MemberData::Ability>([&](auto v) {
        if (!Listed(v, {"none"})) make(v, abilityEntries);
    });
    ForEach<MemberData::OccupationCategory>([&](auto v) {
        if (!Listed(v, {"NONE"})) make(v, abilityEntries);
    });
    ForEach<MemberData::PoliticalView>([&](auto v) {
        if (!Listed(v, {"NONE", "ChristianConservative", "Nazi"})) make(v, abilityEntries);
    });
    ForEach<keys::QuirkKey>([&](auto v) {
        if (!Listed(v, {"none", "You"})) make(v, abilityEntries);
    });
    // A topic also needs a title in the table at the time SetUp runs; one without a title gets no
    // entry, where the other kinds would show a placeholder or an empty header.
    ForEach<Tooltip::Unsorted>([&](auto v) {
        if (Listed(v, {"SolvedByPerk", "MissionLevel"})) return;
        if (Tooltip::titles.count(std::string(HelpFoldOutEntry::UNSORTED_PREFIX) + NameOf(v)))
            make(v, generalEntries);
    });
    ForEach<MemberData::Status>([&](auto v) {
        if (!Listed(v, {"none", "active", "died_in_prison"})) make(v, generalEntries);
    });
    ForEach<keys::ActionType>([&](auto v) {
        if (!Listed(v, {"NONE", "STEAL_WEAPON", "BUY_WEAPON"})) make(v, actionEntries);
    });
    ForEach<ItemData::ItemKey>([&](auto v) {
        if (!Listed(
                v, {"NONE", "ATTACK_TARGET", "SCHNAPS", "CIGARETTES", "CHOCOLATE", "FOOD_STAMPS",
                    "SS_UNIFORM", "MISSION_ITEM", "UNKNOWN_ITEM", "RADIO_TRANSMITTER", "TRANSISTOR",
                    "PEOPLE_PERSECUTED", "PEOPLE_IMPRISONED", "PEOPLE_HIDDEN", "PEOPLE_RESCUED",
                    "MEDICAMENT", "DRESSING_MATERIAL", "PEOPLE_FREED"}))
            make(v, itemEntries);
    });
    // The glossary starts hidden and Update shows it with the map. The flag makes the first
    // opening write, sort and fit the entries, which have no texts until then.
    ToggleVisibility(false);
    textUpdateFlag = true;
}

void HelpFoldOut::OnDestroy() {
    // A duplicate removed by Awake also comes through here, and it must not clear the reference to
    // the glossary that stays.
    if (instance.Get() != this) return;
    instance = {};
    helpEntries.clear();
    abilityEntries.clear();
    itemEntries.clear();
    generalEntries.clear();
    actionEntries.clear();
    actionIDToTypeTranslator.clear();
    opener = {};
    translatorMap_ = {};
}

void HelpFoldOut::Update() {
    // Built from a map the week's reload has unloaded, the translator would find last week's
    // markers; without a map there is nothing to translate.
    if (!translatorMap_ && !actionIDToTypeTranslator.empty()) actionIDToTypeTranslator.clear();
    const bool mapVisible = CityMapController::MapVisible();
    // The markers register as the scene starts; once they are in, or the map shows, the
    // translator is built from them.
    CityMapController* map = CityMapController::instance.Get();
    // Waits for a map that is either showing or has markers. The request is cleared as it is
    // served, so the translator is built once per handshake and not every frame.
    if (pendingHandshake_ && map && (mapVisible || !map->actionmarkerInScene().empty())) {
        pendingHandshake_ = false;
        BuildTranslator(*map);
    }
    // Until a fold-out manager takes the tab over, the glossary comes and goes with the map.
    if (mapVisible != mapWasVisible_ && !foldOutManager.toggleHelp) ToggleVisibility(mapVisible);
    mapWasVisible_ = mapVisible;
}

// Maps each marker's action key to its action type, so that a click on a marker's help can find
// the entry, which is stored by type.
void HelpFoldOut::BuildTranslator(const CityMapController& map) {
    // Assigned afresh: each week's scene brings its own markers, and a key may change type.
    actionIDToTypeTranslator.clear();
    for (const auto& [key, marker] : map.actionmarkerInScene()) {
        CM_ActionMarker* live = marker.Get();
        // A marker that is gone or has no action data is left out; ShowHelp then logs a warning
        // for its key and opens nothing.
        if (!live || !live->actionData) continue;
        actionIDToTypeTranslator[key] = live->actionData->actionType;
    }
    // The reference is only tested for whether the map still exists, and nothing is changed
    // through it. ShowHelp and Update treat the translator as empty once it no longer holds.
    translatorMap_ = engine::Ref<CityMapController>(const_cast<CityMapController*>(&map));
}

// Offers the glossary to a fold-out manager at once, but leaves the translator to a later Update.
// It may be called again for each new map.
void HelpFoldOut::MissionFoldOutManagerHandshake() {
    RegisterHelpCanvas.Raise(*this);
    // The markers of the map register as the scene starts; one frame later they are all in.
    pendingHandshake_ = true;
}

// A manager that has taken over the tab decides alone; otherwise the tab switches the list between
// open and closed.
void HelpFoldOut::OnClickForFoldOut() {
    if (foldOutManager.toggleHelp) {
        foldOutManager.toggleHelp();
        return;
    }
    if (IsOpened())
        Close();
    else
        Open();
}

void HelpFoldOut::ToggleVisibility(bool visible) {
    engine::GameObject* shown = shownPart.Get();
    if (!shown || shown->ActiveSelf() == visible) return;
    shown->SetActive(visible);
    // A language change while hidden only set the flag, so an open list has to catch up as it
    // comes back into view.
    if (visible) RefreshIfDirty();
}

bool HelpFoldOut::Visible() const {
    engine::GameObject* shown = shownPart.Get();
    return shown && shown->ActiveInHierarchy();
}

// Asks for the slide on first need and keeps the answer. The question counts as asked only once
// `attach` is filled, so a layer that fills it late is still used. A slide with one of its three
// functions missing counts as none.
const HelpFoldOutSlide::Slide* HelpFoldOut::ListSlide() const {
    engine::GameObject* list = opener.Get();
    if (!list) return nullptr;
    if (!slideAsked_ && HelpFoldOutSlide::attach) {
        // Set before the call, so an `attach` that itself asks IsOpened does not come back in here
        // and attach twice.
        slideAsked_ = true;
        slide_ = HelpFoldOutSlide::attach(*list);
    }
    return slide_ ? &slide_ : nullptr;
}

void HelpFoldOut::ShowButtons(bool opened) {
    if (buttonActive) buttonActive->SetActive(opened);
    if (buttonInActive) buttonInActive->SetActive(!opened);
}

void HelpFoldOut::Open() {
    engine::GameObject* list = opener.Get();
    if (!list || IsOpened()) return;
    // The list must be active before it slides, since IsOpened answers false for an inactive one
    // whatever the slide says.
    list->SetActive(true);
    if (const HelpFoldOutSlide::Slide* slide = ListSlide()) slide->shift(true);
    ShowButtons(true);
    // Last, because RefreshIfDirty does nothing as long as IsOpened is false.
    RefreshIfDirty();
}

void HelpFoldOut::Close() {
    engine::GameObject* list = opener.Get();
    if (!list || !IsOpened()) return;
    // A sliding list stays active while it moves out, so its object is not switched off here;
    // IsOpened asks the slide in that case.
    if (const HelpFoldOutSlide::Slide* slide = ListSlide())
        slide->shift(false);
    else
        list->SetActive(false);
    ShowButtons(false);
}

// With a slide it closes without asking whether the list is open. Without one, Close already takes
// effect at once.
void HelpFoldOut::InstantClose() {
    engine::GameObject* list = opener.Get();
    if (!list) return;
    if (const HelpFoldOutSlide::Slide* slide = ListSlide()) {
        slide->instantClose();
        ShowButtons(false);
        return;
    }
    Close();
}

bool HelpFoldOut::IsOpened() const {
    engine::GameObject* list = opener.Get();
    if (!list || !list->ActiveSelf()) return false;
    const HelpFoldOutSlide::Slide* slide = ListSlide();
    // Without a slide, an active list is an open list.
    return !slide || slide->opened();
}

// False tells the caller that the key was not used. A list left open under a hidden glossary also
// gives false, so it does not swallow the key unseen.
bool HelpFoldOut::CloseOnBack() {
    HelpFoldOut* glossary = Instance();
    if (!glossary || !glossary->Visible() || !glossary->IsOpened()) return false;
    glossary->Close();
    return true;
}

// While the list is hidden or closed the flag stays set, so several language changes cost one
// refresh when it is next seen.
void HelpFoldOut::RefreshIfDirty() {
    if (!textUpdateFlag || !Visible() || !IsOpened()) return;
    textUpdateFlag = false;
    UpdateTexts();
}

// The order of steps matters: texts first, since sorting compares the shown titles; then the sort;
// then positions and heights; and the headers last.
void HelpFoldOut::UpdateTexts() {
    for (auto& entry : helpEntries)
        if (entry) entry->UpdateTexts();
    const std::array<std::pair<engine::GameObject*, LocalisationVexa>, 4> headerTexts = {{
        {AttributesHeader.Get(), LocalisationVexa::T_HEADER_ATTRIBUTES},
        {ItemsHeader.Get(), LocalisationVexa::T_HEADER_ITEMS},
        {ActionlHeader.Get(), LocalisationVexa::T_HEADER_ACTIONS},
        {GeneralHeader.Get(), LocalisationVexa::T_HEADER_GENERAL},
    }};
    for (const auto& [header, makro] : headerTexts)
        if (header)
            if (auto* text = header->GetComponentInChildren<engine::Text>(true))
                text->SetText(VexaLocalisation::TextOf(makro));
    auto sortGroup = [](std::vector<engine::Ref<HelpFoldOutEntry>>& group) {
        // Destroyed entries go first, because the comparison dereferences both of its arguments.
        std::erase_if(group, [](const auto& entry) { return !entry; });
        std::sort(group.begin(), group.end(),
                  [](const auto& a, const auto& b) { return Before(*a, *b); });
    };
    sortGroup(abilityEntries);
    sortGroup(itemEntries);
    sortGroup(generalEntries);
    sortGroup(actionEntries);
    // Attributes, items, actions, general: the header positions below count on this order of
    // groups.
    helpEntries.clear();
    for (auto* group : {&abilityEntries, &itemEntries, &actionEntries, &generalEntries})
        helpEntries.insert(helpEntries.end(), group->begin(), group->end());
    // Entries take places 0 upwards, which pushes the headers behind them; each header is then put
    // back in front of its group.
    for (std::size_t i = 0; i < helpEntries.size(); ++i) {
        helpEntries[i]->transform().SetSiblingIndex(static_cast<int>(i));
        helpEntries[i]->Refit();
    }
    // Each index counts the entries of the groups before it plus the headers already placed. With
    // 3 attributes, 2 items and 4 actions the headers go to 0, 4, 7 and 12. They must be set in
    // ascending order, as each insertion moves everything after it by one.
    const int attributes = static_cast<int>(abilityEntries.size());
    const int items = static_cast<int>(itemEntries.size());
    const int actions = static_cast<int>(actionEntries.size());
    const std::array<std::pair<engine::GameObject*, int>, 4> headers = {{
        {AttributesHeader.Get(), 0},
        {ItemsHeader.Get(), attributes + 1},
        {ActionlHeader.Get(), attributes + items + 2},
        {GeneralHeader.Get(), attributes + items + actions + 3},
    }};
    for (const auto& [header, index] : headers)
        if (header) header->transform().SetSiblingIndex(index);
}

// Both parts are compared, because ids are plain enum values and the same number can occur in
// several kinds. Returns null when nothing matches.
HelpFoldOutEntry* HelpFoldOut::Find(int id, Tooltip::TooltipType type) const {
    for (const auto& entry : helpEntries)
        if (entry && entry->TooltipType() == type && entry->ToolTitpId() == id) return entry.Get();
    return nullptr;
}

void HelpFoldOut::ShowHelp(int id, Tooltip::TooltipType type) {
    if (type == Tooltip::TooltipType::Action) {
        // The map is checked as well, since it may have gone since Update last emptied the
        // translator.
        auto it = translatorMap_ ? actionIDToTypeTranslator.find(static_cast<keys::ActionKey>(id))
                                 : actionIDToTypeTranslator.end();
        if (it == actionIDToTypeTranslator.end()) {
            engine::Log::Warning("HelpFoldOut\tno action type for action key " +
                                 std::to_string(id) + "\n");
            return;
        }
        id = static_cast<int>(it->second);
    }
    // A value SetUp left out has no entry, and the click then does nothing.
    if (HelpFoldOutEntry* target = Find(id, type)) ShowEntry(*target);
}

void HelpFoldOut::ShowEntry(HelpFoldOutEntry& entry) {
    // Shown before Open, because the refresh inside Open needs the glossary visible as well as
    // open. Scrolling comes last, after that refresh may have moved and resized the entries.
    if (!foldOutManager.toggleHelp) ToggleVisibility(true);
    Open();
    if (foldOutManager.moveHelpToTheTop) foldOutManager.moveHelpToTheTop();
    if (engine::RectTransform* rect = entry.RectTransform()) ScrollTo(*rect);
}

void HelpFoldOut::ScrollTo(engine::RectTransform& target) {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll || !scroll->Content() || !scroll->Viewport()) return;
    engine::RectTransform& content = *scroll->Content();
    // The entries may just have been sorted and refitted; without a rebuild the corners would
    // still describe the old layout.
    engine::LayoutRebuilder::Rebuild(content);
    engine::Canvas::UpdateAll();
    engine::RectTransform& view = *scroll->Viewport();
    engine::Vector3 viewCorners[4];
    engine::Vector3 targetCorners[4];
    view.GetWorldCorners(viewCorners);
    target.GetWorldCorners(targetCorners);
    // Corner 1 is the top left: the target's top comes to the view's top.
    const float viewTop = view.InverseTransformPoint(viewCorners[1]).y;
    const float targetTop = view.InverseTransformPoint(targetCorners[1]).y;
    const engine::Vector2 position = content.AnchoredPosition();
    // Both tops are in the view's own space with y pointing up. If the view's top is at 0 and the
    // target's at -300, the content moves up by 300. The horizontal position is kept.
    content.SetAnchoredPosition({position.x, position.y + (viewTop - targetTop)});
}
