#pragma once

#include <string_view>

#include "audio/VexaVideoPlayer.h"
#include "base/GameSystemData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/video/VideoPlayer.h"

// A plain video scene (the chapter intros): plays its video and goes on to the chapter screen
// when it ends or the player skips it.
class SkipAndStart : public engine::Behaviour {
public:
    using Chapter = GameSystemData::Chapter;

    static constexpr std::string_view INVOKE_StartGame = "StartGame";
    static constexpr float kDoublePress = 0.25f;

    bool useVexaVideoPlayer = true;
    Chapter followingChapter = Chapter::Chapter1;
    int uvStartNextSceneAfter = 52;
    engine::Ref<Vexa::VexaVideoPlayer> videoPlayer;
    engine::Ref<engine::VideoPlayer> engineVideoPlayer;
    engine::Ref<engine::GameObject> skipOption;
    bool showSkipText = false;
    float timeForTextToDisappear = 10;
    float timeLeftForTextToDisappear = 10;
    float lastClick = 0;

    void StartGame();
    engine::Routine Playback();

    const engine::MethodTable* GetMethods() const override;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowHint(bool shown);

    engine::Coroutine playback_;
    bool started_ = false;
};
