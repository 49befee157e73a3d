/*
 * Turns the text of a .po file into the entries, header fields and problem messages of a
 * PoCatalog. PoCatalog::Parse runs a PoParser, which reads trimmed lines into one pending entry
 * and keeps a pointer to the string that a following quoted line extends. A blank line, the end of
 * the text, or an ordinary comment, msgctxt or msgid after msgstr closes that entry. Closing it
 * checks it and files it as header, as entry or not at all.
 */
#include "engine/PoCatalog.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace engine {

namespace {

// Newline is absent because Run has already split on it; '\r' is here so that files with CRLF line
// ends read the same.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Reads a catalogue line by line; an entry is complete when the next one begins.
class PoParser {
public:
    PoParser(PoCatalog& catalog, std::string_view sourceName) : _catalog(catalog), _source(sourceName) {}

    void Run(std::string_view text) {
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        for (std::size_t start = 0; start < text.size();) {
            // Without a further newline find gives npos, which min clamps to the size: in "a\nb"
            // the second line runs from 2 to 3, start becomes 4 and the loop ends.
            std::size_t end = std::min(text.find('\n', start), text.size());
            ++_lineNumber;
            ReadLine(Trim(text.substr(start, end - start)));
            start = end + 1;
        }
        // The last entry may have no blank line after it to close it.
        Finish();
    }

private:
    // The optionals tell a missing part from an empty one: msgid "" can mark the header, while no
    // msgid at all is a problem.
    struct Pending {
        std::optional<std::string> context;
        std::optional<std::string> id;
        std::optional<std::string> text;  // the first (or only) form of msgstr
        bool isFuzzy = false;
        bool isBroken = false;
        int idLine = 0;

        bool IsEmpty() const { return !context && !id && !text && !isBroken; }
    };

    void ReadLine(std::string_view line) {
        if (line.empty()) {
            Finish();
            return;
        }
        if (line.starts_with("#~")) return;  // obsolete entries are history, not catalogue
        if (line.front() == '#') {
            // A comment after msgstr already belongs to the next entry, so the finished one is
            // closed before a fuzzy flag could land on it.
            if (_entry.text) Finish();
            if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) _entry.isFuzzy = true;
            return;
        }
        if (line.front() == '"') {
            if (_entry.isBroken) return;
            if (!_target) {
                Problem("a string that continues nothing");
                return;
            }
            // Long texts are usually written as msgstr "" with further quoted lines below; each is
            // appended to the string _target points at.
            if (auto value = Unquote(line)) *_target += *value;
            else _entry.isBroken = true;
            return;
        }
        ReadKeyword(line);
    }

    void ReadKeyword(std::string_view line) {
        auto split = line.find_first_of(" \t\"");
        std::string_view keyword = line.substr(0, split);
        std::string_view rest = split == std::string_view::npos ? std::string_view{} : Trim(line.substr(split));

        // Entries may follow each other without a blank line; one that has its msgstr is complete.
        if ((keyword == "msgctxt" || keyword == "msgid") && _entry.text) Finish();
        if (_entry.isBroken) {
            // Skip the rest of a broken entry; a new one begins with msgctxt or msgid.
            if (keyword != "msgctxt" && keyword != "msgid") return;
            Discard();
        }

        bool isKnown = keyword == "msgctxt" || keyword == "msgid" || keyword == "msgid_plural" || keyword == "msgstr" ||
                       keyword.starts_with("msgstr[");
        if (!isKnown) return Broken("unknown keyword \"" + std::string(keyword) + "\"");
        std::optional<std::string> value = Unquote(rest);
        if (!value) {
            _entry.isBroken = true;
            _target = nullptr;
            return;
        }
        if (keyword == "msgctxt") {
            if (_entry.context || _entry.id) return Broken("msgctxt after the entry's msgctxt or msgid");
            _entry.context = std::move(*value);
            _target = &*_entry.context;
        } else if (keyword == "msgid") {
            if (_entry.id) return Broken("a second msgid in one entry");
            _entry.id = std::move(*value);
            _entry.idLine = _lineNumber;
            _target = &*_entry.id;
        } else if (keyword == "msgid_plural") {
            if (!_entry.id || _entry.text) return Broken("msgid_plural outside an entry's msgid");
            _plural = std::move(*value);
            _target = &_plural;
        } else {
            if (!_entry.id) return Broken("msgstr without msgid");
            // msgstr[0] counts as plain msgstr. An entry with only later forms gets no text, and
            // Finish reports it.
            bool isFirstForm = keyword == "msgstr" || keyword == "msgstr[0]";
            if (isFirstForm && _entry.text) return Broken("a second msgstr in one entry");
            if (!isFirstForm) {
                // Later plural forms are read and left aside.
                _plural = std::move(*value);
                _target = &_plural;
                return;
            }
            _entry.text = std::move(*value);
            _target = &*_entry.text;
        }
    }

