/*
 * Gives the modules their shared helpers: problem lines on stderr, text copies handed to the game,
 * and reads and writes of whole files. CopyOut allocates with malloc because Platform_free
 * releases with free; the two must stay a pair.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Internal.h"

namespace vexa_desktop {

void Report(std::string_view text) { std::cerr << "Platform library\t" << text << '\n'; }

char* CopyOut(std::string_view text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (!copy) return nullptr;
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

bool WriteAtomically(const std::string& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    // The temporary file sits in the target's own folder, so the rename stays within one file
    // system.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Forces buffered bytes out, so that a failed write shows before the rename replaces the
        // old file.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (!error) return true;
    std::filesystem::remove(temporary, error);
    return false;
}

bool ReadWhole(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

}  // namespace vexa_desktop

extern "C" void Platform_free(void* memory) { std::free(memory); }
