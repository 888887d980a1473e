#pragma once

#include <string>
#include <string_view>

#include "engine/io/IoResult.h"
#include "engine/io/YamlReader.h"
#include "engine/io/YamlWriter.h"

namespace engine {

// The one YAML layer of the game: records listed by their Fields() member (see YamlTraits.h)
// written and read back exactly. Failures come back as results, already worded with key and
// line; nothing is logged here, the caller knows what the file was.
class Yaml {
public:
    template <class T>
    static IoResult Write(const T& value, std::string& out) {
        return YamlWriter::Write(value, out);
    }
    // The text, or an empty one when the record holds text that is not UTF-8.
    template <class T>
    static std::string ToText(const T& value) {
        std::string out;
        YamlWriter::Write(value, out);
        return out;
    }
    template <class T>
    static IoResult Read(std::string_view text, T& value) {
        return YamlReader::Read(text, value);
    }
    // The same for files another tool wrote: keys the record has no field for are skipped.
    template <class T>
    static IoResult ReadIgnoringUnknownKeys(std::string_view text, T& value) {
        return YamlReader::Read(text, value, true);
    }
};

}  // namespace engine
