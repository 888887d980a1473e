#include "base/CSVHelper.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/Log.h"

namespace {

std::string_view TrimCarriageReturns(std::string_view s) {
    while (!s.empty() && s.front() == '\r') s.remove_prefix(1);
    while (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    return s;
}

bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view TrimWhite(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<std::string> SplitCells(std::string_view line, std::string_view separator) {
    std::vector<std::string> cells;
    if (separator.empty()) {
        cells.emplace_back(TrimCarriageReturns(line));
        return cells;
    }
    size_t start = 0;
    while (true) {
        size_t pos = line.find(separator, start);
        std::string_view cell = line.substr(
            start, pos == std::string_view::npos ? std::string_view::npos : pos - start);
        cells.emplace_back(TrimCarriageReturns(cell));
        if (pos == std::string_view::npos) break;
        start = pos + separator.size();
    }
    return cells;
}

}  // namespace

CSVHelper::CSVHelper(std::string csvText, std::string separatorText)
    : csv(std::move(csvText)), separator(std::move(separatorText)) {}

CSVHelper CSVHelper::CreateFromString(std::string_view csvContent, std::string_view separatorText) {
    // Spreadsheet exports begin with a byte-order mark, which would otherwise become part of
    // the first column's name and hide that column.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (csvContent.starts_with(kByteOrderMark)) csvContent.remove_prefix(kByteOrderMark.size());
    CSVHelper table{std::string(csvContent), std::string(separatorText)};
    table.Parse();
    return table;
}

CSVHelper CSVHelper::CreateFromFile(const std::string& filePath, std::string_view separatorText) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        engine::Log::Warning("Data\tCould not read table file " + filePath);
        return CSVHelper{"", std::string(separatorText)};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return CreateFromString(RemoveInvisibleFirstChar(text.str()), separatorText);
}

// The table texts are UTF-8: a byte-order mark is three bytes, so a leading byte outside the
// kept set takes the rest of its multi-byte character with it.
std::string CSVHelper::RemoveInvisibleFirstChar(std::string_view text) {
    if (text.empty()) return {};
    unsigned char first = static_cast<unsigned char>(text[0]);
    bool kept = first == '.' || first == '_' || std::isalnum(first);
    if (kept && first < 0x80) return std::string(text);
    size_t length = 1;
    if (first >= 0xC0) {
        while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            ++length;
    }
    return std::string(text.substr(length));
}

void CSVHelper::Parse() {
    std::string_view all = csv;
    bool header = true;
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find('\n', start);
        std::string_view piece =
            all.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!piece.empty()) {
            std::vector<std::string> cells = SplitCells(piece, separator);
            if (header) {
                for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
                    if (cells[i].empty()) continue;
                    std::string name(TrimWhite(cells[i]));
                    // A name given twice keeps its first position.
                    if (ColumnNameToIndexMap.emplace(name, i).second)
                        headerOrder_.emplace_back(i, name);
                }
                header = false;
            } else {
                DataLines.push_back(std::move(cells));
            }
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

std::vector<std::string> CSVHelper::Columns() const {
    std::vector<std::string> names;
    for (const auto& [index, name] : headerOrder_) names.push_back(name);
    return names;
}

bool CSVHelper::Contains(std::string_view columnName) const {
    return ColumnNameToIndexMap.find(columnName) != ColumnNameToIndexMap.end();
}

int CSVHelper::ColumnNameToIndex(std::string_view columnName) const {
    auto it = ColumnNameToIndexMap.find(columnName);
    return it == ColumnNameToIndexMap.end() ? -1 : it->second;
}

std::string CSVHelper::ToString(std::string_view separatorText) const {
    std::string out;
    auto names = Columns();
    for (size_t i = 0; i < names.size(); ++i) {
        if (i) out += separatorText;
        out += names[i];
    }
    out += '\n';
    for (const auto& cells : DataLines) {
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i) out += separatorText;
            out += cells[i];
        }
        out += '\n';
    }
    return out;
}

std::string CSVHelper::ToStringVisualisation() const {
    std::string out;
    for (const auto& name : Columns()) out += "|" + name + "|";
    out += '\n';
    for (const auto& cells : DataLines) {
        for (const auto& cell : cells) out += "|" + cell + "|";
        out += '\n';
    }
    return out;
}

