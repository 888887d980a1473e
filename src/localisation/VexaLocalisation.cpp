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
    std::string content = loader ? loader->GetContentOfFile_Loca(assetName) : std::string();
    if (content.empty() && loader && newLanguage != Localisation::Language::English)
        content = LocaTable::EnglishContent(
            VOVER_File::WithLanguage(VOVER_File::Loca_Vexa, Localisation::Language::English));
    const CSVHelper table = CSVHelper::CreateFromString(content, "\t");
    for (const CSVHelper::Line line : table) {
        const std::string_view key = line[0];
        std::optional<LocalisationVexa> makro = ParseName(key, false);
        if (!makro) {
            engine::Log::Error("ERROR could not parse LocalisationVexa " + std::string(key));
            continue;
        }
        currentTexts.emplace(*makro, std::string(line[1]));
    }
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
