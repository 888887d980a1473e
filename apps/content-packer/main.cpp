#include <filesystem>
#include <iostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Files.h"

namespace {

// "News/News_ch1_en.tsv" -> "News/News_ch1_de.tsv": the name the same table has in another
// language's folder. Empty when the file does not carry the English suffix.
std::string CounterpartName(const std::string& relative, const std::string& language) {
    std::filesystem::path path(relative);
    std::string stem = path.stem().string();
    const std::string suffix = "_en";
    if (stem.size() <= suffix.size() ||
        stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {};
    stem.replace(stem.size() - suffix.size(), suffix.size(), "_" + language);
    return (path.parent_path() / (stem + path.extension().string())).generic_string();
}

// A language that has no translation of a table yet gets the English table under its own name,
// so its texts fall back to the English column instead of showing placeholders.
bool AddEnglishFallbacks(engine::BundleWriter& writer, const std::string& source,
                         const std::string& english, const std::string& language) {
    for (const std::string& file : engine::Files::ListFiles(english, {}, true)) {
        std::string relative = std::filesystem::relative(file, english).generic_string();
        std::string name = CounterpartName(relative, language);
        if (name.empty() || engine::Files::Exists(source + "/" + name)) continue;
        auto bytes = engine::Files::ReadBytes(file);
        if (!bytes) {
            std::cerr << "content-packer: cannot read " << file << "\n";
            return false;
        }
        writer.Add(name, std::string(bytes->begin(), bytes->end()));
    }
    return true;
}

}  // namespace

// content-packer <source folder> <bundle file> [<English folder> <language>]: packs every file
// below the folder into one bundle. A missing folder packs an empty bundle, so a language without
// tables yet still builds. With an English folder, tables the language lacks are taken from it.
int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::cerr << "usage: content-packer <source folder> <bundle file> [<English folder> "
                     "<language>]\n";
        return 2;
    }
    engine::BundleWriter writer;
    if (!writer.AddFolder(argv[1])) return 1;
    if (argc == 5 && !AddEnglishFallbacks(writer, argv[1], argv[3], argv[4])) return 1;
    auto bundle = writer.Finish();
    if (!bundle) return 1;
    return engine::Files::WriteAtomic(argv[2], *bundle) ? 0 : 1;
}
