#pragma once

#include <string>

#include "base/CSVHelper.h"
#include "base/actions/ActionKey.h"
#include "base/actions/ActionTextID.h"

// The texts of one action text row: name, description, finale, success, chronicle, unlock.
class ActionTextData {
public:
    using ActionTextID = keys::ActionTextID;

    std::string friendlyName;
    keys::ActionKey actionKey = keys::ActionKey::NO_ACTION;
    ActionTextID textID = ActionTextID::NONE;
    std::string finale;
    std::string success;
    std::string group_story;
    std::string unlock;
    std::string description;

    // A row keyed by text id (the per-language action text tables).
    void SerializeFromCSV(const CSVHelper::Line& line);
    // A row keyed by action key (the older per-chapter tables).
    void SerializeFromCSV_OLD(const CSVHelper::Line& line);
    void Clear(keys::ActionKey action);
    void Clear(ActionTextID actionTextID);

private:
    void ReadTexts(const CSVHelper::Line& line);
    void FillEmptyTexts(const std::string& keyName);
    void SetAllPlaceholders(const std::string& keyName);
};
