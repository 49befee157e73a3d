#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One translation catalogue as gettext writes it (a .po file): entries of a
// context (the string table), an id (the entry's key) and the translated text.
// The reader never throws: what it cannot understand it skips and reports in
// `problems`, each with its line, so a broken file still yields its good entries.
// Plural forms are read as their first form.
class PoCatalog {
public:
    struct Entry {
        std::string context;
        std::string id;
        std::string text;
        int line = 0;  // where the entry's msgid stands
    };

    // `sourceName` prefixes the problems ("de.po:12: ...").
    static PoCatalog Parse(std::string_view text, std::string_view sourceName = "catalogue");

    // The entries in file order, without the header, fuzzy and obsolete entries.
    const std::vector<Entry>& Entries() const { return _entries; }
    // "Field: value" lines of the header entry (the empty msgid), such as "Language".
    const std::map<std::string, std::string, std::less<>>& Header() const { return _header; }
    // Empty when the header has no such field.
    std::string HeaderField(std::string_view name) const;
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    friend class PoParser;

    std::vector<Entry> _entries;
    std::map<std::string, std::string, std::less<>> _header;
    std::vector<std::string> _problems;
};

}  // namespace engine
