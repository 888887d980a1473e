#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "ui/MenueBase_VOVER.h"
#include "ui/TutorialManager.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine
namespace Vexa {
class VexaVideoPlayer;
}

// One tutorial on a card over the darkening: title, a video or cycling pictures or the text
// alone, the tutorials switch and a continue button that wakes after a short wait.
class TutorialScreen : public MenueBase_VOVER {
public:
    engine::Ref<engine::GameObject> tutorialScreenCard;
    engine::Ref<engine::GameObject> darkeningPanel;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> justTextDescription;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Image> image;
    engine::Ref<Vexa::VexaVideoPlayer> videoPlayer;
    engine::Ref<engine::GameObject> videoPlane;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::GameObject> loadingSymbol;
    engine::Ref<engine::Toggle> tutorialToggle;
    bool ignoreDelays = false;
    // Places the card's parts for the screen's shape; run each time the card shows, since a
    // phone may have turned since the last tutorial.
    std::function<void()> arrange;

    float showContinueAfter = 0.25f;
    float delayToShow = 0;
    float timePerImage = 5;
    // Raised when the screen really closes, not when a higher screen only covers it.
    engine::Event<> ScreenClosed;

    TutorialManager::TutorialAdditionals myAdditionals;
    int currentPicture = 0;
    float elapsedTime = 0;

    void ShowScreen(const TutorialManager::TutorialValues& tutorial);
    void Open();
    void CloseScreen();
    void ActivateContinue();
    bool IsVisible() const override;
    void SetVisible(bool show) override;
    bool HandleAdditionals(const TutorialManager::TutorialValues& tutorial,
                           TutorialManager::TutorialAdditionals& additionals);
    // The file name under "Videos/Tutorials/" without its ending.
    static std::string VideoName(VOVER::Tutorial tutorial);
    // Another of the tutorial's pictures, `step` on from the one shown, wrapping around; its
    // time starts afresh.
    void TurnPicture(int step);
    // Whether the video is wanted, shown and still waiting to play.
    bool VideoShown() const;

    const engine::MethodTable* GetMethods() const override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine StartVideo();
    void ShowTextOnly(const std::string& text);
    void ShowPicture(int index);
    void AttachToCanvas();
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void ShowVideo(bool show);

    std::string shownText_;
    engine::Coroutine videoStart_;
    bool videoWanted_ = false;
    bool attachedToNewScene_ = false;
    // Hidden while still listed: covered by a higher screen, or all screens closed at once, which
    // drops it from the list only after hiding it. The next frame tells the two apart.
    bool hiddenWhileListed_ = false;
    engine::SubscriptionId sceneLoaded_ = 0;
};