std::string CSVHelper::GenerateCSVstring(const std::vector<std::vector<std::string>>& lineEntries,
                                         const std::vector<std::string>& columNames,
                                         std::string_view separatorText) {
    std::string out;
    if (!columNames.empty()) {
        for (size_t i = 0; i < columNames.size(); ++i) {
            if (i)
                out += std::string(separatorText) + std::string(TrimWhite(columNames[i]));
            else
                out += columNames[i];
        }
        out += '\n';
    }
    bool first = true;
    for (size_t l = 0; l < lineEntries.size(); ++l) {
        const auto& cells = lineEntries[l];
        if (cells.empty()) continue;
        if (!columNames.empty() && cells.size() > columNames.size()) {
            std::cout << "Line[" << l << "]: Entries(" << cells.size() << ") exceed known Colums("
                      << columNames.size() << ")\n";
        }
        if (!first) out += '\n';
        first = false;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i)
                out += std::string(separatorText) + std::string(TrimWhite(cells[i]));
            else
                out += cells[i];
        }
    }
    return out;
}

const std::vector<std::string>* CSVHelper::Line::Cells() const {
    if (!owningCSV_ || lineIndex_ < 0 || lineIndex_ >= owningCSV_->Length()) return nullptr;
    return &owningCSV_->DataLines[lineIndex_];
}

std::optional<std::string_view> CSVHelper::Line::TryCell(std::string_view columnName) const {
    const auto* cells = Cells();
    int index = ColumnNameToIndex(columnName);
    if (!cells || index < 0 || index >= static_cast<int>(cells->size())) return std::nullopt;
    return std::string_view((*cells)[index]);
}

std::string_view CSVHelper::Line::operator[](std::string_view columnName) const {
    if (owningCSV_ && !owningCSV_->Contains(columnName))
        owningCSV_->ReportMissingColumn(columnName);
    return TryCell(columnName).value_or(std::string_view{});
}

const std::string& CSVHelper::Line::TableName() const {
    static const std::string kNone;
    return owningCSV_ ? owningCSV_->Name() : kNone;
}

// A table without any header is a table that is not there; its reader says so itself.
void CSVHelper::ReportMissingColumn(std::string_view columnName) const {
    if (ColumnNameToIndexMap.empty() || !reportedMissing_.emplace(columnName).second) return;
    engine::Log::Error("Data\t" + (name_.empty() ? std::string("a table") : name_) +
                       " has no column " + std::string(columnName) + "; its cells read empty");
}

std::string_view CSVHelper::Line::operator[](int columnIndex) const {
    const auto* cells = Cells();
    if (!cells || columnIndex < 0 || columnIndex >= static_cast<int>(cells->size())) return {};
    return (*cells)[columnIndex];
}

void CSVHelper::Line::Set(std::string_view columnName, std::string value) const {
    Set(ColumnNameToIndex(columnName), std::move(value));
}

void CSVHelper::Line::Set(int columnIndex, std::string value) const {
    if (!Cells() || columnIndex < 0) return;
    auto& cells = owningCSV_->DataLines[lineIndex_];
    if (columnIndex >= static_cast<int>(cells.size())) cells.resize(columnIndex + 1);
    cells[columnIndex] = std::move(value);
}

int CSVHelper::Line::ColumnNameToIndex(std::string_view columnName) const {
    return owningCSV_ ? owningCSV_->ColumnNameToIndex(columnName) : -1;
}

bool CSVHelper::Line::Contains(std::string_view columnName) const {
    return owningCSV_ && owningCSV_->Contains(columnName);
}

std::vector<std::string> CSVHelper::Line::Columns() const {
    return owningCSV_ ? owningCSV_->Columns() : std::vector<std::string>{};
}

std::vector<std::string> CSVHelper::Line::ToStrings() const {
    const auto* cells = Cells();
    return cells ? *cells : std::vector<std::string>{};
}

int CSVHelper::Line::CellCount() const {
    const auto* cells = Cells();
    return cells ? static_cast<int>(cells->size()) : 0;
}
