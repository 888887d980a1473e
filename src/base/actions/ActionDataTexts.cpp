#include "base/GameTexts.h"
#include "base/actions/ActionData.h"

const ActionTextData& ActionData::ActionTexts() const {
    ActionTextSource* texts = ActionTextSource::Current();
    if (usedActionTexts.empty() || !texts) return currentActionText;
    return texts->GetActionText(currentActionTextID());
}

void ActionData::SetActionTexts(ActionTextData texts) {
    currentActionText = std::move(texts);
    currentActionText.actionKey = actionKey;
}
