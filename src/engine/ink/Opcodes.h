#pragma once

#include <cstdint>

namespace engine::ink {

enum class Op : uint8_t {
    PushValue,
    Command,
    Native,
    Divert,
    ChoicePoint,
    VariableReference,
    ReadCount,
    Assign,
    Glue,
    LegacyTag,
};

enum class Command : uint8_t {
    EvalStart,
    EvalOutput,
    EvalEnd,
    Duplicate,
    PopEvaluatedValue,
    PopFunction,
    PopTunnel,
    BeginString,
    EndString,
    NoOp,
    ChoiceCount,
    Turns,
    TurnsSince,
    ReadCount,
    Random,
    SeedRandom,
    VisitIndex,
    SequenceShuffleIndex,
    StartThread,
    Done,
    End,
    ListFromInt,
    ListRange,
    ListRandom,
    BeginTag,
    EndTag,
};

enum class NativeOp : uint8_t {
    Add,
    Subtract,
    Divide,
    Multiply,
    Mod,
    Negate,
    Equal,
    Greater,
    Less,
    GreaterOrEqual,
    LessOrEqual,
    NotEqual,
    Not,
    And,
    Or,
    Min,
    Max,
    Pow,
    Floor,
    Ceiling,
    Int,
    Float,
    Has,
    Hasnt,
    Intersect,
    ListMin,
    ListMax,
    All,
    Count,
    ValueOfList,
    Invert,
};

enum class DivertKind : uint8_t { Goto, Function, Tunnel, External };

inline constexpr uint8_t kDivertConditional = 1;
inline constexpr uint8_t kDivertVariableTarget = 2;
inline constexpr uint8_t kAssignGlobal = 1;
inline constexpr uint8_t kAssignReassign = 2;

inline constexpr uint8_t kChoiceHasCondition = 0x1;
inline constexpr uint8_t kChoiceHasStartContent = 0x2;
inline constexpr uint8_t kChoiceHasChoiceOnlyContent = 0x4;
inline constexpr uint8_t kChoiceInvisibleDefault = 0x8;
inline constexpr uint8_t kChoiceOnceOnly = 0x10;

inline constexpr uint8_t kCountVisits = 0x1;
inline constexpr uint8_t kCountTurns = 0x2;
inline constexpr uint8_t kCountStartOnly = 0x4;

}  // namespace engine::ink
