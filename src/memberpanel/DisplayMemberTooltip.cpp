/*
 * Fills a member panel from one MemberData record: localised words first, then skill lines, then
 * icons. Each call overwrites what the panel showed before and keeps no state of its own. Write
 * and Draw skip a widget that is not assigned, so a panel may leave some out.
 */
#include "memberpanel/DisplayMemberTooltip.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationVariables.h"

namespace {

void Write(const engine::Ref<engine::Text>& field, std::string text) {
    if (engine::Text* t = field.Get()) t->SetText(std::move(text));
}

void Draw(const engine::Ref<engine::Image>& icon, IconManager::SVG picture) {
    engine::Image* image = icon.Get();
    if (!image) return;
    // A trait without its own picture gets the general candidate icon, so the previous member's
    // icon does not stay behind.
    if (!picture) picture = IconManager::UngroupedSVG("CANDIDATE_icon");
    image->SetVectorImage(engine::Picture::Of(picture));
}

}  // namespace

void DisplayMemberTooltip::UpdateStats(const MemberData& memberData) {
    using Ability = MemberData::Ability;
    LocalisationVariables& words = Localisation::vars();
    Write(jobText, words.Occupation(memberData.occupation, memberData.gender));
    Write(politicalViewText, words.PoliticalView(memberData.politicalView, memberData.gender));
    Write(quirkText, words.Quirk(memberData.characterQuirk, memberData.gender));
    // Builds the ability's name, a colon and the number, so a value of 3 ends the line with ": 3".
    auto skillLine = [&memberData](Ability skill) {
        return LocalisationVariables::Ability(skill) + ": " +
               std::to_string(memberData.GetSkillValue(skill, false));
    };
    Write(secrecyText, skillLine(Ability::conspiracy));
    Write(empathyText, skillLine(Ability::empathy));
    Write(propagandaText, skillLine(Ability::propaganda));
    Write(strengthText, skillLine(Ability::strength));
    Write(literacyText, skillLine(Ability::literacy));
    // The icon follows the occupation category, while the text above names the occupation itself.
    Draw(jobIcon, IconManager::GetSVG(memberData.occupationCategory));
    Draw(politicalViewIcon, IconManager::GetSVG(memberData.politicalView));
    Draw(quirkIcon, IconManager::GetSVG(memberData.characterQuirk));
}
