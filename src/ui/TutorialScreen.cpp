/*
 * Fills a card with one tutorial and carries it from opening to the ScreenClosed event. ShowScreen
 * sets the texts and picks video, pictures or plain text, then Open lists the screen with
 * UI_Management, at once or after the tutorial's delay. SetVisible shows the card and starts the
 * video chosen earlier through videoWanted_, so the content must be set before the card opens.
 * Update cycles the pictures and raises ScreenClosed when a hidden screen turns out to have left
 * the list.
 */
#include "ui/TutorialScreen.h"

#include "audio/SoundManager.h"
#include "audio/VexaVideoPlayer.h"
#include "base/VOVER_Const.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/io/VectorImage.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "ui/QuitMenue.h"
#include "ui/UI_Management.h"

namespace {

using Tutorial = VOVER::Tutorial;

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (T* c = component.Get()) c->gameObject().SetActive(active);
}

// Asks for the picture object's own switch; HandleAdditionals needs the answer before Open has
// shown the card.
template <class T>
bool Shown(const engine::Ref<T>& component) {
    T* c = component.Get();
    return c && c->gameObject().ActiveSelf();
}

}  // namespace

// Invoke finds its targets by these names, so they must match the strings used in ShowScreen.
const engine::MethodTable* TutorialScreen::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("Open", &TutorialScreen::Open),
        engine::Method("ActivateContinue", &TutorialScreen::ActivateContinue)};
    return &table;
}

