#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "support/ContentSource.h"

// What a player must never read on a screen: a table's placeholder (an id in brackets) or a
// text of another language than the one chosen. Other languages' texts are known from their
// own column of their own tables in the content; a text that the chosen language also uses
// (Spanish "No", English "No") is its own.
class ShownTexts {
public:
    // Objects whose texts are meant to be in other languages, named by a part of their path.
    explicit ShownTexts(std::vector<std::string> intendedElsewhere = {})
        : intendedElsewhere_(std::move(intendedElsewhere)) {}

    std::vector<std::string> Problems(const engine::GameObject& root,
                                      Localisation::Language language) const {
        std::vector<std::string> problems;
        // An id in brackets has a capital or an underscore ("(Base_No)", "(NONE)", "(Story
        // undefined)"); a word in brackets such as a build's "(local)" is no placeholder.
        static const std::regex kPlaceholder(
            R"(\((?=[^)]*[A-Z_])[A-Za-z][A-Za-z0-9_]*( undefined)?\)|\[missing Makro\])");
        const std::set<std::string>& own = Known(language);
        for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(false)) {
            const std::string& shown = text->GetText();
            if (shown.empty()) continue;
            const std::string path = PathOf(text->gameObject());
            if (std::regex_search(shown, kPlaceholder)) {
                problems.push_back(path + " shows a placeholder: \"" + shown + "\"");
                continue;
            }
            if (Intended(path)) continue;
            // A card may join a title and a question, each a text of its own.
            std::vector<std::string> parts = {shown};
            std::stringstream lines(shown);
            for (std::string line; std::getline(lines, line);)
                if (!line.empty() && line != shown) parts.push_back(line);
            for (const std::string& part : parts) {
                if (own.count(part)) continue;
                for (Localisation::Language other : Languages())
                    if (other != language && Known(other).count(part)) {
                        problems.push_back(path + " shows " +
                                           engine::Enum<Localisation::Language>::Name(other) +
                                           " text: \"" + part + "\"");
                        break;
                    }
            }
        }
        return problems;
    }

private:
    static const std::vector<Localisation::Language>& Languages() {
        using L = Localisation::Language;
        static const std::vector<L> all = {L::English, L::German,   L::French,           L::Spanish,
                                           L::Russian, L::Japanese, L::SimplifiedChinese};
        return all;
    }

    static const std::set<std::string>& Known(Localisation::Language language) {
        static std::map<Localisation::Language, std::set<std::string>> cache;
        auto [it, inserted] = cache.try_emplace(language);
        if (!inserted) return it->second;
        const std::string folder = ContentSource::SourceDir() + "/content/localisation/" +
                                   Localisation::Abbreviation(language);
        const std::string column = engine::Enum<Localisation::Language>::Name(language);
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.path().extension() == ".tsv") Read(entry.path(), column, it->second);
        return it->second;
    }

    static void Read(const std::filesystem::path& file, const std::string& column,
                     std::set<std::string>& into) {
        std::ifstream in(file);
        std::string line;
        if (!std::getline(in, line)) return;
        const std::vector<std::string> header = Cells(line);
        size_t index = header.size();
        for (size_t i = 0; i < header.size(); ++i)
            if (header[i] == column) index = i;
        if (index == header.size()) return;
        while (std::getline(in, line)) {
            std::vector<std::string> cells = Cells(line);
            if (index >= cells.size() || cells[index].empty()) continue;
            into.insert(cells[index]);
            std::string clean = cells[index];
            for (size_t at; (at = clean.find("\\n")) != std::string::npos;)
                clean.replace(at, 2, "\n");
            for (char& c : clean)
                if (c == ';') c = ',';
            into.insert(clean);
        }
    }

    static std::vector<std::string> Cells(std::string line) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::stringstream stream(line);
        for (std::string cell; std::getline(stream, cell, '\t');) cells.push_back(cell);
        return cells;
    }

    static std::string PathOf(const engine::GameObject& object) {
        std::string path = object.Name();
        for (const engine::GameObject* up = object.Parent(); up; up = up->Parent())
            path = up->Name() + "/" + path;
        return path;
    }

    bool Intended(const std::string& path) const {
        for (const std::string& part : intendedElsewhere_)
            if (path.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> intendedElsewhere_;
};
