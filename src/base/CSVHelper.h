#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// A parsed text table: the first line names the columns, one separator character between
// cells, no quoting. Readers look cells up by column name and parse the texts themselves.
//
// Unlike a throwing table, a cell that is not there (a column the header lacks, or a line
// shorter than the header) reads as the empty text, so one short line never costs the rest of
// the table; `TryCell` tells the reader that the cell was missing. A reader that asks for a
// column the header lacks is told once per column and table, in the log.
class CSVHelper {
public:
    class Line {
    public:
        Line(const CSVHelper* owningCSV, int lineIndex)
            : owningCSV_(owningCSV), lineIndex_(lineIndex) {}

        std::string_view operator[](std::string_view columnName) const;
        std::string_view operator[](int columnIndex) const;
        std::optional<std::string_view> TryCell(std::string_view columnName) const;
        void Set(std::string_view columnName, std::string value) const;
        void Set(int columnIndex, std::string value) const;

        int ColumnNameToIndex(std::string_view columnName) const;
        bool Contains(std::string_view columnName) const;
        std::vector<std::string> Columns() const;
        std::vector<std::string> ToStrings() const;
        int CellCount() const;
        int LineIndex() const { return lineIndex_; }
        const std::string& TableName() const;

    private:
        const std::vector<std::string>* Cells() const;

        const CSVHelper* owningCSV_;
        int lineIndex_;
    };

    class Iterator {
    public:
        Iterator(const CSVHelper* table, int index) : table_(table), index_(index) {}
        Line operator*() const { return Line(table_, index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return index_ < other.table_->Length(); }

    private:
        const CSVHelper* table_;
        int index_;
    };

    CSVHelper(std::string csv, std::string separator);

    static CSVHelper CreateFromString(std::string_view csvContent, std::string_view separator);
    // Reads the whole file; a file that cannot be read gives an empty table and a warning.
    static CSVHelper CreateFromFile(const std::string& filePath, std::string_view separator);
    static std::string RemoveInvisibleFirstChar(std::string_view text);
    static std::string GenerateCSVstring(const std::vector<std::vector<std::string>>& lineEntries,
                                         const std::vector<std::string>& columNames,
                                         std::string_view separator);

    std::vector<std::string> Columns() const;
    int Length() const { return static_cast<int>(DataLines.size()); }
    int ColumnCount() const { return static_cast<int>(ColumnNameToIndexMap.size()); }
    Line operator[](int lineIndex) const { return Line(this, lineIndex); }
    bool Contains(std::string_view columnName) const;
    int ColumnNameToIndex(std::string_view columnName) const;
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, Length()); }

    std::string ToString(std::string_view separator) const;
    std::string ToStringVisualisation() const;

    const std::string& Separator() const { return separator; }
    // What the log calls the table.
    void SetName(std::string tableName) { name_ = std::move(tableName); }
    const std::string& Name() const { return name_; }

private:
    void Parse();

    std::string csv;
    std::string separator;
    std::map<std::string, int, std::less<>> ColumnNameToIndexMap;
    std::vector<std::pair<int, std::string>> headerOrder_;
    mutable std::vector<std::vector<std::string>> DataLines;
    std::string name_;
    mutable std::set<std::string, std::less<>> reportedMissing_;

    void ReportMissingColumn(std::string_view columnName) const;
};
