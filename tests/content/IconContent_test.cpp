/*
 * Loads icon families through IconManager from the real resources and checks the SVG text behind
 * each picture with a small hand-written scanner. The table of families serves two tests: one
 * proves that its pictures load without a warning and are well formed, the other that the icon
 * folder and the table name the same drawings. Both run on a fixture that links the real resources
 * under the data path and clears IconManager before and after. The last test feeds the scanner
 * short documents and compares its messages word for word.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "base/keys/DisruptionChoice.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "interface/IconManager.h"
#include "support/ContentSource.h"

namespace {

namespace fs = std::filesystem;

// Compared as text with the root's attribute, so the same frame written with other spacing or with
// commas would be refused.
constexpr std::string_view kIconViewBox = "0 0 128 128";
// The bandage lies over the portrait in the place of the hair, so it shares the portrait's frame.
constexpr std::string_view kPortraitViewBox = "0 0 200 240";

// Only what the game's rasteriser draws; anything else (text, references, clips, filters) would
// be left out silently and leave a picture that looks whole here but broken in the game.
const std::set<std::string, std::less<>> kDrawnElements = {
    "svg", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};

// Moves the caller's position and may leave it at the end of the text, so callers test the bound
// before they read a character. The cast is needed because std::isspace is undefined for negative
// values, which the bytes of non-ASCII text can be where char is signed.
void SkipSpace(const std::string& text, size_t& at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
}

// The colon keeps a prefixed name such as xlink:href in one piece. Any other character ends the
// name, and the scanner then decides whether it may stand there.
bool NameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':' || c == '_';
}

// Why the document is not a well-formed flat icon with the given viewBox, or empty when it is.
std::string SvgProblem(const std::string& text, std::string_view viewBox) {
    // The elements entered and not yet closed, outermost first. While it is empty the scan is
    // before, in the opening tag of, or after the root.
    std::vector<std::string> open;
    bool rootSeen = false;
    std::string rootViewBox;
    size_t at = 0;
    // Each turn consumes one comment, declaration or tag together with the space before it. The
    // first problem ends the scan, so a document with several faults reports only the earliest.
    while (true) {
        SkipSpace(text, at);
        if (at >= text.size()) break;
        // This holds inside elements too: between two tags only white space and comments may
        // stand, because a drawing made of shapes has no text of its own.
        if (text[at] != '<') return "text outside any element at " + std::to_string(at);
        // Comments and declarations have to be taken out before the tag code, which would find no
        // name after the '<'. A "<!DOCTYPE" is not among them and ends as an element without a
        // name.
        if (text.compare(at, 4, "<!--") == 0) {
            size_t end = text.find("-->", at);
            if (end == std::string::npos) return "unclosed comment";
            at = end + 3;
            continue;
        }
        if (text.compare(at, 2, "<?") == 0) {
            size_t end = text.find("?>", at);
            if (end == std::string::npos) return "unclosed declaration";
            at = end + 2;
            continue;
        }
        bool closing = text.compare(at, 2, "</") == 0;
        at += closing ? 2 : 1;
        size_t nameStart = at;
        while (at < text.size() && NameChar(text[at])) ++at;
        std::string name = text.substr(nameStart, at - nameStart);
        if (name.empty()) return "element without a name at " + std::to_string(nameStart);
        if (closing) {
            SkipSpace(text, at);
            if (at >= text.size() || text[at] != '>') return "bad closing tag </" + name;
            ++at;
            // Elements must close in the reverse order of opening. In <svg><g></svg> the stack
            // holds svg and g, so </svg> meets g at the back and is refused.
            if (open.empty() || open.back() != name) return "</" + name + "> closes nothing open";
            open.pop_back();
            continue;
        }
        // Tested ahead of the root rules, so a document that starts with <text> is told the
        // element is not drawn rather than that its root is wrong.
        if (!kDrawnElements.contains(name)) return "<" + name + "> is not drawn by the game";
        if (name == "svg" && !open.empty()) return "a nested <svg>";
        // An empty stack means either the first element or one that follows a closed root. The
        // flag tells them apart, also after a self-closing root, which never enters the stack.
        if (open.empty()) {
            if (rootSeen) return "a second root element <" + name + ">";
            if (name != "svg") return "the root is <" + name + ">, not <svg>";
            rootSeen = true;
        }
        bool selfClosing = false;
        std::set<std::string> attributes;
        // Reads attributes until the tag ends, leaving the position just behind the '>' and noting
        // whether the element closed itself.
        while (true) {
            SkipSpace(text, at);
            if (at >= text.size()) return "unclosed <" + name;
            if (text.compare(at, 2, "/>") == 0) {
                selfClosing = true;
                at += 2;
                break;
            }
            if (text[at] == '>') {
                ++at;
                break;
            }
            size_t attrStart = at;
            while (at < text.size() && NameChar(text[at])) ++at;
            std::string attr = text.substr(attrStart, at - attrStart);
            // No name character here means a stray sign, such as a '/' that is not followed by
            // '>'.
            if (attr.empty()) return "junk inside <" + name + ">";
            // The insert reports false in its second part when the name is already in the set,
            // which is how a repeated attribute is found.
            if (!attributes.insert(attr).second) return attr + " given twice in <" + name + ">";
            // The '=' must follow the name directly and the quote must follow the '=', with no
            // space between them.
            if (at >= text.size() || text[at] != '=') return attr + " has no value in <" + name;
            ++at;
            if (at >= text.size() || (text[at] != '"' && text[at] != '\''))
                return attr + " is not quoted in <" + name;
            // The value runs to the next quote of the same kind, so a double quote may stand
            // inside single quotes.
            char quote = text[at++];
            size_t end = text.find(quote, at);
            if (end == std::string::npos) return attr + " never closes its quote";
            std::string value = text.substr(at, end - at);
            if (value.find('<') != std::string::npos) return attr + " holds a '<'";
            // The root joins the stack only after its attributes are read, so an empty stack here
            // still means the root's own tag.
            if (name == "svg" && open.empty() && attr == "viewBox") rootViewBox = value;
            at = end + 1;
        }
        if (!selfClosing) open.push_back(name);
    }
    if (!rootSeen) return "no <svg> element";
    if (!open.empty()) return "<" + open.back() + "> is never closed";
    // The frame is judged last, when the structure is known to hold. A root without a viewBox
    // leaves the text empty and is reported as "".
    if (rootViewBox != viewBox)
        return "viewBox is \"" + rootViewBox + "\", not \"" + std::string(viewBox) + "\"";
    return {};
}

// The name has to equal the stem of the .svg file, because the folder test looks files up by it;
// in the family test it only labels failures. A null picture means the drawing was not found.
struct Icon {
    std::string name;
    IconManager::SVG picture;
};

// Every member but the empty one: nothing ever shows the icon of "no skill" or "no item". A
// mission that went without a problem is a real result, so that first member is kept.
template <class Key>
std::vector<Icon> EveryMember(const std::string& prefix, const std::string& suffix,
                              IconManager::SVG (*get)(Key)) {
    // The getter's parameter type names the key, so passing &IconManager::GetSVG selects the
    // overload for that Key.
    std::vector<Icon> icons;
    for (Key key : engine::Enum<Key>::Values()) {
        // The empty member is recognised by its name in any letter case, so the same loop serves
        // each key type whatever its empty member is called in upper or lower case.
        if (engine::Enum<Key>::ParseIgnoreCase("none") == key) continue;
        // The name is put together here and plays no part in the lookup, which goes by key. A
        // wrong prefix or suffix would still load the picture and show up only in the folder test.
        icons.push_back({prefix + engine::Enum<Key>::Name(key) + suffix, get(key)});
    }
    return icons;
}

// For pictures that belong to no key: the recorded name is the very one asked for, so the two
// cannot drift apart.
std::vector<Icon> ByName(std::initializer_list<std::string> names) {
    std::vector<Icon> icons;
    for (const auto& name : names) icons.push_back({name, IconManager::UngroupedSVG(name)});
    return icons;
}

// The load step is a function and not a finished list because gtest collects the parameters before
// any SetUp has run. Icons read at that point would not come from the linked folder.
struct IconFamily {
    std::string name;
    std::string_view viewBox;
    std::function<std::vector<Icon>()> load;
};

// gtest finds this by argument-dependent lookup and prints the family's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const IconFamily& family, std::ostream* os) { *os << family.name; }

// A new kind of picture needs an entry here, or the folder test reports its files as never asked
// for. The list is built once and holds only names, frames and loaders, so building it reads no
// icon.
const std::vector<IconFamily>& Families() {
    static const std::vector<IconFamily> families = {
        {"ActionTypes", kIconViewBox,
         [] { return EveryMember<keys::ActionType>("", "", &IconManager::GetSVG); }},
        {"Items", kIconViewBox,
         [] { return EveryMember<ItemData::ItemKey>("", "_icon", &IconManager::GetSVG); }},
        {"Abilities", kIconViewBox,
         [] {
             // The mobile version comes from a getter of its own, so walking the ability keys does
             // not reach it and it is added by hand.
             auto icons = EveryMember<MemberData::Ability>("ability_", "", &IconManager::GetSVG);
             icons.push_back(
                 {"ability_propaganda_mobile", IconManager::GetPropagandaMobileVersion()});
             return icons;
         }},
        {"JobGroups", kIconViewBox,
         [] {
             return EveryMember<MemberData::OccupationCategory>("jobs_", "", &IconManager::GetSVG);
         }},
        {"PoliticalViews", kIconViewBox,
         [] {
             return EveryMember<MemberData::PoliticalView>("politics_", "", &IconManager::GetSVG);
         }},
        {"Quirks", kIconViewBox,
         [] { return EveryMember<keys::QuirkKey>("quirk_", "", &IconManager::GetSVG); }},
        {"Symbols", kIconViewBox,
         [] {
             return ByName(
                 {"MORALE_icon", "CANDIDATE_icon", "RANDOM_icon", "CANDIDATE_silhouette"});
         }},
        {"MemberStates", kIconViewBox,
         [] {
             std::vector<Icon> icons;
             // The names come from IconManager's own constants, so a renamed constant value is
             // followed here without a change.
             for (std::string_view name :
                  {IconManager::kBusyIcon, IconManager::kArrestedIcon, IconManager::kInjuredIcon,
                   IconManager::kLevelUpIcon, IconManager::kHeatIcon}) {
                 icons.push_back({std::string(name), IconManager::UngroupedSVG(std::string(name))});
             }
             return icons;
         }},
        {"MapFigures", kIconViewBox,
         [] {
             return ByName(
                 {"icon_SAmember", "icon_Gestapo", "icon_Wehrmacht", "icon_SovietSoldier"});
         }},
        {"DisruptionTypes", kIconViewBox,
         [] { return EveryMember<keys::DisruptionKey>("drpn_type_", "", &IconManager::GetSVG); }},
        {"DisruptionResults", kIconViewBox,
         [] {
             return EveryMember<keys::DisruptionResult>("drpn_outcm_", "", &IconManager::GetSVG);
         }},
        {"DisruptionChoices", kIconViewBox,
         [] {
             // Without its own picture a choice card falls back to the chance symbol, which the
             // warning below still reports.
             std::vector<Icon> icons;
             for (auto choice : engine::Enum<keys::DisruptionChoice>::Values()) {
                 if (choice == keys::DisruptionChoice::NONE) continue;
                 const std::string name =
                     "drpn_item_icon_" + engine::Enum<keys::DisruptionChoice>::Name(choice);
                 icons.push_back(
                     {name, IconManager::DisruptionChoiceSVG(name, ItemData::ItemKey::NONE)});
             }
             return icons;
         }},
        {"DisruptionClock", kIconViewBox,
         [] {
             std::vector<Icon> icons;
             for (std::string_view name :
                  {IconManager::kDisruptionClockFace, IconManager::kDisruptionClockHand})
                 icons.push_back({std::string(name), IconManager::UngroupedSVG(std::string(name))});
             return icons;
         }},
        {"Locations", kIconViewBox,
         [] {
             auto icons = EveryMember<keys::Location>("location_", "", &IconManager::GetSVG);
             // This picture is asked for by name and not by a location key, so it joins the family
             // separately.
             icons.push_back({"location_block", IconManager::UngroupedSVG("location_block")});
             return icons;
         }},
        {"Bandage", kPortraitViewBox,
         [] {
             return std::vector<Icon>{{"bandage", IconManager::Bandage()}};
         }},
    };
    return families;
}

// The order matters: the parent directory must exist, and creating the link fails if something
// already stands at its path. std::filesystem::remove_all does not follow symbolic links, so a
// link left there is deleted without touching the content it points to.
void LinkRealResources() {
    fs::create_directories(engine::Paths::DataPath());
    fs::remove_all(engine::Paths::ResourcesPath());
    fs::create_directory_symlink(ContentSource::SourceDir() + "/content/Resources",
                                 engine::Paths::ResourcesPath());
}

// The registry reads the real icon folder, starting from empty caches.
class RealIcons : public ::testing::Test {
protected:
    // The link is laid before the caches are emptied, so whatever is looked up next is read from
    // the real folder.
    void SetUp() override {
        LinkRealResources();
        IconManager::Clear();
    }
    // Cleared again so that no picture loaded here answers a lookup in a later test of the same
    // process.
    void TearDown() override { IconManager::Clear(); }

    // As a member it is built before SetUp and destroyed after TearDown, so it spans the whole
    // time the link is in use.
    engine::TemporaryPaths paths_;
};

// Takes the parameter from WithParamInterface and not TestWithParam, which would bring in a second
// ::testing::Test base beside the one from RealIcons.
class IconFamilyTest : public RealIcons, public ::testing::WithParamInterface<IconFamily> {};

// The log capture has to stand before the load, since the warnings arise during it. A missing
// picture ends the test for its family because the next line reads through the pointer; a
// malformed one is reported and the loop goes on.
TEST_P(IconFamilyTest, EveryKeyHasAWellFormedIconInTheIconFrame) {
    engine::LogCapture log;
    auto icons = GetParam().load();
    ASSERT_FALSE(icons.empty());
    for (const auto& icon : icons) {
        ASSERT_NE(icon.picture, nullptr) << icon.name << " is missing";
        EXPECT_EQ(SvgProblem(icon.picture->Svg(), GetParam().viewBox), "") << icon.name;
    }
    // The registry probes for a location's "_noswk" variant first; only its own warning means a
    // picture is missing.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Couldn't find"));
}

// The family name becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(RealContent, IconFamilyTest, ::testing::ValuesIn(Families()),
                         [](const auto& info) { return info.param.name; });

using IconFolderTest = RealIcons;

// A drawing saved under a misspelt or stale key would never be shown while its key went without
// a picture; every file must be one the game asks for.
TEST_F(IconFolderTest, EveryPictureInTheFolderIsOneTheGameAsksFor) {
    // A set, so a name that two families share counts once in the comparison at the end.
    std::set<std::string> asked;
    for (const auto& family : Families())
        for (const auto& icon : family.load()) asked.insert(icon.name);
    const fs::path folder = fs::path(ContentSource::SourceDir()) / "content/Resources/Icons";
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int pictures = 0;
    // Looks at the folder itself and not at subfolders, and passes over files that are not .svg.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") continue;
        ++pictures;
        EXPECT_TRUE(asked.contains(entry.path().stem().string())) << entry.path().filename();
    }
    // Closes the other direction: when every file is asked for, equal counts mean every name asked
    // for has its file. With 10 files and 11 names the loop would pass and this line would fail.
    EXPECT_EQ(pictures, static_cast<int>(asked.size()));
}

TEST(SvgProblemTest, NamesWhatTheGameCouldNotDraw) {
    // The expected text is the scanner's whole message, and an empty one means the drawing is
    // accepted. Rewording a message in SvgProblem therefore means changing its row here.
    struct Case {
        std::string svg;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {R"(<svg viewBox="0 0 128 128"><g><path d="M0 0"/></g></svg>)", ""},
        {R"(<svg viewBox="0 0 128 128"><g><path d="M0 0"/></svg>)", "</svg> closes nothing open"},
        {R"(<svg viewBox="0 0 128 128"><text>A</text></svg>)", "<text> is not drawn by the game"},
        {R"(<svg viewBox="0 0 64 64"></svg>)", "viewBox is \"0 0 64 64\", not \"0 0 128 128\""},
        {R"(<svg viewBox="0 0 128 128"><rect x=4/></svg>)", "x is not quoted in <rect"},
        {R"(<svg viewBox="0 0 128 128"><rect x="1" x="2"/></svg>)", "x given twice in <rect>"},
        {R"(<svg viewBox="0 0 128 128"><g>)", "<g> is never closed"},
        {R"(<svg viewBox="0 0 128 128"/><svg viewBox="0 0 128 128"/>)",
         "a second root element <svg>"},
        {R"(<svg viewBox="0 0 128 128"><svg viewBox="0 0 8 8"/></svg>)", "a nested <svg>"},
        {"", "no <svg> element"},
    };
    for (const auto& c : cases) EXPECT_EQ(SvgProblem(c.svg, kIconViewBox), c.problem) << c.svg;
}

}  // namespace
