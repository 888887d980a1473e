/*
 * Turns libyaml's pull parser into a stream of YamlEvent values. Each Next frees the previous
 * libyaml event, parses one more and describes it in current_, whose views point into the libyaml
 * event held by State. Anything taken from Current() must therefore be copied before the next
 * call. A parse error sets failed for good and leaves its message in error_.
 */
#include "engine/io/YamlParser.h"

#include <yaml.h>

namespace engine {

struct YamlParser::State {
    yaml_parser_t parser;
    yaml_event_t event;
    // True while event owns memory from libyaml; it guards against freeing it twice or freeing one
    // that was never filled.
    bool hasEvent = false;
    bool failed = false;

    ~State() {
        if (hasEvent) yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }
};

YamlParser::YamlParser(std::string_view text) : state_(std::make_unique<State>()) {
    yaml_parser_initialize(&state_->parser);
    // libyaml keeps the pointer and does not copy the input, so the text must outlive the parser.
    yaml_parser_set_input_string(&state_->parser,
                                 reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

YamlParser::~YamlParser() = default;

bool YamlParser::Next() {
    State& s = *state_;
    // A failed parser is not asked again, which keeps the first message.
    if (s.failed) return false;
    if (s.hasEvent) {
        yaml_event_delete(&s.event);
        s.hasEvent = false;
    }
    if (!yaml_parser_parse(&s.parser, &s.event)) {
        s.failed = true;
        const auto& mark = s.parser.problem_mark;
        error_ = "invalid YAML at line " + std::to_string(mark.line + 1) + ": " +
                 (s.parser.problem ? s.parser.problem : "unreadable");
        if (s.parser.context) error_ += std::string(" ") + s.parser.context;
        current_ = {};
        return false;
    }
    s.hasEvent = true;
    const yaml_event_t& e = s.event;
    // Anchors and tags are null-terminated, and null when the node has none; that becomes an empty
    // view.
    auto text = [](const yaml_char_t* chars) {
        return chars ? std::string_view(reinterpret_cast<const char*>(chars)) : std::string_view();
    };
    // Cleared first, so an anchor or tag of the last event cannot show up on one that has none.
    current_ = {};
    current_.line = e.start_mark.line + 1;
    switch (e.type) {
        case YAML_STREAM_START_EVENT:
            current_.type = YamlEvent::Type::StreamStart;
            break;
        case YAML_STREAM_END_EVENT:
            current_.type = YamlEvent::Type::StreamEnd;
            break;
        case YAML_DOCUMENT_START_EVENT:
            current_.type = YamlEvent::Type::DocumentStart;
            break;
        case YAML_DOCUMENT_END_EVENT:
            current_.type = YamlEvent::Type::DocumentEnd;
            break;
        case YAML_ALIAS_EVENT:
            current_.type = YamlEvent::Type::Alias;
            current_.anchor = text(e.data.alias.anchor);
            break;
        case YAML_SCALAR_EVENT:
            current_.type = YamlEvent::Type::Scalar;
            // Uses the stored length, as a scalar may contain a zero byte from an escape.
            current_.value = std::string_view(reinterpret_cast<const char*>(e.data.scalar.value),
                                              e.data.scalar.length);
            current_.anchor = text(e.data.scalar.anchor);
            current_.tag = text(e.data.scalar.tag);
            // Lets the reader tell 12 from "12", which have the same value text.
            current_.plain = e.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
            break;
        case YAML_SEQUENCE_START_EVENT:
            current_.type = YamlEvent::Type::SequenceStart;
            current_.anchor = text(e.data.sequence_start.anchor);
            current_.tag = text(e.data.sequence_start.tag);
            break;
        case YAML_SEQUENCE_END_EVENT:
            current_.type = YamlEvent::Type::SequenceEnd;
            break;
        case YAML_MAPPING_START_EVENT:
            current_.type = YamlEvent::Type::MappingStart;
            current_.anchor = text(e.data.mapping_start.anchor);
            current_.tag = text(e.data.mapping_start.tag);
            break;
        case YAML_MAPPING_END_EVENT:
            current_.type = YamlEvent::Type::MappingEnd;
            break;
        default:
            // libyaml yields an empty event when asked for more after the stream end; it arrives
            // here as None.
            current_.type = YamlEvent::Type::None;
            break;
    }
    return true;
}

}  // namespace engine
