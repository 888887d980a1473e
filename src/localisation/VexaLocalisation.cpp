#include "localisation/VexaLocalisation.h"

#include <cctype>
#include <optional>

#include "base/BundleTexts.h"
#include "base/CSVHelper.h"
#include "base/VOVER_File.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "localisation/LocaTable.h"

namespace {

constexpr std::string_view kMissing = "[missing Makro] ";

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Only member names count: a number in the key column is a typo, not a key.
std::optional<LocalisationVexa> ParseName(std::string_view name, bool ignoreCase) {
    for (const auto& entry : engine::Enum<LocalisationVexa>::Entries())
        if (ignoreCase ? SameIgnoringCase(entry.name, name) : entry.name == name)
            return entry.value;
    return std::nullopt;
}

// The first row of a key wins; rows whose key is no member name are reported when asked.
void ReadRows(std::string_view content, std::map<LocalisationVexa, std::string>& into,
              bool report) {
    const CSVHelper table = CSVHelper::CreateFromString(content, "\t");
    for (const CSVHelper::Line line : table) {
        const std::string_view key = line[0];
        std::optional<LocalisationVexa> makro = ParseName(key, false);
        if (!makro) {
            if (report)
                engine::Log::Error("ERROR could not parse LocalisationVexa " + std::string(key));
            continue;
        }
        into.emplace(*makro, std::string(line[1]));
    }
}

}  // namespace

void VexaLocalisation::Awake() {
    if (instance && instance.Get() != this) {
        engine::Log::Error("Multiple VexaLocalisation Found");
        engine::Destroy(this);
        return;
    }
    instance = engine::Ref<VexaLocalisation>(this);
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
}

void VexaLocalisation::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void VexaLocalisation::UpdateTexts(Localisation::Language newLanguage) {
    currentTexts.clear();
    BundleTexts* loader = BundleTexts::Current();
    const std::string assetName = VOVER_File::WithLanguage(VOVER_File::Loca_Vexa, newLanguage);
    const std::string content = loader ? loader->GetContentOfFile_Loca(assetName) : std::string();
    ReadRows(content, currentTexts, true);
    if (!loader || newLanguage == Localisation::Language::English) return;
    // A text the language lacks is shown in English rather than as a bracketed key; the gap is
    // told once per load, naming every key, instead of at each lookup.
    std::map<LocalisationVexa, std::string> english;
    ReadRows(LocaTable::EnglishContent(
                 VOVER_File::WithLanguage(VOVER_File::Loca_Vexa, Localisation::Language::English)),
             english, false);
    std::string missing;
    int count = 0;
    for (auto& [makro, text] : english)
        if (currentTexts.emplace(makro, std::move(text)).second) {
            missing += (count++ ? ", " : "") + engine::Enum<LocalisationVexa>::Name(makro);
        }
    if (count > 0 && !content.empty())
        engine::Log::Warning("Loca\t" + assetName + " lacks " + std::to_string(count) +
                             " texts, shown in English: " + missing + "\n");
}

std::string VexaLocalisation::GetText(LocalisationVexa makro) const {
    auto it = currentTexts.find(makro);
    if (it != currentTexts.end()) return it->second;
    return std::string(kMissing) + engine::Enum<LocalisationVexa>::Name(makro);
}

std::string VexaLocalisation::GetText(std::string_view stringMakro, bool ignoreMakroCase) const {
    std::optional<LocalisationVexa> makro = ParseName(stringMakro, ignoreMakroCase);
    if (!makro) {
        engine::Log::Error("String Makro does not exist");
        return std::string(kMissing) + std::string(stringMakro);
    }
    auto it = currentTexts.find(*makro);
    if (it == currentTexts.end()) return std::string(kMissing) + std::string(stringMakro);
    return LocaTable::LineBreaks(it->second);
}

std::string VexaLocalisation::TextOf(LocalisationVexa makro) {
    if (VexaLocalisation* vexa = Instance()) return vexa->GetText(makro);
    return std::string(kMissing) + engine::Enum<LocalisationVexa>::Name(makro);
}
