#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Picture.h"
#include "ui/GameMessageLogShiftState.h"
#include "ui/LogMessageType.h"

class GameMessageLog;

// One line of the message log. Its object holds a text field and an icon among its children;
// the line slides itself and reports each finished slide to the log.
class LogMessage : public engine::Behaviour {
public:
    std::string message;
    LogMessageType type = LogMessageType::Default;
    float value = 0;
    float shownAt = 0;
    GameMessageLogShiftState state = GameMessageLogShiftState::none;
    engine::PicturePtr image;
    engine::Ref<GameMessageLog> log;

    void Initialise(std::string newMessage, float newValue, LogMessageType newType,
                    engine::PicturePtr icon);
    void MoveX(engine::Vector2 position, float time);
    void MoveBy(engine::Vector2 shift, float time);
    engine::Vector2 Position() const;

    static constexpr std::string_view kIconName = "Icon";

    // The message with its value, each word's first letter upper-cased and followed by one
    // space, as the line shows it.
    static std::string LineText(std::string_view message, float value, LogMessageType type);

private:
    engine::Routine Move(engine::Vector2 target, float time);
};
