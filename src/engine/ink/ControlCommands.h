#pragma once

#include "engine/ink/Opcodes.h"

namespace engine::ink {

class StoryRunner;

// The compiled format's control commands: evaluation mode, string building, returns,
// counts, randomness, threads, ends and list construction.
class ControlCommands {
public:
    static void Execute(StoryRunner& runner, Command command);

private:
    static void PopFrame(StoryRunner& runner, Command command);
    static void CountLookup(StoryRunner& runner, Command command);
    static void Random(StoryRunner& runner);
    static void ListFromInt(StoryRunner& runner);
    static void ListRange(StoryRunner& runner);
    static void ListRandom(StoryRunner& runner);
    static int32_t NextSequenceShuffleIndex(StoryRunner& runner);
};

}  // namespace engine::ink
