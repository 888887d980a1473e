#pragma once

#include <string>

#include "engine/ink/StoryContent.h"
#include "engine/ink/Value.h"

namespace engine::ink {

// Conversions shared by output, casts and operators. Invalid casts raise StoryError.
std::string ValueToString(const Value& value, const StoryContent& content);
bool IsTruthy(const Value& value, const StoryContent& content);
Value CastValue(const Value& value, ValueType to, const StoryContent& content);
const char* ValueTypeName(ValueType type);

// List helpers that need the definitions: the origins a list value belongs to, and the
// item with the largest / smallest value (-1 when empty).
std::vector<int32_t> ListOrigins(const InkList& list, const StoryContent& content);
int32_t ListMaxItem(const InkList& list, const StoryContent& content);
int32_t ListMinItem(const InkList& list);

}  // namespace engine::ink
