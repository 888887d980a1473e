#include "ui/GameMessageLog.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "base/MemberData.h"
#include "base/VOVER_Const.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "interface/IconManager.h"
#include "interface/Tooltip.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "localisation/VexaLocalisation.h"
#include "members/ProgressTracker.h"
#include "narrative/InkController.h"
#include "save/SaveGameSerialiser.h"
#include "ui/GameLogMessageTemplate.h"

const engine::MethodTable* GameMessageLog::GetMethods() const {
    static const engine::MethodTable table{engine::Method("Enter", &GameMessageLog::Enter)};
    return &table;
}

void GameMessageLog::Awake() {
    if (GameMessageLog* other = instance.Get(); other && other != this) {
        engine::Destroy(this);
        return;
    }
    instance = engine::Ref<GameMessageLog>(this);
    SaveGameSerialiser::Resuming.Subscribe(this, [] { Show(true); });
    SaveGameSerialiser::Saved.Subscribe(this, [] {
        NewLogEntry(Localisation::ui().LogText(LocalisationUI::Log::GameSaved), 0,
                    LogMessageType::Default);
    });
    SaveGameSerialiser::SaveFailed.Subscribe(this, [] {
        NewLogEntry(VexaLocalisation::TextOf(LocalisationVexa::SAVEGAME_NOT_SAVED), 0,
                    LogMessageType::Default);
    });
    SaveGameSerialiser::Refused.Subscribe(this, [](std::string_view) {
        NewLogEntry(VexaLocalisation::TextOf(LocalisationVexa::SAVEGAME_UNUSABLE), 0,
                    LogMessageType::Default);
    });
    ProgressTracker::ContactFound.Subscribe(this, [this](const std::string& contact,
                                                         const std::shared_ptr<PerkBonus>& bonus) {
        NewLogEntry(Tooltip::Title("Unsorted_Contacts", MemberData::Gender::none) + ": " + contact,
                    0, LogMessageType::Default);
        if (engine::GameObject* card = perkCard.Get()) PerkCardShown.Raise(*card, bonus);
    });
    // A narrative scene hides the log while its story runs.
    InkController::MessageLogVisibility.Subscribe(this, [](bool visible) { Show(visible); });
    engine::GameObject* keep = &gameObject();
    while (keep->Parent()) keep = keep->Parent();
    engine::DontDestroyOnLoad(keep);
    if (messageSizeX <= 0 || messageSizeY <= 0) {
        messageSizeX = GameLogMessageTemplate::kSize.x;
        messageSizeY = GameLogMessageTemplate::kSize.y;
    }
}

void GameMessageLog::Start() {
    if (instance.Get() != this) return;
    if (perkCard) perkCard->SetActive(false);
    currentLog.clear();
    // Sample lines placed in the scene only show the layout; the rows come from the line size.
    std::vector<engine::GameObject*> samples;
    for (const auto& child : gameObject().Children())
        if (child->GetComponent<LogMessage>()) samples.push_back(child.get());
    if (samples.empty()) return;
    for (engine::GameObject* sample : samples) engine::DestroyImmediate(sample);
    const float lastRow = -messageSizeY * static_cast<float>(logLength - 1);
    firstPosition = {0, 0};
    lastPosition = {0, lastRow};
    inPosition = {-(messageSizeX + 100), 0};
    outPosition = {-(messageSizeX + 100), lastRow};
}

