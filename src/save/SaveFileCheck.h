#pragma once

#include <string>
#include <string_view>

// The last line of every save: a YAML comment with the length and a digest of all that comes
// before it. Every YAML reader skips comments, so older builds still read sealed files; a file
// cut anywhere or changed by hand no longer matches its line.
class SaveFileCheck {
public:
    enum class Result { Sealed, Unsealed, Broken };

    static constexpr std::string_view kPrefix = "# integrity ";

    // Appends the line; the text must end with a line break, as the YAML writer's does.
    static void Seal(std::string& text);
    // Sealed: the line matches. Unsealed: there is none (a file from before the line). Broken:
    // the line does not match what precedes it, is malformed or is followed by more text;
    // `why` then says which.
    static Result Verify(std::string_view text, std::string& why);
    static std::string Digest(std::string_view text);
};
