#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "platform/CloudSaveManager.h"

// One row of the cloud screen: a saved group as the metadata describes it.
class MobileCloudSaveSlotUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> groupName, ingameDate, createdDate, gameMode;

    void FillEmpty();
    void Fill(const std::optional<Vexa::CloudSaveManager::MetaData>& table);
};
