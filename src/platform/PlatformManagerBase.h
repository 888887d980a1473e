#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Settings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// The seam to the platform layer. This stand-in does what every platform manager does where
// no platform service exists: nothing, apart from carrying a save handed over during play.
class PlatformManagerBase : public engine::Behaviour {
public:
    static inline engine::Ref<PlatformManagerBase> Instance;

    bool isLoadingSaveGame = false;
    std::string toBeLoadedSaveGame;

    virtual void InitCloudSave() {}
    virtual void DeleteCloudSave([[maybe_unused]] std::string_view fileName) {}
    virtual void UploadCloudSave([[maybe_unused]] std::string_view fileName,
                                 [[maybe_unused]] const std::vector<unsigned char>& data) {}
    virtual void UploadCloudSettings([[maybe_unused]] const Settings& settings) {}
    virtual void UnlockAchivements([[maybe_unused]] std::string_view achievementKey) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UploadSettingsOfNewLanguage();
};