// Member_Energy becomes "member_energy", while the two exceptions keep their capitals, as in
// "LevelUp".
std::string TutorialScreen::VideoName(Tutorial tutorial) {
    std::string name = engine::Enum<Tutorial>::Name(tutorial);
    if (tutorial == Tutorial::Headquarter_Hiring_Person || tutorial == Tutorial::LevelUp)
        return name;
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

void TutorialScreen::Start() {
    LocalisationUI::InitialiseDefaultIfNecessary();
    if (TutorialManager* manager = TutorialManager::instance.Get())
        if (engine::Toggle* toggle = tutorialToggle.Get())
            toggle->SetIsOnWithoutNotify(manager->Active());
}

void TutorialScreen::ShowScreen(const TutorialManager::TutorialValues& tutorial) {
    if (engine::Text* t = title.Get()) t->SetText(tutorial.title);
    // Cleared first, or a tutorial without a delay would inherit the one before it.
    delayToShow = 0;
    shownText_ = tutorial.localisedText;
    if (engine::Toggle* toggle = tutorialToggle.Get()) {
        // The screen is reused, so without this each showing would add a listener and one flick
        // would click several times.
        toggle->onValueChanged.RemoveAllListeners();
        toggle->SetIsOnWithoutNotify(TutorialManager::TutorialsOn());
        // The switch stores what it shows; flipping the manager's flag instead would let the
        // two drift apart after one missed event.
        toggle->onValueChanged.AddListener([](bool on) {
            TutorialManager::SetTutorialsOn(on);
            SoundManager::Play(SoundManager::UI::MouseClick);
        });
    }
    TutorialManager::TutorialAdditionals additionals;
    if (!TutorialManager::instance || !HandleAdditionals(tutorial, additionals))
        ShowTextOnly(tutorial.localisedText);
    // Also replaces the last tutorial's pictures when this one has none, so TurnPicture finds
    // nothing to turn.
    myAdditionals = additionals;
    if (delayToShow > 0 && !ignoreDelays)
        Invoke("Open", delayToShow);
    else
        Open();
    // The wait counts from this call, so the delay is added: with a delay of 2 the card opens at 2
    // and the button wakes at 2.25. At 0 or less the button is left as it is.
    if (engine::Button* button = continueButton.Get(); button && showContinueAfter > 0) {
        button->SetInteractable(false);
        Invoke("ActivateContinue", delayToShow + showContinueAfter);
    }
}

void TutorialScreen::ShowTextOnly(const std::string& text) {
    if (engine::Text* t = justTextDescription.Get()) {
        t->SetText(text);
        t->gameObject().SetActive(true);
    }
    SetActive(description, false);
    SetActive(image, false);
    ShowVideo(false);
}

// Switches player, plane and spinner together. The flag outlives this call: SetVisible reads it to
// decide whether to start the video.
void TutorialScreen::ShowVideo(bool show) {
    videoWanted_ = show;
    SetActive(videoPlayer, show);
    SetActive(videoPlane.Get(), show);
    SetActive(loadingSymbol.Get(), show);
}

bool TutorialScreen::VideoShown() const { return videoWanted_; }

// Returns false when neither a video nor a picture can be shown, which sends ShowScreen to the
// text alone.
bool TutorialScreen::HandleAdditionals(const TutorialManager::TutorialValues& tutorial,
                                       TutorialManager::TutorialAdditionals& additionals) {
    TutorialManager* manager = TutorialManager::instance.Get();
    const bool hasEntry =
        manager && manager->GetTutorialAdditionals(tutorial.tutorialKey, additionals);
    const std::string keyName = engine::Enum<Tutorial>::Name(tutorial.tutorialKey);
    // A first picture path decides for pictures. No entry, no pictures or an empty first path all
    // lead to the video, and to text if there is no player.
    if (!additionals.images.empty() && !additionals.images.front().empty()) {
        if (engine::Image* picture = image.Get()) picture->SetVectorImage(nullptr);
        ShowVideo(false);
        engine::Log::Info("Tutorial\t" + keyName + ": No Video at\n\t" +
                          engine::Paths::StreamingAssetsPath() + "/Videos/Tutorials/" + keyName +
                          ".mp4");
    } else {
        if (Vexa::VexaVideoPlayer* player = videoPlayer.Get())
            player->videoStreamingPath = "Videos/Tutorials/" + VideoName(tutorial.tutorialKey);
        ShowVideo(videoPlayer.Get() != nullptr);
        SetActive(image, false);
    }
    if (hasEntry) {
        if (additionals.delay > 0) {
            engine::Log::Info("\t" + additionals.editorName +
                              " is shown delayed: " + std::to_string(additionals.delay));
            delayToShow = additionals.delay;
        }
        if (!videoWanted_) {
            const bool hasPicture =
                !additionals.images.empty() && !additionals.images.front().empty();
            if (hasPicture) {
                // ShowPicture reads the member, not the local result, so it must be filled first.
                myAdditionals = additionals;
                ShowPicture(0);
            }
            SetActive(image, hasPicture && image);
        }
    }
    if (!videoWanted_ && !Shown(image)) return false;
    SetActive(justTextDescription, false);
    if (engine::Text* t = description.Get()) {
        t->SetText(tutorial.localisedText);
        t->gameObject().SetActive(true);
    }
    return true;
}

void TutorialScreen::ShowPicture(int index) {
    engine::Image* picture = image.Get();
    if (!picture || index < 0 || index >= static_cast<int>(myAdditionals.images.size())) return;
    currentPicture = index;
    picture->SetVectorImage(engine::Picture::Of(engine::Resources::Load<engine::VectorImage>(
        myAdditionals.images[static_cast<size_t>(index)])));
}

void TutorialScreen::TurnPicture(int step) {
    const int count = static_cast<int>(myAdditionals.images.size());
    if (count < 2 || !Shown(image)) return;
    // The remainder of a negative number is negative in C++, hence the added count: from picture 0
    // of 3, a step of -1 gives -1, then 2, the last one.
    ShowPicture(((currentPicture + step) % count + count) % count);
    elapsedTime = 0;
}

void TutorialScreen::Open() {
    UI_Management::Open(this);
    if (QuitMenue* pause = QuitMenue::instance.Get()) pause->SetQuitMenuAllowed(false);
}

// The event is not raised here; it follows from SetVisible or Update once the screen is off the
// list.
void TutorialScreen::CloseScreen() {
    UI_Management::Close(this);
    SoundManager::Play(SoundManager::UI::MouseClick);
}

void TutorialScreen::ActivateContinue() {
    if (engine::Button* button = continueButton.Get()) button->SetInteractable(true);
}

bool TutorialScreen::IsVisible() const {
    return tutorialScreenCard && tutorialScreenCard->ActiveSelf();
}

void TutorialScreen::AttachToCanvas() {
    engine::GameObject* card = tutorialScreenCard.Get();
    engine::GameObject* parent = card ? card->Parent() : nullptr;
    engine::Canvas* canvas = parent ? parent->GetComponentInParent<engine::Canvas>(true) : nullptr;
    if (!canvas) return;
    canvas->SetWorldCamera(engine::Camera::Main());
    canvas->SetSortingLayerName(std::string(VOVER_Const::UILAYER_Foreground));
}

// A newly loaded scene can bring another main camera, so the canvas is attached again while the
// card is up.
void TutorialScreen::OnSceneLoaded(engine::Scene, engine::LoadSceneMode) { AttachToCanvas(); }

void TutorialScreen::SetVisible(bool show) {
    // A repeated call must not raise ScreenClosed or restart the video a second time.
    if (IsVisible() == show) return;
    SetActive(tutorialScreenCard.Get(), show);
    SetActive(darkeningPanel.Get(), show);
    if (show && !attachedToNewScene_) {
        sceneLoaded_ =
            engine::SceneManager::sceneLoaded.Subscribe(this, &TutorialScreen::OnSceneLoaded);
        attachedToNewScene_ = true;
    } else if (!show && attachedToNewScene_) {
        engine::SceneManager::sceneLoaded.Unsubscribe(sceneLoaded_);
        attachedToNewScene_ = false;
    }
    if (show) {
        hiddenWhileListed_ = false;
        if (arrange) arrange();
        AttachToCanvas();
        if (engine::Button* button = continueButton.Get())
            if (engine::Text* caption = button->GetComponentInChildren<engine::Text>(true))
                caption->SetText(Localisation::ui().StartText(LocalisationUI::Start::GotIt));
        elapsedTime = 0;
        currentPicture = 0;
        if (Vexa::VexaVideoPlayer* player = videoPlayer.Get(); player && videoWanted_) {
            player->targetCamera = engine::Ref<engine::Camera>(engine::Camera::Main());
            // Stops a start still under way, so that two routines never drive the player at once.
            if (videoStart_) StopCoroutine(videoStart_);
            videoStart_ = StartCoroutine(StartVideo());
        }
        return;
    }
    if (Vexa::VexaVideoPlayer* player = videoPlayer.Get()) {
        if (videoStart_) StopCoroutine(videoStart_);
        videoStart_ = {};
        // With tutorials still queued the player is only stopped, not unloaded.
        TutorialManager* manager = TutorialManager::instance.Get();
        if (!manager || manager->tutorialQueue.empty())
            player->Unload();
        else if (player->IsPlaying())
            player->StopPlayback();
    }
    // A higher screen hides this one while it stays open underneath; only a real close (the
    // screen no longer listed) ends the tutorial.
    if (UI_Management::IsOpen(this))
        hiddenWhileListed_ = true;
    else
        ScreenClosed.Raise();
}

engine::Routine TutorialScreen::StartVideo() {
    Vexa::VexaVideoPlayer* player = videoPlayer.Get();
    if (!player) co_return;
    // The player may be destroyed during any wait, so the reference is checked again after each
    // one.
    engine::Ref<Vexa::VexaVideoPlayer> ref(player);
    player->Preload();
    co_await engine::NextFrame();
    while (ref && ref->CurrentState() == Vexa::VexaVideoPlayer::State::PRELOADING)
        co_await engine::NextFrame();
    while (ref && ref->CurrentState() != Vexa::VexaVideoPlayer::State::READY &&
           ref->CurrentState() != Vexa::VexaVideoPlayer::State::PLAYING)
        co_await engine::NextFrame();
    SetActive(loadingSymbol.Get(), false);
    // A video that cannot play leaves the spinner turning for ever; the text says it all.
    if (!ref || ref->Failed()) {
        // This also clears videoWanted_, so showing the card again does not retry the video until
        // ShowScreen chooses it anew.
        ShowTextOnly(shownText_);
        videoStart_ = {};
        co_return;
    }
    ref->StartPlayback();
    co_await engine::NextFrame();
    videoStart_ = {};
}

void TutorialScreen::Update() {
    // A covered screen is still listed and keeps waiting here; one closed along with all others
    // has left the list by now, and its event is made up for.
    if (hiddenWhileListed_ && !IsVisible() && !UI_Management::IsOpen(this)) {
        hiddenWhileListed_ = false;
        ScreenClosed.Raise();
        return;
    }
    engine::Image* picture = image.Get();
    if (!picture || !picture->gameObject().ActiveSelf() || !IsVisible()) return;
    elapsedTime += engine::Time::deltaTime();
    if (elapsedTime <= timePerImage) return;
    const int count = static_cast<int>(myAdditionals.images.size());
    // With 3 pictures the order is 0, 1, 2, 0; a single picture merely has its time reset.
    if (count >= 2) ShowPicture((currentPicture + 1) % count);
    elapsedTime = 0;
}

void TutorialScreen::OnDestroy() {
    // Otherwise the next scene load would call into a destroyed screen.
    if (attachedToNewScene_) engine::SceneManager::sceneLoaded.Unsubscribe(sceneLoaded_);
    attachedToNewScene_ = false;
}
