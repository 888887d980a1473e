#include "ui/TutorialTranslator.h"

#include <array>

#include "engine/core/Enum.h"
#include "localisation/VexaLocalisation.h"

namespace {

using Tutorial = VOVER::Tutorial;

constexpr std::string_view kUnused = "unused";

// Indexed by the tutorial's value; the texts were numbered before energy and exhaustion were
// dropped, so the numbers skip "03" and run past the values.
constexpr std::array<std::string_view, 27> kNumbers = {
    kUnused, "01", "02", "04", "05",    "06",    "07", "08", "09", "10", "11", "12", "13", "14",
    "15",    "16", "17", "18", kUnused, kUnused, "19", "20", "21", "22", "23", "24", "25"};

std::string Framework(VOVER::Tutorial tutorial, std::string_view ending) {
    const std::string number = TutorialTranslator::GetTutorialKey(tutorial);
    if (number == kUnused) return engine::Enum<Tutorial>::Name(tutorial) + "Loca Missing";
    const std::string key = "TUTORIAL_" + number + std::string(ending);
    if (VexaLocalisation* vexa = VexaLocalisation::Instance()) return vexa->GetText(key, true);
    return "[missing Makro] " + key;
}

}  // namespace

std::string TutorialTranslator::GetTutorialKey(VOVER::Tutorial tutorial) {
    const int value = static_cast<int>(tutorial);
    if (value < 0 || value >= static_cast<int>(kNumbers.size())) return std::string(kUnused);
    return std::string(kNumbers[static_cast<size_t>(value)]);
}

std::string TutorialTranslator::GetTutorialTitle(VOVER::Tutorial tutorial) {
    return Framework(tutorial, "_TITLE");
}

std::string TutorialTranslator::GetTutorialDesc(VOVER::Tutorial tutorial) {
    return Framework(tutorial, "_DESCR");
}
