/*
 * Builds YAML text by feeding libyaml one event per call. The constructor opens the stream and the
 * document, the caller then emits nodes with every Begin matched by its End, and Finish closes
 * both and hands the text over. All calls go through State::Emit, which holds the sticky failure,
 * so callers need not check anything before Finish.
 */
#include "engine/io/YamlEmitter.h"

#include <yaml.h>

#include "engine/io/YamlScalar.h"

namespace engine {
namespace {
// The cast drops const only to fit libyaml's signatures; its event initialisers copy the text.
yaml_char_t* Chars(std::string_view text) {
    // libyaml refuses a null pointer even for an empty text.
    const char* data = text.empty() ? "" : text.data();
    return reinterpret_cast<yaml_char_t*>(const_cast<char*>(data));
}
}  // namespace

// Kept on the heap behind state_, since the emitter stores a pointer to out and that address must
// not change.
struct YamlEmitter::State {
    yaml_emitter_t emitter;
    std::string out;
    std::string error;
    bool failed = false;

    ~State() { yaml_emitter_delete(&emitter); }

    // The flag tells whether libyaml managed to fill the event. After a failure later events are
    // only freed, so the first error is the one reported.
    void Emit(yaml_event_t& event, bool initialised) {
        if (failed) {
            if (initialised) yaml_event_delete(&event);
            return;
        }
        if (!initialised) {
            failed = true;
            error = "out of memory";
            return;
        }
        // The emitter takes the event over, also when it fails.
        if (!yaml_emitter_emit(&emitter, &event)) {
            failed = true;
            error = emitter.problem ? emitter.problem : "emitter error";
        }
    }
};

namespace {
// Returning 1 tells libyaml that the write succeeded.
int WriteToString(void* data, unsigned char* buffer, size_t size) {
    static_cast<std::string*>(data)->append(reinterpret_cast<const char*>(buffer), size);
    return 1;
}
}  // namespace

YamlEmitter::YamlEmitter() : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.out.reserve(1 << 16);
    yaml_emitter_initialize(&s.emitter);
    yaml_emitter_set_output(&s.emitter, &WriteToString, &s.out);
    yaml_emitter_set_encoding(&s.emitter, YAML_UTF8_ENCODING);
    yaml_emitter_set_unicode(&s.emitter, 1);
    // A negative width means no limit, so long texts are not broken over lines.
    yaml_emitter_set_width(&s.emitter, -1);
    yaml_emitter_set_indent(&s.emitter, 2);
    yaml_emitter_set_break(&s.emitter, YAML_LN_BREAK);
    yaml_event_t event;
    // The initialiser runs as an argument, so the event is already filled when Emit uses it
    // through the reference.
    s.Emit(event, yaml_stream_start_event_initialize(&event, YAML_UTF8_ENCODING));
    s.Emit(event, yaml_document_start_event_initialize(&event, nullptr, nullptr, nullptr, 1));
}

YamlEmitter::~YamlEmitter() = default;

void YamlEmitter::BeginMapping(std::string_view anchor) {
    // Copied because libyaml expects a null-terminated anchor, which a string_view need not be.
    std::string name(anchor);
    yaml_event_t event;
    state_->Emit(event,
                 yaml_mapping_start_event_initialize(&event, name.empty() ? nullptr : Chars(name),
                                                     nullptr, 1, YAML_BLOCK_MAPPING_STYLE));
}

void YamlEmitter::EndMapping() {
    yaml_event_t event;
    state_->Emit(event, yaml_mapping_end_event_initialize(&event));
}

void YamlEmitter::BeginSequence() {
    yaml_event_t event;
    state_->Emit(event, yaml_sequence_start_event_initialize(&event, nullptr, nullptr, 1,
                                                             YAML_BLOCK_SEQUENCE_STYLE));
}

void YamlEmitter::EndSequence() {
    yaml_event_t event;
    state_->Emit(event, yaml_sequence_end_event_initialize(&event));
}

void YamlEmitter::Scalar(std::string_view text, Style style) {
    yaml_event_t event;
    auto yamlStyle =
        style == Style::Plain ? YAML_PLAIN_SCALAR_STYLE : YAML_DOUBLE_QUOTED_SCALAR_STYLE;
    // The two ones mark the tag as implicit for plain and for quoted style, so no tag is written
    // in either case.
    state_->Emit(event,
                 yaml_scalar_event_initialize(&event, nullptr, nullptr, Chars(text),
                                              static_cast<int>(text.size()), 1, 1, yamlStyle));
}

void YamlEmitter::String(std::string_view text) {
    Scalar(text, YamlScalar::NeedsQuotes(text) ? Style::DoubleQuoted : Style::Plain);
}

void YamlEmitter::Null() { Scalar({}, Style::Plain); }

void YamlEmitter::Alias(std::string_view anchor) {
    std::string name(anchor);
    yaml_event_t event;
    state_->Emit(event, yaml_alias_event_initialize(&event, Chars(name)));
}

bool YamlEmitter::Finish(std::string& out, std::string& error) {
    State& s = *state_;
    yaml_event_t event;
    s.Emit(event, yaml_document_end_event_initialize(&event, 1));
    s.Emit(event, yaml_stream_end_event_initialize(&event));
    // libyaml collects output in a buffer of its own, so the tail must be flushed before out is
    // taken.
    if (!s.failed && !yaml_emitter_flush(&s.emitter)) {
        s.failed = true;
        s.error = "cannot flush";
    }
    if (s.failed) {
        error = s.error;
        return false;
    }
    // Moving the text away makes the emitter good for one Finish. On failure the caller's out is
    // left untouched.
    out = std::move(s.out);
    return true;
}

}  // namespace engine
