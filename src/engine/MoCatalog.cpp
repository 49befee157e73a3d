#include "engine/MoCatalog.h"

#include <cstdint>
#include <optional>

namespace engine {

namespace {

constexpr std::uint32_t Magic = 0x950412de;
// msgfmt joins a context to its id with this byte, and the forms of a plural with a NUL.
constexpr char ContextSeparator = '\x04';
// The header and the two tables each take at least this many bytes per entry.
constexpr std::size_t HeaderBytes = 28;
constexpr std::size_t TableEntryBytes = 8;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

class MoReader {
public:
    explicit MoReader(std::string_view bytes) : _bytes(bytes) {}

    // The word at `offset` in the file's byte order; nothing past the end.
    std::optional<std::uint32_t> Word(std::size_t offset) const {
        if (offset > _bytes.size() || _bytes.size() - offset < 4) return std::nullopt;
        auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(_bytes[offset + i])); };
        return _bigEndian ? byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3)
                          : byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
    }

    bool ReadMagic() {
        if (Word(0) == Magic) return true;
        _bigEndian = true;
        return Word(0) == Magic;
    }

    // String `index` of the table at `table`: its bytes, which the file must hold
    // together with the NUL after them.
    std::optional<std::string_view> String(std::uint32_t table, std::uint32_t index) const {
        std::size_t entry = table + static_cast<std::size_t>(index) * TableEntryBytes;
        auto length = Word(entry);
        auto offset = Word(entry + 4);
        if (!length || !offset) return std::nullopt;
        if (*offset > _bytes.size() || _bytes.size() - *offset <= *length) return std::nullopt;
        if (_bytes[*offset + *length] != '\0') return std::nullopt;
        return _bytes.substr(*offset, *length);
    }

    std::size_t Size() const { return _bytes.size(); }

private:
    std::string_view _bytes;
    bool _bigEndian = false;
};

}  // namespace

MoCatalog MoCatalog::Parse(std::string_view bytes, std::string_view sourceName) {
    MoCatalog catalog;
    auto refuse = [&](const std::string& why) {
        catalog._entries.clear();
        catalog._header.clear();
        catalog._problem = std::string(sourceName) + ": " + why;
        return catalog;
    };
    MoReader reader(bytes);
    if (bytes.size() < HeaderBytes || !reader.ReadMagic()) return refuse("is not a compiled catalogue (.mo)");
    std::uint32_t revision = *reader.Word(4);
    if (revision >> 16 != 0) return refuse("is of a revision this reader does not know (" + std::to_string(revision) + ")");
    std::uint32_t count = *reader.Word(8);
    std::uint32_t originals = *reader.Word(12);
    std::uint32_t translations = *reader.Word(16);
    // Each table must lie inside the file: this also bounds the count by the file's size.
    for (std::uint32_t table : {originals, translations})
        if (table > bytes.size() || (bytes.size() - table) / TableEntryBytes < count)
            return refuse("has a table of strings past its end");

    for (std::uint32_t i = 0; i < count; ++i) {
        auto original = reader.String(originals, i);
        auto translation = reader.String(translations, i);
        if (!original || !translation) return refuse("string " + std::to_string(i) + " lies past the end of the file");
        std::string_view key = *original;
        key = key.substr(0, key.find('\0'));  // a plural's id is its first form
        std::string_view text = translation->substr(0, translation->find('\0'));
        if (key.empty()) {
            for (std::size_t start = 0; start < text.size();) {
                std::size_t end = std::min(text.find('\n', start), text.size());
                std::string_view line = text.substr(start, end - start);
                if (auto colon = line.find(':'); colon != std::string_view::npos)
                    catalog._header[std::string(Trim(line.substr(0, colon)))] = std::string(Trim(line.substr(colon + 1)));
                start = end + 1;
            }
            continue;
        }
        Entry entry;
        if (auto separator = key.find(ContextSeparator); separator != std::string_view::npos) {
            entry.context = key.substr(0, separator);
            key.remove_prefix(separator + 1);
        }
        entry.id = key;
        entry.text = text;
        catalog._entries.push_back(std::move(entry));
    }
    return catalog;
}

std::string MoCatalog::HeaderField(std::string_view name) const {
    auto found = _header.find(name);
    return found == _header.end() ? std::string() : found->second;
}

}  // namespace engine
