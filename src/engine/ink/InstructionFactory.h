#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ink/JsonScalar.h"
#include "engine/ink/Path.h"
#include "engine/ink/StoryContent.h"

namespace engine::ink {

// Turns one content object of the compiled format ({"->": ...}, {"VAR?": ...}, ...) into an
// instruction. Paths are resolved later, once the whole tree exists; they are queued here.
class InstructionFactory {
public:
    struct PendingList {
        int32_t constant;
        std::vector<std::string> items;
        std::vector<std::string> origins;
    };

    explicit InstructionFactory(StoryContent& content) : c_(content) {}

    ObjRef AddInstruction(Instruction in, int32_t parent);
    ObjRef AddConstant(Value v, int32_t parent);
    // Returns kNoObject and sets error when the object is not one the format knows.
    ObjRef FromObject(JsonFields& fields, bool hasList, std::vector<std::string> listItems,
                      std::vector<std::string> listOrigins, int32_t parent, std::string& error);

    std::vector<std::pair<ObjRef, Path>> pendingPaths;
    std::vector<PendingList> pendingLists;

private:
    StoryContent& c_;
};

}  // namespace engine::ink
