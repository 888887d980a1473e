#pragma once

#include <string_view>

#include "audio/VexaVideoPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/video/VideoPlayer.h"

// The demo's closing video: plays to its end, then any key, click or tap returns to the start.
// The run is thrown away meanwhile, so the start brings a fresh one.
class Demo_VideoControl : public engine::Behaviour {
public:
    static constexpr std::string_view INVOKE_EndVideo = "EndVideo";
    static constexpr std::string_view INVOKE_DestroyController = "DestroyController";

    bool useVexaVideoPlayer = true;
    engine::Ref<Vexa::VexaVideoPlayer> videoPlayer;
    engine::Ref<engine::VideoPlayer> engineVideoPlayer;
    engine::Ref<engine::GameObject> clickToContinue;
    bool hitLeave = false;

    void EndVideo();
    void EndScene();
    void DestroyController();
    engine::Routine Playback();

    const engine::MethodTable* GetMethods() const override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Coroutine playback_;
};
