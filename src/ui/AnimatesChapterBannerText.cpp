/*
 * Writes the support goal into the banner's localised line once, when the object starts. `Start`
 * needs a text on the same object and a current run; lacking either, it logs a warning and leaves
 * the text alone. `GoalText` does the lookup and the fallbacks and can be called without a banner.
 */
#include "ui/AnimatesChapterBannerText.h"

#include "base/RunState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageColumn.h"
#include "localisation/LocaTable.h"

namespace {

// The first line with the wanted ID wins. A missing row and a blank cell both come back empty, so
// the caller treats them alike.
std::string Row(Localisation::Language language) {
    const CSVHelper table = LocaTable::Read(AnimatesChapterBannerText::kTable, language);
    const std::string column = LanguageColumn::For(table, language);
    for (const CSVHelper::Line line : table)
        if (line["ID"] == AnimatesChapterBannerText::kRow) return LocaTable::Trim(line[column]);
    return {};
}

}  // namespace

std::string AnimatesChapterBannerText::GoalText(Localisation::Language language, int supportGoal) {
    std::string line = Row(language);
    if (line.empty() && language != Localisation::Language::English) {
        engine::Log::Warning(std::string("Localisation\tThe chapter banner has no line in ") +
                             engine::Enum<Localisation::Language>::Name(language) +
                             "; it reads English.");
        line = Row(Localisation::Language::English);
    }
    // With no English line either, the banner still shows the bare number.
    if (line.empty()) {
        engine::Log::Error("Localisation\tThe chapter banner's line is missing.");
        return std::to_string(supportGoal);
    }
    // With a goal of 40, "Win {goal} supporters" becomes "Win 40 supporters".
    return engine::TextTools::ReplaceAll(line, "{goal}", std::to_string(supportGoal));
}

void AnimatesChapterBannerText::Start() {
    auto* text = gameObject().GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Warning("Goal text component is zero");
        return;
    }
    RunState* run = RunState::Current();
    if (!run) {
        engine::Log::Warning("datacontroller is zero ");
        return;
    }
    text->SetText(GoalText(Localisation::CurrentLanguage(), run->gameSystemData.supportGoal));
}
