#include "scenes/VideoScenes.h"

#include <memory>
#include <string>

#include "audio/SubtitleControlBehaviour.h"
#include "audio/SubtitleManager.h"
#include "audio/VO_LanguageSettings.h"
#include "audio/VexaVideoPlayer.h"
#include "base/VOVER_Scene.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/audio/StudioEventEmitter.h"
#include "engine/audio/StudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "engine/io/VectorImage.h"
#include "engine/io/Yaml.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/PlainScreen.h"
#include "ui/Demo_VideoControl.h"
#include "ui/IntroVideoController.h"
#include "ui/LogosEndedMarker.h"
#include "ui/OutroLeave.h"
#include "ui/SkipAndStart.h"

namespace {

using Chapter = GameSystemData::Chapter;

constexpr engine::Color kPaper{0.93f, 0.89f, 0.80f, 0.94f};
constexpr engine::Color kInk{0.13f, 0.11f, 0.09f, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr float kSubtitleSize = 34;
constexpr float kAspect = 16.f / 9.f;

std::string Table(std::string_view name) {
    auto asset =
        engine::Resources::Load<engine::TextAsset>("Subtitles/Subtitles_" + std::string(name));
    return asset ? asset->Text() : std::string();
}

// The subtitle keeper lives from the first voiced scene on; a later one removes itself.
void CreateSubtitleManager() {
    if (SubtitleManager::instance) return;
    engine::GameObject* object = engine::GameObject::Create("SubtitleManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<SubtitleManager>();
    manager->SubtitleFallbackEN = Table("EN");
    manager->SubtitleFallbackDE = Table("DE");
    manager->SubtitleFallbackFR = Table("FR");
    manager->SubtitleFallbackSP = Table("SP");
    manager->SubtitleFallbackRU = Table("RU");
    manager->SubtitleFallbackJA = Table("JA");
    manager->SubtitleFallbackSCH = Table("SCH");
    manager->defaultLatinFont = engine::FontRegistry::ForLanguageCode("en");
    manager->specialFonts = {
        {keys::Language::Japanese, engine::FontRegistry::ForLanguageCode("ja")},
        {keys::Language::SimplifiedChinese, engine::FontRegistry::ForLanguageCode("sch")}};
    object->SetActive(true);
}

engine::Camera* CreateCamera() {
    return engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
}

// A still fitted inside the screen, centred, on black.
engine::GameObject* Still(engine::RectTransform* canvas, const std::string& name) {
    engine::RectTransform* rect = engine::RectTransform::CreateObject(name, &canvas->gameObject());
    const auto w = static_cast<float>(engine::Screen::Width());
    const auto h = static_cast<float>(engine::Screen::Height());
    const engine::Vector2 fit =
        Vexa::VexaVideoPlayer::FitSize(Vexa::VexaVideoPlayer::ScaleMode::FIT_INSIDE, w, h, kAspect);
    const float x = w > 0 ? (1 - fit.x / w) / 2 : 0;
    const float y = h > 0 ? (1 - fit.y / h) / 2 : 0;
    rect->SetAnchors({x, y}, {1 - x, 1 - y});
    rect->SetSizeDelta({0, 0});
    auto* image = rect->gameObject().AddComponent<engine::Image>();
    image->SetVectorImage(
        engine::Picture::Of(engine::Resources::Load<engine::VectorImage>("Stills/" + name)));
    rect->gameObject().SetActive(false);
    return &rect->gameObject();
}

// The paper band low on the screen, inside the safe area, with the line in ink on it.
engine::Text* SubtitleBand(engine::RectTransform* canvas) {
    const engine::Rect safe = engine::Screen::SafeArea();
    const auto w = static_cast<float>(engine::Screen::Width());
    const auto h = static_cast<float>(engine::Screen::Height());
    const float left = w > 0 ? safe.x / w + 0.05f : 0.05f;
    const float right = w > 0 ? (safe.x + safe.width) / w - 0.05f : 0.95f;
    const float bottom = h > 0 ? safe.y / h + 0.04f : 0.04f;
    const float portrait = h > w ? 0.1f : 0.16f;
    engine::RectTransform* band =
        engine::RectTransform::CreateObject("Panel", &canvas->gameObject());
    band->SetAnchors({left, bottom}, {right, bottom + portrait});
    band->SetSizeDelta({0, 0});
    band->gameObject().AddComponent<engine::Image>()->SetColor(kPaper);
    band->gameObject().GetComponent<engine::Image>()->SetEnabled(false);
    engine::Text* text = PlainScreen::Line(band, "Subtitle", 0.08f, 0.92f, kSubtitleSize);
    text->SetColor(kInk);
    text->gameObject().GetComponent<engine::RectTransform>()->SetAnchors({0.04f, 0.08f},
                                                                         {0.96f, 0.92f});
    text->gameObject().AddComponent<SubtitleControlBehaviour>();
    return text;
}

std::shared_ptr<const engine::TimelineAsset> LoadTimeline(const std::string& name) {
    auto timeline = std::make_shared<engine::TimelineAsset>();
    auto asset = engine::Resources::Load<engine::TextAsset>("Timelines/" + name);
    if (!asset || !engine::Yaml::Read(asset->Text(), *timeline)) {
        engine::Log::Error("Video\tThe timeline " + name +
                           " does not read; the scene ends at once.");
        timeline->name = name;
    }
    return timeline;
}

void LoadVoiceBank() {
    if (auto bank = engine::Resources::Load<engine::TextAsset>("Voice/VoiceBank"))
        engine::StudioSystem::LoadBank(bank->Text(), "Voice/VoiceBank");
}

engine::StudioEventEmitter* Emitter(engine::GameObject& parent, const std::string& event) {
    engine::GameObject* object =
        engine::GameObject::Create(event.substr(event.rfind('/') + 1), &parent);
    auto* emitter = object->AddComponent<engine::StudioEventEmitter>();
    emitter->SetEvent(event);
    return emitter;
}

// The director with the voice-over choice beside it; the caller adds its controller.
engine::GameObject* VoicedTimeline(const std::string& name) {
    CreateSubtitleManager();
    LoadVoiceBank();
    CreateCamera();
    engine::RectTransform* canvas = PlainScreen::Canvas(name + "Canvas");
    canvas->gameObject().AddComponent<engine::Image>()->SetColor(kBlack);
    auto timeline = LoadTimeline(name);
    engine::GameObject* object = engine::GameObject::Create(name + "Director");
    object->SetActive(false);
    auto* director = object->AddComponent<engine::PlayableDirector>();
    director->SetPlayableAsset(timeline);
    for (const engine::ActivationTrack& track : timeline->activationTracks) {
        if (track.name == "LogosEnded") continue;
        director->SetGenericBinding(track.name, Still(canvas, track.name));
    }
    engine::GameObject* marker = engine::GameObject::Create("LogosEnded", object);
    marker->AddComponent<LogosEndedMarker>();
    marker->SetActive(false);
    director->SetGenericBinding("LogosEnded", marker);
    director->SetGenericBinding("Subtitles", &SubtitleBand(canvas)->gameObject());
    auto* voice = object->AddComponent<VO_LanguageSettings>();
    voice->myEmitterEnglish =
        engine::Ref<engine::StudioEventEmitter>(Emitter(*object, "event:/VO/" + name + "_English"));
    voice->myEmitterGerman =
        engine::Ref<engine::StudioEventEmitter>(Emitter(*object, "event:/VO/" + name + "_German"));
    return object;
}

Vexa::VexaVideoPlayer* VideoPlayer(const std::string& file) {
    engine::Camera* camera = CreateCamera();
    camera->SetBackgroundColor(kBlack);
    engine::GameObject* object = engine::GameObject::Create("Video");
    auto* player = object->AddComponent<Vexa::VexaVideoPlayer>();
    player->videoStreamingPath = "Videos/" + file;
    player->targetCamera = engine::Ref<engine::Camera>(camera);
    return player;
}

}  // namespace

namespace VideoScenes {

void BuildIntro(engine::Scene) {
    engine::GameObject* object = VoicedTimeline("Intro");
    object->AddComponent<IntroVideoController>();
    object->SetActive(true);
}

void BuildOutro(engine::Scene) {
    engine::GameObject* object = VoicedTimeline("Outro");
    auto* leave = object->AddComponent<OutroLeave>();
    leave->LastDirector =
        engine::Ref<engine::PlayableDirector>(object->GetComponent<engine::PlayableDirector>());
    leave->LastTimeline = "Outro";
    object->SetActive(true);
}

void BuildChapterVideo(engine::Scene, Chapter following) {
    Vexa::VexaVideoPlayer* player = VideoPlayer(VOVER_Scene::ChapterIntroVideo(following));
    engine::GameObject* object = engine::GameObject::Create("SkipAndStart");
    object->SetActive(false);
    auto* controller = object->AddComponent<SkipAndStart>();
    controller->followingChapter = following;
    controller->videoPlayer = engine::Ref<Vexa::VexaVideoPlayer>(player);
    object->SetActive(true);
}

void BuildDemoOutro(engine::Scene) {
    Vexa::VexaVideoPlayer* player = VideoPlayer("DemoOutro");
    engine::RectTransform* canvas = PlainScreen::Canvas("DemoCanvas", 10);
    engine::Text* invite = PlainScreen::Line(canvas, "ClickToContinue", 0.04f, 0.12f, 30);
    invite->SetText("…");
    engine::GameObject* object = engine::GameObject::Create("Demo_VideoControl");
    object->SetActive(false);
    auto* controller = object->AddComponent<Demo_VideoControl>();
    controller->videoPlayer = engine::Ref<Vexa::VexaVideoPlayer>(player);
    controller->clickToContinue = engine::Ref<engine::GameObject>(&invite->gameObject());
    object->SetActive(true);
}

void Register() {
    engine::SceneManager::Register(std::string(VOVER_Scene::Video_Intro), BuildIntro);
    engine::SceneManager::Register(std::string(VOVER_Scene::Video_Outro), BuildOutro);
    engine::SceneManager::Register(std::string(VOVER_Scene::DEMO_Video_Outro), BuildDemoOutro);
    for (Chapter chapter : {Chapter::Chapter2, Chapter::Chapter3, Chapter::Chapter4})
        engine::SceneManager::Register(
            VOVER_Scene::ChapterIntroVideo(chapter),
            [chapter](engine::Scene scene) { BuildChapterVideo(scene, chapter); });
}

}  // namespace VideoScenes
