#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/io/YamlEvent.h"

namespace engine {

// libyaml's event parser over a text held by the caller.
class YamlParser {
public:
    explicit YamlParser(std::string_view text);
    ~YamlParser();
    YamlParser(const YamlParser&) = delete;
    YamlParser& operator=(const YamlParser&) = delete;

    // Steps to the next event; false (with Error()) when the text is not valid YAML.
    bool Next();
    const YamlEvent& Current() const { return current_; }
    const std::string& Error() const { return error_; }

private:
    struct State;
    std::unique_ptr<State> state_;
    YamlEvent current_;
    std::string error_;
};

}  // namespace engine
