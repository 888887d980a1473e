/*
 * Works out what low morale leads to and writes it both to the run and to the screen. ShowMorale
 * reads the morale and the player from the data controller, picks one of the outcomes, records an
 * ending in the run where the game is over, and sets the continue button's state to match. The
 * wording is built up in resultText and reaches the text fields only at the end.
 */
#include "results/LowMoraleEventResultDisplay.h"

#include "audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "game/EndWeekButtonController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "narrative/GroupStory.h"
#include "results/WeekEndTexts.h"

namespace {

using Ending = New_EpilogueController::Ending;
using ButtonState = EndWeekButtonController::ButtonState;

}  // namespace

void LowMoraleEventResultDisplay::ShowMorale() {
    if (shown_) return;
    // Set before the check for a run, so a call that finds no run also uses up the one showing.
    shown_ = true;
    if (!dataController) dataController = DataController::instance;
    DataController* data = dataController.Get();
    EndWeekButtonController* button = continueButton.Get();
    if (engine::Text* text = lowMoraleEventResults.Get()) text->SetText("");
    // Set ahead of the early return below, so the button leads to the next week even without a
    // run; an ending overrides it later.
    if (button) button->currentState = ButtonState::NewWeek;
    if (!data) {
        engine::Log::Error("Morale\tNo run to weigh the group's morale in; the week goes on.\n");
        return;
    }
    currentMorale = data->GetMoraleValue();
    data->SetHasHadLowMoraleEventsThisTurn(true);
    const RunState::MemberRef player = data->Player();
    auto filled = [&](GroupStory::StoryID id) {
        return Localisation::ReplaceMemberOne(Localisation::texts().GetGroupStory(id),
                                              player.get());
    };
    std::string title = WeekEndTexts::Get("LowMorale_Title");
    // The arrest count comes before morale: from the third arrest on, the game ends however high
    // morale is. Without a player, morale alone decides.
    if (!player || player->timesCharacterGotArrested < 3) {
        // Morale equal to the floor already ends the game: with a floor of 10, 11 is a warning and
        // 10 is the end.
        if (currentMorale > data->minMorale) {
            resultText = filled(GroupStory::StoryID::LowMorale_Warning);
        } else {
            resultText = filled(GroupStory::StoryID::LowMorale_End);
            if (GroupStory* story = data->groupStoryData.Get())
                story->groupStoryText = filled(GroupStory::GameOver_LowMorale(data->Chapter()));
            data->ending = Ending::GameOver_LowMorale;
            endsGame_ = true;
        }
        // Only the two outcomes judged by morale quote its value.
        resultText +=
            "\n\n" + engine::TextTools::ReplaceAll(WeekEndTexts::Get("LowMorale_Morale"),
                                                   "{morale}", std::to_string(currentMorale));
    } else {
        resultText = WeekEndTexts::Get("LowMorale_LeaderGone");
        data->ending = Ending::GameOver_PlayerArrest;
        endsGame_ = true;
    }
    if (endsGame_) {
        title = WeekEndTexts::Get("LowMorale_GameOverTitle");
        if (button) button->currentState = ButtonState::EndGame;
    }
    engine::Log::Info("Morale\tLow morale " + std::to_string(currentMorale) +
                      (endsGame_ ? ": the game ends.\n" : ": a warning.\n"));
    if (engine::Text* text = titleText.Get()) text->SetText(title);
    if (engine::Text* text = lowMoraleEventResults.Get()) text->SetText(resultText);
    SoundManager::Play(SoundManager::SFX::MoraleDown);
}
