#pragma once

#include <span>

#include "engine/ink/Opcodes.h"
#include "engine/ink/StoryContent.h"
#include "engine/ink/Value.h"

namespace engine::ink {

// The compiled format's operators and built-in functions. Operands of mixed types are coerced
// to the widest of them first (bool < int < float < list < string), as ink does.
class NativeFunctions {
public:
    static int Arity(NativeOp op);
    static const char* Name(NativeOp op);
    static Value Call(NativeOp op, std::span<const Value> args, const StoryContent& content);
};

}  // namespace engine::ink
