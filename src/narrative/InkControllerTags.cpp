#include <algorithm>

#include "base/RunState.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"
#include "narrative/InkController.h"
#include "narrative/NarrativeVariables.h"
#include "narrative/UnlockCardSlot.h"

namespace {

bool Has(const std::string& tag, std::string_view word) {
    return tag.find(word) != std::string::npos;
}

std::optional<int> NumberAfter(const std::string& tag, std::string_view word) {
    return engine::TextTools::ParseInt(engine::TextTools::ReplaceAll(tag, word, ""));
}

}  // namespace

void InkController::CarryOutTags(const std::vector<std::string>& tags) {
    if (tags.empty()) {
        engine::Log::Info("Narrative\tParsed for tags, no tags were found.");
        return;
    }
    for (const std::string& tag : tags) {
        engine::Log::Info("Tag: " + tag);
        if (Has(tag, "el")) {
            if (auto* commander = audioTagCommander.Get())
                commander->Command(engine::TextTools::ReplaceAll(tag, "el", "fmLa"));
            else
                engine::Log::Error("Layer tag " + tag + " in " + SceneName() +
                                   ", but no audio tag commander");
        } else if (Has(tag, "al")) {
            if (auto* sounds = soundEffectManager.Get())
                sounds->Command(tag);
            else
                engine::Log::Error("Atmo Tag, but no soundmanager");
        } else if (Has(tag, "fm")) {
            if (auto* commander = audioTagCommander.Get())
                commander->Command(tag);
            else
                engine::Log::Error("Audio tag, but no audio tag commander");
        } else if (Has(tag, "ani")) {
            if (auto* animations = animationController.Get())
                animations->Command(tag);
            else
                engine::Log::Error(SceneName() + ": Animation Tag, but no script!");
        } else if (Has(tag, "sf") || Has(tag, "sa") || Has(tag, "sm")) {
            const bool effect = Has(tag, "sf");
            const bool atmo = !effect && Has(tag, "sa");
            const char* word = effect ? "sf" : atmo ? "sa" : "sm";
            auto* sounds = soundEffectManager.Get();
            if (!sounds) {
                engine::Log::Error(std::string(word) + " tag but no soundmanager");
                continue;
            }
            engine::Log::Info(std::string("+++++++++++++++++sound ") +
                              (effect ? "effect"
                               : atmo ? "atmo"
                                      : "music") +
                              " tag:" + tag);
            auto number = NumberAfter(tag, word);
            if (!number) {
                if (effect)
                    engine::Log::Warning("No proper parsing of sound effect tag possible");
                else if (atmo)
                    engine::Log::Error("No proper parsing of sound tag possible: " +
                                       engine::TextTools::ReplaceAll(tag, word, ""));
                else
                    engine::Log::Error("No proper parsing of sound tag possible");
                continue;
            }
            if (effect) sounds->PlayEffect(*number);
            if (atmo) sounds->PlayAtmo(*number);
            if (!effect && !atmo) sounds->PlayMusic(*number);
        } else {
            SwitchShot(tag);
        }
    }
}

void InkController::SwitchShot(const std::string& tag) {
    auto number = engine::TextTools::ParseInt(tag);
    if (!number) {
        engine::Log::Warning("No proper parsing possible");
        return;
    }
    const int n = *number;
    if (n < 0 || n >= static_cast<int>(shots.size())) {
        engine::Log::Warning("inkJSONAsset(" + ScriptName() + ") expects at least " +
                             std::to_string(n + 1) + " scenes.");
        return;
    }
    if (shots[n] == currentShot) return;
    if (engine::GameObject* active = currentShot.Get()) active->SetActive(false);
    currentShot = shots[n];
    engine::Log::Info("Shot changed to " + std::to_string(n));
    if (engine::GameObject* shot = currentShot.Get()) shot->SetActive(true);
}

void InkController::CheckOutcome() {
    if (checkedOutcome) return;
    checkedOutcome = true;
    std::string token;
    if (story && NarrativeVariables::Has(*story, "narrativeOutcome"))
        token = NarrativeVariables::GetString(*story, "narrativeOutcome");
    else
        engine::Log::Warning("narrativeOutcome does not exist in the script of " + SceneName());
    if (token.empty()) return;
    engine::Log::Info("******NARRATIVE OUTCOME " + token + " added.");
    RunState* run = RunState::Current();
    // Only names count: a number would otherwise name whichever key has that value.
    auto key = engine::Enum<keys::MemberEventKey>::Parse(token);
    auto action = engine::Enum<keys::ActionKey>::Parse(token);
    if (key && engine::Enum<keys::MemberEventKey>::Name(*key) != token) key.reset();
    if (action && engine::Enum<keys::ActionKey>::Name(*action) != token) action.reset();
    if (key) {
        engine::Log::Info("Narrative outcome is the member-event key " + token);
        if (run) run->NarrativeOutcomes().push_back(*key);
        return;
    }
    if (action) {
        engine::Log::Info("Narrative outcome is the action key " + token);
        if (run) run->actionTokens.push_back(*action);
        if (UnlockCardSlot* card = UnlockCardSlot::Current()) card->ShowForToken(*action, nullptr);
        return;
    }
    engine::Log::Warning("No matching MemberEventkey nor Actionkey were found.");
}
