/*
 * Keeps the texts in a vector in row order, with a map from key to vector position, so lookups use
 * the map and exports walk the vector.
 */
#include "game/localisation/translation_table.hpp"

#include "engine/core/log.hpp"

namespace Game {

TranslationTable::TranslationTable(std::string_view tableName, std::span<const TranslationRow> rows) {
    _entries.reserve(rows.size());
    for (const TranslationRow& row : rows) {
        // The size before the append is the new entry's position; a duplicate key changes neither
        // container.
        if (!_index.emplace(row.key, _entries.size()).second) {
            engine::Log::Error("Translations: key \"" + std::string(row.key) + "\" appears twice in the " +
                               std::string(tableName) + " table; the first text is kept");
            continue;
        }
        _entries.emplace_back(row.key, row.text);
    }
}

const std::string* TranslationTable::Find(std::string_view key) const {
    auto found = _index.find(key);
    return found == _index.end() ? nullptr : &_entries[found->second].second;
}

}  // namespace Game
