#pragma once

#include "engine/core/Enum.h"

// clang-format off
#define LOG_MESSAGE_TYPE_VALUES(X) \
    X(Default, 0) X(ValueChange, 1) X(PureText, 2) X(Item, 3) X(Moral, 4)
// clang-format on

// The kind of a message log line: whether it shows a number and which icon.
ENGINE_ENUM(LogMessageType, int, LOG_MESSAGE_TYPE_VALUES)
