#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// libyaml's event emitter writing into a string: block style, no line folding, UTF-8 without
// a byte-order mark, implicit document markers. The first failure sticks and is reported by
// Finish().
class YamlEmitter {
public:
    enum class Style { Plain, DoubleQuoted };

    YamlEmitter();
    ~YamlEmitter();
    YamlEmitter(const YamlEmitter&) = delete;
    YamlEmitter& operator=(const YamlEmitter&) = delete;

    void BeginMapping(std::string_view anchor = {});
    void EndMapping();
    void BeginSequence();
    void EndSequence();
    void Scalar(std::string_view text, Style style);
    // A string value: plain when that reads back as the same string, double-quoted otherwise.
    void String(std::string_view text);
    // An empty plain scalar, which reads as null.
    void Null();
    void Alias(std::string_view anchor);

    // Closes the document; false with the reason when anything failed on the way.
    bool Finish(std::string& out, std::string& error);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
