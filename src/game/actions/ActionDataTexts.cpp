#include "game/actions/ActionData.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"

const ActionTextData& ActionData::ActionTexts() const {
    if (usedActionTexts.empty()) return currentActionText;
    return Localisation::texts().GetActionText(currentActionTextID());
}

void ActionData::SetActionTexts(ActionTextData texts) {
    currentActionText = std::move(texts);
    currentActionText.actionKey = actionKey;
}
