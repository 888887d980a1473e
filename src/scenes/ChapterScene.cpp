#include "scenes/ChapterScene.h"

#include <string>

#include "adaptation/FrameLimitator.h"
#include "adaptation/ScreenSizeAdjuster.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "base/RunState.h"
#include "citymap/ActionMarkerBuilder.h"
#include "citymap/ActionMarkerInput.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CM_LocationMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/CityMapServices.h"
#include "citymap/MapCards.h"
#include "citymap/MapPresentation.h"
#include "citymap/MapTooltip.h"
#include "citymap/MarkerServices.h"
#include "citymap/UI_CityMap.h"
#include "citymap/VOVER_Color.h"
#include "citymap/VOVER_TemplateStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "hq/EndTurnBuilder.h"
#include "hq/HQ_SceneBuilder.h"
#include "hq/NewspaperBuilder.h"
#include "hq/StatusBarBuilder.h"
#include "inventory/InventoryPanelBuilder.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "perks/ContactsPanelBuilder.h"
#include "planning/ActionScreenBuilder.h"
#include "planning/CM_RecreationalScreen.h"
#include "recruitment/AptitudeTester.h"
#include "recruitment/LevelUpBuilder.h"
#include "resolution/ArrestController.h"
#include "resolution/HideoutController.h"
#include "resolution/MissionDisruptionData.h"
#include "save/SaveGameSerialiser.h"
#include "scenes/ChapterAmbience.h"
#include "scenes/ChapterMap.h"
#include "scenes/ChapterSceneTuning.h"
#include "scenes/LanguageLabel.h"
#include "scenes/MemberBarBuilder.h"
#include "scenes/PlainScreen.h"
#include "scenes/ScreenAdaptation.h"
#include "ui/DarkeningPanel.h"
#include "ui/HelpFoldOutView.h"
#include "ui/TutorialManager.h"
#include "ui/UI_Management.h"

namespace {

constexpr engine::Color kPaper{0.93f, 0.91f, 0.85f, 1};
constexpr int kCanvasOrder = -10;
constexpr float kBackButtonGrowth = 60;

engine::RectTransform* Panel(engine::RectTransform* canvas, const std::string& name,
                             const engine::Color* background) {
    engine::RectTransform* rect = engine::RectTransform::CreateObject(name, &canvas->gameObject());
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    if (background) rect->gameObject().AddComponent<engine::Image>()->SetColor(*background);
    return rect;
}

void Place(engine::GameObject* button, engine::Vector2 min, engine::Vector2 max) {
    auto* rect = button->GetComponent<engine::RectTransform>();
    rect->SetAnchors(min, max);
}

void ConnectMarkerServices() {
    using MemberRef = MarkerServices::MemberRef;
    MarkerServices::UncaredPersecutedCount = []() -> std::optional<int> {
        ArrestController* arrests = ArrestController::instance.Get();
        if (!arrests) return std::nullopt;
        return static_cast<int>(
            arrests->GetUncaredPersecuted(std::numeric_limits<int>::max()).size());
    };
    MarkerServices::ProtectedCount = []() -> std::optional<int> {
        if (!ArrestController::instance) return std::nullopt;
        return ArrestController::ProtectedCount();
    };
    MarkerServices::HideoutInhabitants = [](keys::DistrictKey district) -> std::optional<int> {
        HideoutController* hideouts = HideoutController::instance.Get();
        if (!hideouts) return std::nullopt;
        return hideouts->InhabitantCount(district);
    };
    MarkerServices::FreeArrestedMember = [](keys::ActionKey key) -> std::optional<MemberRef> {
        if (!ArrestController::instance) return std::nullopt;
        return ArrestController::IsUsable_FreeArrestedMember(key);
    };
    MarkerServices::MemberWithArrestedSpouse = []() -> std::optional<MemberRef> {
        if (!ArrestController::instance) return std::nullopt;
        return ArrestController::GetMemberWithArrestedSpouse();
    };
    MarkerServices::EnshureArrestedPoliticalPrisoners =
        [](int number, keys::DistrictKey district) -> std::optional<std::vector<MemberRef>> {
        ArrestController* arrests = ArrestController::instance.Get();
        if (!arrests) return std::nullopt;
        return arrests->EnshureArrested(PersecutedData::Origin::PoliticalPrisoner, number,
                                        district);
    };
    MarkerServices::ClosePanel = [](engine::Behaviour& panel) {
        UI_Management::Close(dynamic_cast<MenueBase_VOVER*>(&panel));
    };
}

}  // namespace

