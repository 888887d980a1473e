/*
 * Carries one read forward and words its errors. A non-empty error_ is the failure flag: Next then
 * refuses to move, and the failing helpers keep the first message and return false, so a reader
 * can return their result directly. BeginDocument must come first and leaves the current event on
 * the root node; EndDocument expects the reader to have stepped just past that node.
 */
#include "engine/io/YamlReadContext.h"

#include "engine/io/YamlScalar.h"

namespace engine {

bool YamlReadContext::Next() {
    if (!error_.empty()) return false;
    if (!parser_.Next()) {
        error_ = parser_.Error();
        return false;
    }
    return true;
}

bool YamlReadContext::BeginDocument() {
    if (!Next()) return false;
    // An empty text goes from stream start straight to stream end, which the next check turns into
    // an error.
    if (Event().type == YamlEvent::Type::StreamStart && !Next()) return false;
    if (Event().type != YamlEvent::Type::DocumentStart)
        return Fail("the text holds no YAML document");
    return Next();
}

bool YamlReadContext::EndDocument() {
    if (Event().type != YamlEvent::Type::DocumentEnd) return Fail("the document does not end here");
    if (!Next()) return false;
    if (Event().type != YamlEvent::Type::StreamEnd)
        return Fail("a second YAML document follows the first");
    return true;
}

bool YamlReadContext::IsNull() const {
    const YamlEvent& e = Event();
    if (e.type != YamlEvent::Type::Scalar) return false;
    // An explicit null tag counts even on a quoted scalar. Without a tag only a plain null word
    // does, so "null" in quotes stays text.
    if (e.tag == "tag:yaml.org,2002:null") return true;
    return e.plain && e.tag.empty() && YamlScalar::IsNullWord(e.value);
}

std::string YamlReadContext::KeyPath() const {
    std::string path;
    // Keys window and size give window.size.
    for (auto key : keys) {
        if (!path.empty()) path += '.';
        path += key;
    }
    return path;
}

bool YamlReadContext::Fail(std::string_view what) {
    if (!error_.empty()) return false;
    error_ = "line " + std::to_string(Event().line);
    if (!keys.empty()) error_ += ", key '" + KeyPath() + "'";
    error_ += ": ";
    error_ += what;
    return false;
}

bool YamlReadContext::WrongType(std::string_view expected) {
    const YamlEvent& e = Event();
    std::string found;
    switch (e.type) {
        case YamlEvent::Type::Scalar:
            // Cut to 40 bytes to keep the message short when the value is a long text.
            found = "\"" + std::string(e.value.substr(0, 40)) + "\"";
            break;
        case YamlEvent::Type::SequenceStart:
            found = "a sequence";
            break;
        case YamlEvent::Type::MappingStart:
            found = "a mapping";
            break;
        case YamlEvent::Type::Alias:
            found = "an alias";
            break;
        default:
            found = "the end of a block";
            break;
    }
    return Fail("wrong type, expected " + std::string(expected) + " but found " + found);
}

bool YamlReadContext::UnknownKey(std::string_view key) {
    // Pushed only to build the path. The key may be a view into the current event, so it must not
    // stay in keys after that event is gone.
    keys.push_back(key);
    const std::string path = KeyPath();
    keys.pop_back();
    if (!error_.empty()) return false;
    error_ = "line " + std::to_string(Event().line) + ": unknown key '" + path + "'";
    return false;
}

bool YamlReadContext::SkipNode() {
    using Type = YamlEvent::Type;
    // For [1, 2] the depth goes to 1 at the start, stays there for both items and drops to 0 at
    // the end. A scalar or alias never raises it, so the loop runs once. Either way the current
    // event ends up just past the node.
    int depth = 0;
    do {
        const Type type = Event().type;
        if (type == Type::MappingStart || type == Type::SequenceStart) ++depth;
        if (type == Type::MappingEnd || type == Type::SequenceEnd) --depth;
        if (type == Type::StreamEnd || type == Type::None)
            return Fail("the file ends inside a value");
        if (!Next()) return false;
    } while (depth > 0);
    return true;
}

}  // namespace engine
