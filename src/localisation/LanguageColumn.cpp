#include "localisation/LanguageColumn.h"

namespace LanguageColumn {

std::string For(const CSVHelper& table, Localisation::Language language) {
    std::string own = engine::Enum<Localisation::Language>::Name(language);
    return table.Contains(own) ? own : std::string("English");
}

}  // namespace LanguageColumn