void GameMessageLog::OnEnable() {
    // The oldest lines beyond the limit go, objects and all, not only from the list.
    if (static_cast<int>(currentLog.size()) > logLength) {
        const auto cut = currentLog.end() - logLength;
        for (auto it = currentLog.begin(); it != cut; ++it)
            if (LogMessage* line = it->Get()) engine::Destroy(&line->gameObject());
        currentLog.erase(currentLog.begin(), cut);
    }
    sceneLoadedSubscription_ = engine::SceneManager::sceneLoaded.Subscribe(
        this,
        [this](engine::Scene scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void GameMessageLog::OnDisable() {
    engine::SceneManager::sceneLoaded.Unsubscribe(sceneLoadedSubscription_);
    sceneLoadedSubscription_ = 0;
}

void GameMessageLog::OnSceneLoaded(engine::Scene, engine::LoadSceneMode) {
    auto* canvas = GetComponentInParent<engine::Canvas>(true);
    if (!canvas) return;
    canvas->SetWorldCamera(engine::Camera::Main());
    canvas->SetSortingLayerName(std::string(VOVER_Const::UILAYER_Foreground));
}

void GameMessageLog::Update() {
    if (currentLog.empty()) return;
    LogMessage* oldest = currentLog.front().Get();
    if (oldest && engine::Time::realtimeSinceStartup() - oldest->shownAt > maxTimeShown)
        OldestLeaves();
}

void GameMessageLog::NewLogEntry(const std::string& message, float value, LogMessageType type) {
    if (type == LogMessageType::ValueChange) {
        NewLogEntryValueChange(message, value);
        return;
    }
    if (GameMessageLog* log = instance.Get()) log->AddEntry(message, value, type, nullptr);
}

void GameMessageLog::NewLogEntryValueChange(const std::string& message, float value) {
    GameMessageLog* log = instance.Get();
    if (log && value != 0) log->AddEntry(message, value, LogMessageType::ValueChange, nullptr);
}

void GameMessageLog::LogEntryMoralChange(int amount) {
    GameMessageLog* log = instance.Get();
    if (!log || amount == 0) return;
    log->AddEntry(
        Localisation::ui().ActionText(LocalisationUI::Action::Morale), static_cast<float>(amount),
        LogMessageType::Moral,
        engine::Picture::Of(IconManager::UngroupedSVG(std::string(VOVER_Const::PIC_MoralIcon))));
}

void GameMessageLog::LogEntryItemChange(ItemData::ItemKey item, int amount) {
    GameMessageLog* log = instance.Get();
    if (!log || amount == 0 || !log->showItemChanges) return;
    log->AddEntry(Localisation::vars().Item(item), static_cast<float>(amount), LogMessageType::Item,
                  engine::Picture::Of(IconManager::GetSVG(item)));
}

void GameMessageLog::ShowLine(LogMessage& line, bool visible) {
    for (const auto& child : line.gameObject().Children()) child->SetActive(visible);
}

void GameMessageLog::Show(bool isVisible) {
    GameMessageLog* log = instance.Get();
    if (!log) return;
    // A line's seconds count from when the player can see it: one that waited hidden behind a
    // screen gets its whole time once the screen is gone.
    const bool appears = isVisible && !log->Visible;
    for (LogMessage* line : log->gameObject().GetComponentsInChildren<LogMessage>(true)) {
        ShowLine(*line, isVisible);
        if (appears) line->shownAt = engine::Time::realtimeSinceStartup();
    }
    log->Visible = isVisible;
}

void GameMessageLog::AddEntry(const std::string& message, float value, LogMessageType type,
                              engine::PicturePtr icon) {
    if (lineTemplate.empty()) lineTemplate = kBuiltInTemplate;
    if (lineTemplate == kBuiltInTemplate) GameLogMessageTemplate::Register();
    engine::GameObject* object = engine::Instantiate(lineTemplate, &gameObject());
    if (!object) return;
    auto* line = object->GetComponent<LogMessage>();
    auto* rect = dynamic_cast<engine::RectTransform*>(&object->transform());
    if (!line || !rect) {
        engine::Log::Error("GameMessageLog: the line template " + lineTemplate +
                           " has no LogMessage on a rect");
        engine::DestroyImmediate(object);
        return;
    }
    rect->SetAnchoredPosition(inPosition);
    line->log = engine::Ref<GameMessageLog>(this);
    line->Initialise(message, value, type, std::move(icon));
    waitingLine.emplace_back(line);
    SpaceCheck();
}

void GameMessageLog::SpaceCheck() {
    if (waitingLine.empty()) return;
    if (static_cast<int>(currentLog.size()) >= logLength) {
        OldestLeaves();
        return;
    }
    if (state != ShiftState::entering) ShiftDown();
}

void GameMessageLog::OldestLeaves() {
    if (currentLog.empty()) return;
    LogMessage* oldest = currentLog.front().Get();
    if (!oldest || oldest->state == ShiftState::removing) return;
    oldest->state = ShiftState::removing;
    oldest->MoveX({outPosition.x, oldest->Position().y}, horizontalTime);
}

void GameMessageLog::ShiftDown() {
    if (waitingLine.empty()) return;
    if (logLength > 1) {
        const engine::Vector2 step =
            (lastPosition - firstPosition) * (1.f / static_cast<float>(logLength - 1));
        for (const auto& entry : currentLog) {
            LogMessage* line = entry.Get();
            if (!line || line->state == ShiftState::shiftDown) continue;
            line->state = ShiftState::shiftDown;
            line->MoveBy(step, verticalTime);
        }
    }
    Invoke("Enter", verticalTime);
}

void GameMessageLog::Enter() {
    if (waitingLine.empty() || state == ShiftState::entering) return;
    LogMessage* line = nullptr;
    while (!line && !waitingLine.empty()) {
        line = waitingLine.front().Get();
        waitingLine.pop_front();
    }
    if (!line) return;
    state = ShiftState::entering;
    line->state = ShiftState::entering;
    ShowLine(*line, Visible);
    if (Visible && engine::Time::time() - lastMessageSound >= minTimeBetweenSounds) {
        SoundManager::Play(SoundManager::UI::Notification_In);
        lastMessageSound = engine::Time::time();
    }
    line->shownAt = engine::Time::realtimeSinceStartup();
    line->MoveX(firstPosition, horizontalTime);
}

void GameMessageLog::MessageReachedPosition(LogMessage& message) {
    switch (message.state) {
        case ShiftState::entering:
            currentLog.emplace_back(&message);
            message.state = ShiftState::none;
            state = ShiftState::none;
            if (!waitingLine.empty()) SpaceCheck();
            break;
        case ShiftState::shiftDown:
            message.state = ShiftState::none;
            break;
        case ShiftState::removing:
            std::erase_if(currentLog,
                          [&](const auto& entry) { return entry.Get() == &message || !entry; });
            engine::Destroy(&message.gameObject());
            ShiftDown();
            break;
        case ShiftState::none:
            break;
    }
}

void GameMessageLog::ClearAllLines() {
    for (const auto& waiting : waitingLine)
        if (LogMessage* line = waiting.Get()) engine::Destroy(&line->gameObject());
    waitingLine.clear();
    for (auto it = currentLog.rbegin(); it != currentLog.rend(); ++it)
        if (LogMessage* line = it->Get()) engine::Destroy(&line->gameObject());
    currentLog.clear();
}
