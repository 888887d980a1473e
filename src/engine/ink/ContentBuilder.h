#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/ink/InstructionFactory.h"
#include "engine/ink/JsonScalar.h"
#include "engine/ink/StoryContent.h"

namespace engine::ink {

// Builds a StoryContent straight from the parser's events, without a JSON document in
// between: that keeps loading a large story to one pass and few allocations.
class ContentBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit ContentBuilder(StoryContent& content) : c_(content), factory_(content) {}

    bool null() override;
    bool boolean(bool value) override;
    bool number_integer(number_integer_t value) override;
    bool number_unsigned(number_unsigned_t value) override;
    bool number_float(number_float_t value, const string_t& text) override;
    bool string(string_t& value) override;
    bool binary(binary_t& value) override;
    bool start_object(std::size_t size) override;
    bool key(string_t& value) override;
    bool end_object() override;
    bool start_array(std::size_t size) override;
    bool end_array() override;
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& ex) override;

    // Resolves paths and list literals once everything is read; empty when all went well.
    std::string Finish();
    const std::string& Error() const { return error_; }

private:
    enum class Kind : uint8_t {
        Top,
        Container,
        Object,
        ListDefs,
        ListOrigin,
        ListItems,
        Origins,
        Skip
    };
    struct Frame {
        Kind kind = Kind::Skip;
        int32_t container = -1;
        bool lastAppended = false;
        bool closed = false;
        bool terminator = false;
        bool hasList = false;
        uint8_t flags = 0;
        int skipDepth = 0;
        std::string key;
        std::string ownName;
        std::vector<ObjRef> content;
        std::vector<std::pair<std::string, int32_t>> named;
        JsonFields fields;
        std::vector<std::string> origins;
        std::vector<std::string> listItems;
        std::vector<std::pair<std::string, int32_t>> items;
    };

    bool Fail(std::string message);
    Frame& PushFrame(Kind kind);
    Frame& Top() { return frames_[depth_ - 1]; }
    bool OnScalar(JsonScalar value);
    bool AddElement(Frame& container, ObjRef ref);
    bool AddFromString(Frame& container, std::string& s);
    bool FinishObject(Frame& object);
    int32_t NewContainer(int32_t parent, int32_t indexInParent, std::string name);
    bool FinishContainer(Frame& frame);

    StoryContent& c_;
    // Frames are reused as the parser goes up and down, so their buffers are allocated once.
    std::vector<Frame> frames_;
    size_t depth_ = 0;
    InstructionFactory factory_;
    std::string error_;
    SharedString newline_;
    bool sawVersion_ = false;
    bool sawLists_ = false;
};

}  // namespace engine::ink
