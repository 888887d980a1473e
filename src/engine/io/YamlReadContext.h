#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/io/YamlParser.h"

namespace engine {

// The state of one read: the parser, the key path for messages, the field slots of the records
// being filled and the anchored records. The first failure ends the read.
class YamlReadContext {
public:
    struct Slot {
        std::string_view name;
        void* field;
        bool (*read)(YamlReadContext&, void*);
    };
    struct Anchored {
        std::shared_ptr<void> object;
        std::type_index type;
    };

    explicit YamlReadContext(std::string_view text) : parser_(text) {}

    const YamlEvent& Event() const { return parser_.Current(); }
    bool Next();
    // Past the stream and document start; false for an empty text.
    bool BeginDocument();
    // Past the document's end; false when another document follows.
    bool EndDocument();
    bool IsNull() const;

    bool Fail(std::string_view what);
    bool WrongType(std::string_view expected);
    bool UnknownKey(std::string_view key);
    // Steps over the node that starts at the current event, nested ones included.
    bool SkipNode();
    const std::string& Error() const { return error_; }

    std::vector<std::string_view> keys;
    std::vector<Slot> slots;
    std::unordered_map<std::string, Anchored> anchors;
    // Files written by other tools carry keys no field stands for; those reads skip them.
    bool ignoreUnknownKeys = false;

private:
    std::string KeyPath() const;

    YamlParser parser_;
    std::string error_;
};

}  // namespace engine
