#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Settings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// The seam to a store platform: the save, settings and achievement code call its hooks
// whenever a platform manager exists, and the base answers each with nothing. Besides, it
// carries a save handed over during play across the reload of "Persistent".
class PlatformManagerBase : public engine::Behaviour {
public:
    static inline engine::Ref<PlatformManagerBase> Instance;

    bool isLoadingSaveGame = false;
    std::string toBeLoadedSaveGame;

    virtual void UnlockAchivements([[maybe_unused]] std::string_view AchivementName) {}
    virtual void LockAchievements([[maybe_unused]] std::string_view AchievementName) {}
    virtual void InitPlattform() {}
    virtual void UpdatePlattform() {}
    virtual void ShutdownPlattform() {}
    virtual void InitCloudSave() {}
    virtual void DeleteCloudSave([[maybe_unused]] std::string_view fileName) {}
    virtual void UploadCloudSave([[maybe_unused]] std::string_view fileName,
                                 [[maybe_unused]] const std::vector<unsigned char>& data) {}
    virtual void DownloadCloudSave([[maybe_unused]] std::string_view saveGameName) {}
    virtual bool DoesCloudSaveExist([[maybe_unused]] std::string_view FileName) { return false; }
    virtual void GetCloudSettings() {}
    virtual void UploadCloudSettings([[maybe_unused]] const Settings& settings) {}
    virtual void DeleteAllCloudSaves() {}

    // The platform manager's, then the phone's glue.
    static void S_UnlockAchivements(std::string_view AchivementName);
    // Nothing on the phone is ever locked again; only a platform manager can.
    static void S_LockAchievements(std::string_view AchievementName);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UploadSettingsOfNewLanguage();
    bool claimed_ = false;
};
