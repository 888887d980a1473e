#include "base/actions/ActionTextData.h"

#include <algorithm>

#include "base/RunState.h"
#include "base/TableCells.h"
#include "engine/core/Log.h"

void ActionTextData::ReadTexts(const CSVHelper::Line& line) {
    friendlyName = std::string(line["FriendlyName"]);
    description = RunState::ProcessCSVString(line["Description"]);
    finale = RunState::ProcessCSVString(line["Finale"]);
    success = RunState::ProcessCSVString(line["SuccessText"]);
    group_story = RunState::ProcessCSVString(line["GroupStory"]);
    unlock = RunState::ProcessCSVString(line["UnlockStory"]);
}

// Empty texts show which key lacks them; the description may stay empty.
void ActionTextData::FillEmptyTexts(const std::string& keyName) {
    if (friendlyName.empty()) friendlyName = "(" + keyName + " name)";
    if (finale.empty()) finale = "(" + keyName + " finale_text)";
    if (success.empty()) success = "(" + keyName + " success_text)";
    if (group_story.empty()) group_story = "(" + keyName + " group_story_text)";
    if (unlock.empty()) unlock = "(" + keyName + " unlock_text)";
}

void ActionTextData::SerializeFromCSV(const CSVHelper::Line& line) {
    std::string_view idCell = line["ID"];
    if (auto id = TableCells::Enum<ActionTextID>(idCell)) {
        textID = *id;
    } else {
        engine::Log::Warning("Data\tUnknown ActionTextID '" + std::string(idCell) + "'\n");
        textID = ActionTextID::NONE;
    }
    ReadTexts(line);
    FillEmptyTexts(engine::Enum<ActionTextID>::Name(textID));
}

void ActionTextData::SerializeFromCSV_OLD(const CSVHelper::Line& line) {
    std::string_view idCell = line["ID"];
    if (auto key = TableCells::Enum<keys::ActionKey>(idCell)) {
        actionKey = *key;
    } else {
        engine::Log::Error("No Action Key found for action name: '" + std::string(idCell) + "'");
        actionKey = keys::ActionKey::NO_ACTION;
    }
    ReadTexts(line);
    std::replace(friendlyName.begin(), friendlyName.end(), '_', ' ');
    FillEmptyTexts(engine::Enum<keys::ActionKey>::Name(actionKey));
}

void ActionTextData::SetAllPlaceholders(const std::string& keyName) {
    friendlyName = "(" + keyName + " name)";
    finale = "(" + keyName + " finale)";
    group_story = "(" + keyName + " group_story_text)";
    success = "(" + keyName + " success_text)";
    unlock = "(" + keyName + " unlock_text)";
    description = "(" + keyName + " description)";
}

void ActionTextData::Clear(keys::ActionKey action) {
    actionKey = action;
    SetAllPlaceholders(engine::Enum<keys::ActionKey>::Name(action));
}

void ActionTextData::Clear(ActionTextID actionTextID) {
    textID = actionTextID;
    SetAllPlaceholders(engine::Enum<ActionTextID>::Name(actionTextID));
}