namespace ChapterScene {

void ConnectServices() {
    ConnectMarkerServices();
    MemberBarBuilder::ConnectServices();
    CityMapServices::MenuVisible = [] { return UI_Management::MenuVisible(); };
    CityMapServices::TutorialShowing = [] { return TutorialManager::Showing(); };
    CityMapServices::TutorialMenuVisible = [] { return TutorialMenue::visible; };
    CityMapServices::DarkeningPanelActive = [] { return DarkeningPanel::DarkeningPanelActive(); };
    CityMapServices::EnteredAfterWeekOpening = [] {
        return SaveGameSerialiser::loadingState ==
               SaveGameSerialiser::SavePoint::AfterWeekOpeningEvents;
    };
    CityMapServices::PlayNewRound = [] { SoundManager::Play(SoundManager::SFX::NewRound); };
    CityMapServices::CheckForRadioReportAndPlay = [] {
        MusicManager::CheckForRadioReportAndPlay();
    };
    CityMapServices::SwapFromHQToMap = [](bool towardsMap) {
        SoundManager::SwapFromHQToMap(towardsMap);
    };
    CityMapServices::CheckDisruptionData = [] {
        if (MissionDisruptionData* table = MissionDisruptionData::instance.Get())
            table->CheckData();
    };
    CityMapServices::RunCanvas = []() -> engine::Canvas* {
        DataController* controller = DataController::instance.Get();
        return controller ? controller->Canvas() : nullptr;
    };
    CM_LocationMarker::HideoutIn = [](keys::DistrictKey district) -> std::optional<HideoutShown> {
        HideoutController* hideouts = HideoutController::instance.Get();
        HideoutController::HideOut* hideOut = hideouts ? hideouts->GetHideOut(district) : nullptr;
        if (!hideOut) return std::nullopt;
        return HideoutShown{hideOut->suppliedWeeks, hideOut->InhabitingMembers(),
                            hideOut->InhabitantCount(), hideOut->SuppliesLow(),
                            hideOut->lostCharacterReminder};
    };
}

void Build(engine::Scene scene, GameSystemData::Chapter chapter) {
    ChapterSceneTuning tuning = ChapterSceneTuning::Load();
    const engine::Vector3 mapPosition{tuning.mapCameraX, tuning.mapCameraY, tuning.mapCameraZ};
    const engine::Vector3 headquarterPosition{tuning.headquarterCameraX, tuning.headquarterCameraY,
                                              tuning.headquarterCameraZ};
    engine::Log::Info("Scene\t" + scene.Name() + " for " +
                      engine::Enum<GameSystemData::Chapter>::Name(chapter) + "\n");

    engine::Camera* mapCamera = ScreenAdaptation::MakeCamera(
        scene, "CityMapCamera", mapPosition, true, true, tuning.cameraSizeSummandMap);
    engine::Camera* headquarterCamera =
        ScreenAdaptation::MakeCamera(scene, "HeadquarterCamera", headquarterPosition, false, false,
                                     tuning.cameraSizeSummandHeadquarter);
    engine::Camera* meetingCamera =
        ScreenAdaptation::MakeCamera(scene, "MemberEventCamera", headquarterPosition, false, false,
                                     tuning.cameraSizeSummandHeadquarter);
    engine::GameObject::Create("FrameLimitator", scene)->AddComponent<FrameLimitator>();

    engine::GameObject::Create("Palette", scene)->AddComponent<VOVER_Color>();
    if (!VOVER_TemplateStore::instance) {
        engine::GameObject* store = engine::GameObject::Create("TemplateStore", scene);
        store->AddComponent<VOVER_TemplateStore>();
        engine::DontDestroyOnLoad(store);
    }

    // Left active so the districts bind to this week's levels as the scene loads, before the
    // headquarters' opening can raise them; the newspaper hides it once everything is created.
    engine::GameObject* cityMap = engine::GameObject::Create("CityMap", scene);
    ChapterMap::Build(*cityMap, tuning);

    engine::GameObject* controllerObject = engine::GameObject::Create("CityMapController", scene);
    auto* controller = controllerObject->AddComponent<CityMapController>();
    controller->CityMap = engine::Ref<engine::GameObject>(cityMap);
    controller->citymapCamera = engine::Ref<engine::Camera>(mapCamera);
    controller->headquarterSceneCamera = engine::Ref<engine::Camera>(headquarterCamera);
    controller->membereventInkCamera = engine::Ref<engine::Camera>(meetingCamera);
    controller->cameraPositionMapDefault = mapPosition;
    controller->cameraSizeSummandMap = tuning.cameraSizeSummandMap;
    controller->cameraPositionHeadquarterDefault = headquarterPosition;
    controller->cameraSizeSummandHeadquarter = tuning.cameraSizeSummandHeadquarter;
    // Tied to the controller, so the subscription goes with this week's scene.
    engine::Ref<CityMapController> controllerRef(controller);
    DarkeningPanel::OnDarkeningModeChanged.Subscribe(controller, [controllerRef](bool block) {
        if (CityMapController* c = controllerRef.Get()) c->OnDarkeningModeChanged(block);
    });
    // Tied to this week's controller, so next week's markers never reach last week's handlers.
    CM_ActionMarker::TutorialRequested.Subscribe(controller, [](MarkerTutorial tutorial) {
        if (auto key =
                engine::Enum<VOVER::Tutorial>::Parse(engine::Enum<MarkerTutorial>::Name(tutorial)))
            TutorialManager::Call(*key);
    });
    CM_ActionMarker::Denied.Subscribe(controller,
                                      [] { SoundManager::Play(SoundManager::UI::DENIED); });

    engine::GameObject* markers = engine::GameObject::Create("ActionMarkers", cityMap);
    markers->AddComponent<ActionMarkerInput>();
    ActionMarkerBuilder::BuildChapter(*markers, chapter);

    const LocalisationUI& texts = Localisation::ui();
    // Below the long-lived interface, so its settings button and message log stay on top.
    engine::RectTransform* canvas = PlainScreen::Canvas("ChapterCanvas", kCanvasOrder);
    ScreenAdaptation::ScaleWideScreensByHeight(canvas->gameObject());
    auto* screenRegistry = canvas->gameObject().AddComponent<UI_CityMap>();
    auto* views = canvas->gameObject().AddComponent<ChapterViews>();
    views->controller = controllerRef;
    engine::Ref<ChapterViews> viewsRef(views);

    engine::RectTransform* newspaper = Panel(canvas, "NewsPaper", &kPaper);
    engine::GameObject* toHeadquarter = PlainScreen::Button(
        newspaper, "Continue", texts.BaseText(LocalisationUI::Base::Continue), [viewsRef] {
            if (ChapterViews* v = viewsRef.Get()) v->ShowHeadquarter();
        });
    LanguageLabel::Attach(
        *toHeadquarter, [] { return Localisation::ui().BaseText(LocalisationUI::Base::Continue); });

    engine::RectTransform* mapInterface = Panel(canvas, "MapInterface", nullptr);
    engine::GameObject* back = PlainScreen::Button(
        mapInterface, "ToHeadquarter", texts.BaseText(LocalisationUI::Base::Back), [viewsRef] {
            if (ChapterViews* v = viewsRef.Get()) v->ShowHeadquarter();
        });
    LanguageLabel::Attach(*back,
                          [] { return Localisation::ui().BaseText(LocalisationUI::Base::Back); });
    Place(back, {0.02f, 0.9f}, {0.17f, 0.97f});
    // On screens narrower than 21:9 the button is narrower too; it grows downwards instead.
    auto* backGrows = back->AddComponent<ScreenSizeAdjuster>();
    backGrows->DeltaSize = kBackButtonGrowth;
    backGrows->ToMainpulate = {
        engine::Ref<engine::RectTransform>(back->GetComponent<engine::RectTransform>())};
    RunState* run = RunState::Current();
    MapPresentation::Build(*markers, *mapInterface, run ? run->MaxMember() : 0);
    mapInterface->gameObject().SetActive(false);
    HQ_SceneBuilder::AttachCityMap(mapInterface->gameObject());
    HQ_SceneBuilder::Views hqViews;
    hqViews.newspaper = &newspaper->gameObject();
    hqViews.mapInterface = &mapInterface->gameObject();
    hqViews.readNews = [viewsRef] {
        if (ChapterViews* v = viewsRef.Get()) v->ShowNewspaper();
    };
    hqViews.planMissions = [viewsRef] {
        if (ChapterViews* v = viewsRef.Get()) v->ShowCityMap();
    };
    engine::GameObject* headquarter = HQ_SceneBuilder::Build(*canvas, hqViews);
    ChapterAmbience::Attach(*headquarter, mapInterface->gameObject());
    NewspaperBuilder::Build(
        *newspaper, headquarter, toHeadquarter->GetComponentInChildren<engine::Text>(), controller,
        {static_cast<int>(tuning.maxHeadineLength), static_cast<int>(tuning.longestHeadlineWord)});
    ActionScreenBuilder::Build(*canvas, *screenRegistry);
    // The tester is there before the bar starts, which hands it the buttons.
    engine::GameObject::Create("AptitudeTester", scene)->AddComponent<AptitudeTester>();
    // Over the action screens, whose cards keep clear of it: members are dragged from it onto
    // the slots while a screen is open.
    MemberBarBuilder::Build(canvas->gameObject());
    LevelUpBuilder::Build(scene);

    MapCards::Build(canvas->gameObject());
    // The unlock card is modal: it lies over the bar and the map's cards, and its darkening
    // takes their presses while it is up.
    if (engine::Transform* unlock = canvas->transform().Find("UnlockActionScreen"))
        unlock->SetAsLastSibling();
    views->newspaper = engine::Ref<engine::GameObject>(&newspaper->gameObject());
    views->headquarter = engine::Ref<engine::GameObject>(headquarter);
    views->mapInterface = engine::Ref<engine::GameObject>(&mapInterface->gameObject());
    HelpFoldOutView::Ensure();
    ContactsPanelBuilder::Build(mapInterface->gameObject(), screenRegistry);
    InventoryPanelBuilder::Build(mapInterface->gameObject(), screenRegistry);
    StatusBarBuilder::Build(*mapInterface, *screenRegistry);
    EndTurnBuilder::Build(*canvas, *mapInterface, *screenRegistry);
    // Every view of the week, its cards and its help keep out of a phone's notch.
    ScreenAdaptation::KeepChildrenClearOfNotch(canvas->gameObject());
    for (const char* shared : {"HelpFoldOutCanvas", "IngameSettingsButtonCanvas"})
        ScreenAdaptation::KeepChildrenClearOfNotch(shared);
}

}  // namespace ChapterScene