    // The text of a quoted C-style string that fills the rest of the line.
    std::optional<std::string> Unquote(std::string_view quoted) {
        if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
            Problem("expected a string in double quotes");
            return std::nullopt;
        }
        std::string_view body = quoted.substr(1, quoted.size() - 2);
        std::string out;
        for (std::size_t i = 0; i < body.size(); ++i) {
            char c = body[i];
            if (c == '"') {
                Problem("a double quote inside a string must be written \\\"");
                return std::nullopt;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (++i == body.size()) {
                Problem("a string ends in a lone backslash");
                return std::nullopt;
            }
            char e = body[i];
            switch (e) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'a': out += '\a'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'v': out += '\v'; break;
                case '\\': case '"': case '\'': case '?': out += e; break;
                case 'x': {
                    // Takes at most two digits: \x4A1 gives 4, then 4 * 16 + 10 = 74, the letter
                    // J, and the 1 stays plain text.
                    int value = 0, digits = 0;
                    for (; digits < 2 && i + 1 < body.size() && HexValue(body[i + 1]) >= 0; ++digits)
                        value = value * 16 + HexValue(body[++i]);
                    if (digits == 0) {
                        Problem("\\x without hex digits");
                        return std::nullopt;
                    }
                    out += static_cast<char>(value);
                    break;
                }
                default:
                    if (!IsOctal(e)) {
                        Problem(std::string("unknown escape \\") + e);
                        return std::nullopt;
                    }
                    // Takes up to three digits: \101 runs 1, 8, 65, the letter A. Three digits can
                    // reach past a byte, as \400 does with 256, hence the check below.
                    int value = e - '0';
                    for (int digits = 1; digits < 3 && i + 1 < body.size() && IsOctal(body[i + 1]); ++digits)
                        value = value * 8 + (body[++i] - '0');
                    if (value > 0xFF) {
                        Problem("octal escape past one byte");
                        return std::nullopt;
                    }
                    out += static_cast<char>(value);
            }
        }
        return out;
    }

    void Finish() {
        // Takes the entry out first, so every return below leaves the parser ready for the next
        // one; _target may point into the old entry and must go with it.
        Pending entry = std::exchange(_entry, {});
        _target = nullptr;
        if (entry.isBroken || entry.IsEmpty()) return;
        if (!entry.id) return Problem("an entry without msgid", entry.idLine);
        if (!entry.text) return Problem("msgid \"" + *entry.id + "\" has no msgstr", entry.idLine);
        // Tested before the fuzzy flag, so a header marked fuzzy is still read.
        if (entry.id->empty() && !entry.context) return ReadHeader(*entry.text);
        if (entry.isFuzzy) return;  // a translator's guess, not a translation yet
        std::string context = entry.context.value_or("");
        // Fuzzy entries never get here, so one does not block a later real translation of the same
        // id. A missing context and an empty one count as the same.
        if (!_seen.emplace(context, *entry.id).second)
            return Problem("msgid \"" + *entry.id + "\" stands twice in context \"" + context + "\"; the first is kept",
                           entry.idLine);
        _catalog._entries.push_back({std::move(context), std::move(*entry.id), std::move(*entry.text), entry.idLine});
    }

    void ReadHeader(std::string_view text) {
        while (!text.empty()) {
            auto end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
            // Splits at the first colon, so a value may hold colons itself; a field that comes
            // twice keeps its last value.
            auto colon = line.find(':');
            if (colon == std::string_view::npos) continue;
            _catalog._header[std::string(Trim(line.substr(0, colon)))] = std::string(Trim(line.substr(colon + 1)));
        }
    }

    void Discard() {
        _entry = {};
        _target = nullptr;
    }

    void Broken(const std::string& message) {
        Problem(message);
        _entry.isBroken = true;
        _target = nullptr;
    }

    void Problem(const std::string& message, int line = 0) {
        _catalog._problems.push_back(std::string(_source) + ":" + std::to_string(line ? line : _lineNumber) + ": " +
                                     message);
    }

    PoCatalog& _catalog;
    std::string_view _source;
    int _lineNumber = 0;
    Pending _entry;
    std::string _plural;
    // Points into _entry or at _plural, or is null when a quoted line would continue nothing;
    // whoever replaces _entry must reset it.
    std::string* _target = nullptr;
    std::set<std::pair<std::string, std::string>> _seen;
};

PoCatalog PoCatalog::Parse(std::string_view text, std::string_view sourceName) {
    PoCatalog catalog;
    PoParser(catalog, sourceName).Run(text);
    return catalog;
}

// The map's transparent comparison lets find take the view without building a string; the name
// must match in case.
std::string PoCatalog::HeaderField(std::string_view name) const {
    auto found = _header.find(name);
    return found == _header.end() ? std::string{} : found->second;
}

}  // namespace engine
