#pragma once

#include <string>

#include "MenuFixture.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/IngameSettingsButton.h"
#include "ui/QuitMenue.h"
#include "ui/UserInput.h"

// The game on its real scenes, with the way into a chapter and the pause menu's controls.
class PauseFixture : public MenuFixture {
protected:
    static constexpr const char* kCard = "QuitMenueCanvas/QuitMenue/Container/Card/";
    static constexpr const char* kGear = "IngameSettingsButtonCanvas/IngameSettingsButton";

    // A run starts with the settings button not offered; the permission is static, so one
    // test's chapter must not leak into the next test's main menu.
    ~PauseFixture() override {
        QuitMenue::SetCanShowSettingsButton(false);
        QuitMenue::chooseNextSong = nullptr;
        UserInput::hooks = {};
    }

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().Name(); }
    static bool Loaded(const char* name) {
        return engine::SceneManager::GetSceneByName(name).IsValid();
    }
    static QuitMenue& Pause() { return *QuitMenue::instance.Get(); }
    static IngameSettingsButton& Gear() { return *IngameSettingsButton::Instance.Get(); }
    // Drawn at all, whatever its fade.
    static bool GearDrawn() { return Gear().image && Gear().image->Enabled(); }

    void EnterChapter() {
        engine::SceneManager::LoadScene("Game_Ch01");
        ASSERT_TRUE(Until([] { return ActiveScene() == "Game_Ch01"; }));
        driver.Step(3);
    }
    void LoadOver(const char* scene) {
        engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive);
        ASSERT_TRUE(Until([scene] { return Loaded(scene); }));
        driver.Step();
    }
    void Unload(const char* scene) {
        engine::SceneManager::UnloadSceneAsync(scene);
        ASSERT_TRUE(Until([scene] { return !Loaded(scene); }));
        driver.Step();
    }
    // One full round of the button's allowance poll.
    void PollOnce() { driver.AdvanceSeconds(IngameSettingsButton::kAllowancePollSeconds); }
    void Back() {
        driver.PressKey(engine::KeyCode::Escape);
        driver.Step(3);
    }
};