void ChapterViews::Start() { ShowNewspaper(); }

void ChapterViews::ShowNewspaper() {
    CityMapController* cityMap = controller.Get();
    if (!cityMap) return;
    cityMap->newsPaperVisible = true;
    if (auto* o = cityMap->CityMap.Get()) o->SetActive(false);
    cityMap->SetCamera(CityMapController::CameraState::NewsPaper);
    if (auto* o = newspaper.Get()) o->SetActive(true);
    CM_MemberDisplayController::Show(false);
}

void ChapterViews::ShowHeadquarter() {
    CityMapController* cityMap = controller.Get();
    if (!cityMap) return;
    cityMap->newsPaperVisible = false;
    if (auto* o = newspaper.Get()) o->SetActive(false);
    if (auto* o = mapInterface.Get()) o->SetActive(false);
    if (auto* o = cityMap->CityMap.Get()) o->SetActive(false);
    if (auto* o = headquarter.Get()) o->SetActive(true);
}

void ChapterViews::ShowCityMap() {
    CityMapController* cityMap = controller.Get();
    if (!cityMap) return;
    if (auto* o = headquarter.Get()) o->SetActive(false);
    if (auto* o = cityMap->CityMap.Get()) o->SetActive(true);
    if (auto* o = mapInterface.Get()) o->SetActive(true);
}
