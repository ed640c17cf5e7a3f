// One language's texts: key to text, in the order the rows were written (the order the developer
// tools export them in). Keys are case-sensitive.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game {

// A row of a built-in table, as written in translations_xx.cpp.
struct TranslationRow {
    const char* key;
    const char* text;
};

class TranslationTable {
public:
    TranslationTable() = default;
    // A key written twice is reported (naming `tableName`) and keeps its first text.
    TranslationTable(std::string_view tableName, std::span<const TranslationRow> rows);

    // The text of `key`, or null when the table lacks it.
    const std::string* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    size_t size() const { return _entries.size(); }
    // Every (key, text) in row order.
    const std::vector<std::pair<std::string, std::string>>& entries() const { return _entries; }

private:
    std::vector<std::pair<std::string, std::string>> _entries;
    std::map<std::string, size_t, std::less<>> _index;  // key -> position in _entries
};

}  // namespace Game
