#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One translation catalogue as GNU msgfmt compiles it (a .mo file): entries of a
// context (the string table), an id (the entry's key) and the translated text.
// Every offset and length is checked against the file, so a damaged or hostile file
// is refused with a reason and never read past its end. Plural forms are read as
// their first form.
class MoCatalog {
public:
    struct Entry {
        std::string context;
        std::string id;
        std::string text;
    };

    // `sourceName` prefixes the problem ("de.mo: ...").
    static MoCatalog Parse(std::string_view bytes, std::string_view sourceName = "catalogue");

    // The entries in the file's order (sorted by id, as msgfmt writes them), without the header.
    const std::vector<Entry>& Entries() const { return _entries; }
    // "Field: value" lines of the header entry (the empty msgid), such as "Language".
    const std::map<std::string, std::string, std::less<>>& Header() const { return _header; }
    // Empty when the header has no such field.
    std::string HeaderField(std::string_view name) const;
    // Why the file could not be read; empty when it was. A refused file has no entries.
    const std::string& Problem() const { return _problem; }

private:
    std::vector<Entry> _entries;
    std::map<std::string, std::string, std::less<>> _header;
    std::string _problem;
};

}  // namespace engine
