#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/ItemData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "ui/GameMessageLogShiftState.h"
#include "ui/LogMessage.h"
#include "ui/LogMessageType.h"

class MissionCard;
class PerkBonus;

// The strip of short notifications. Lines queue, enter one at a time into the top row, push
// the older ones down and leave after a few seconds of real time or when the log is full.
class GameMessageLog : public engine::Behaviour {
public:
    using ShiftState = GameMessageLogShiftState;
    static constexpr std::string_view kBuiltInTemplate = "GameLogMessage";

    static inline engine::Ref<GameMessageLog> instance;

    // The line template's name; the built-in one stands in when it is empty.
    std::string lineTemplate;
    engine::Ref<MissionCard> missionCard;
    engine::Ref<engine::GameObject> perkCard;
    // Raised with the log's perk card and a newly won contact, after the log's entry: the card's
    // own component fills itself and slides in.
    static inline engine::StaticEvent<engine::GameObject&, const std::shared_ptr<PerkBonus>&>
        PerkCardShown;
    std::vector<engine::Ref<LogMessage>> currentLog;
    std::deque<engine::Ref<LogMessage>> waitingLine;
    int logLength = 8;
    engine::Vector2 firstPosition;
    engine::Vector2 lastPosition;
    engine::Vector2 inPosition;
    engine::Vector2 outPosition;
    float horizontalTime = 0.5f;
    float verticalTime = 0.5f;
    ShiftState state = ShiftState::none;
    bool Visible = true;
    float maxTimeShown = 5;
    float minTimeBetweenSounds = 2.8f;
    // Far enough back that the very first line is heard.
    float lastMessageSound = -1e9f;
    bool showItemChanges = true;
    float messageSizeX = 0;
    float messageSizeY = 0;
    engine::Ref<engine::GameObject> myCanvas;

    static void NewLogEntry(const std::string& message, float value, LogMessageType type);
    static void NewLogEntryValueChange(const std::string& message, float value);
    static void LogEntryMoralChange(int amount);
    static void LogEntryItemChange(ItemData::ItemKey item, int amount);
    static void Show(bool isVisible);

    void ClearAllLines();
    void MessageReachedPosition(LogMessage& message);
    void Enter();

    const engine::MethodTable* GetMethods() const override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void AddEntry(const std::string& message, float value, LogMessageType type,
                  engine::PicturePtr icon);
    void SpaceCheck();
    void OldestLeaves();
    void ShiftDown();
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    static void ShowLine(LogMessage& line, bool visible);
    engine::SubscriptionId sceneLoadedSubscription_ = 0;
};
