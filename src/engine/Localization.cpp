/*
 * Loads compiled catalogues into one text table per locale code and answers lookups from them,
 * falling back to a second locale and then to the bare key. Texts enter through AddCatalogue,
 * stored under a joined table and entry key, and leave through GetString, which finds them without
 * building that key first. The locale list, the text tables and the observable selection are
 * linked by the locale code, so a catalogue must be added before its code can be selected.
 */
#include "engine/Localization.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// "de_DE.UTF-8@euro" and "de-DE" both become "de_de".
std::string NormalisedLanguage(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    std::string out = Lower(name);
    std::replace(out.begin(), out.end(), '-', '_');
    return out;
}

}  // namespace

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

int Localization::LoadFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (item.path().extension() == CatalogueExtension) files.push_back(item.path());
    if (error) Log::Warning("localisation: cannot read " + folder.string() + " (" + error.message() + ")");
    // Directory order is unspecified, so sorting fixes which file wins when two declare the same
    // code: the later path replaces the earlier.
    std::sort(files.begin(), files.end());

    int read = 0;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in.good() && !in.eof()) {
            Log::Warning("localisation: cannot read " + file.string());
            continue;
        }
        MoCatalog catalogue = MoCatalog::Parse(text.str(), file.string());
        if (!catalogue.Problem().empty()) {
            Log::Warning("localisation: " + catalogue.Problem() + "; its language is left out");
            continue;
        }
        AddCatalogue(catalogue, file.stem().string());
        ++read;
    }
    if (SelectedLocale().code.empty() && !_locales.empty()) _selected.Set(_locales.front());
    return read;
}

// Expects a catalogue whose Problem() is empty, as LoadFolder ensures; a refused one has no
// entries yet would still be listed as a locale.
void Localization::AddCatalogue(const MoCatalog& catalogue, std::string_view defaultCode) {
    Locale locale;
    locale.code = catalogue.HeaderField(CodeField);
    if (locale.code.empty()) locale.code = defaultCode;
    locale.name = catalogue.HeaderField(NameField);
    if (locale.name.empty()) locale.name = locale.code;
    std::string order = catalogue.HeaderField(SortOrderField);
    if (!order.empty()) {
        auto [end, error] = std::from_chars(order.data(), order.data() + order.size(), locale.sortOrder);
        // Requiring the parse to reach the end rejects "10a", which from_chars reads as 10; the
        // order then returns to 0.
        if (error != std::errc{} || end != order.data() + order.size()) {
            Log::Warning("localisation: the sort order \"" + order + "\" of " + locale.code + " is not a number");
            locale.sortOrder = 0;
        }
    }

    auto& texts = _texts[locale.code];
    // A repeated code replaces the whole table, so texts missing from the new catalogue do not
    // linger from the old one.
    texts.clear();
    // Untranslated entries are not stored, which lets FindText return null and GetString move on
    // to the fallback. Of duplicate keys, emplace keeps the first.
    for (const MoCatalog::Entry& entry : catalogue.Entries())
        if (!entry.text.empty()) texts.emplace(KeyOf(entry.context, entry.id), entry.text);

    std::erase_if(_locales, [&](const Locale& known) { return known.code == locale.code; });
    _locales.push_back(locale);
    // Codes are unique here, so the tie-break makes the order total: with equal sort orders "de"
    // precedes "en" however they were loaded.
    std::stable_sort(_locales.begin(), _locales.end(), [](const Locale& a, const Locale& b) {
        return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.code < b.code;
    });
    if (SelectedLocale().code == locale.code) _selected.Set(locale);
}

void Localization::Clear() {
    _locales.clear();
    _texts.clear();
    _fallbackCode.clear();
    _warned.clear();
    _selected.Set(Locale{});
}

int Localization::IndexOf(std::string_view code) const {
    for (std::size_t i = 0; i < _locales.size(); ++i)
        if (_locales[i].code == code) return static_cast<int>(i);
    return -1;
}

bool Localization::SelectLocale(std::string_view code) {
    int index = IndexOf(code);
    if (index < 0) {
        Log::Warning("localisation: there is no locale \"" + std::string(code) + "\"; the selection stays");
        return false;
    }
    _selected.Set(_locales[static_cast<std::size_t>(index)]);
    return true;
}

bool Localization::SelectLocale(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _locales.size()) {
        Log::Warning("localisation: there is no locale number " + std::to_string(index) + " of " +
                     std::to_string(_locales.size()) + "; the selection stays");
        return false;
    }
    _selected.Set(_locales[static_cast<std::size_t>(index)]);
    return true;
}

// The order of the languages outranks exactness: each one tries its full form, then its base,
// before the next gets a turn. "de_AT.UTF-8" is tried as "de_at" and then "de", while a plain "de"
// does not match a locale "de_AT".
void Localization::SelectPreferred(std::span<const std::string> languages) {
    for (const std::string& language : languages) {
        std::string wanted = NormalisedLanguage(language);
        if (wanted.empty() || wanted == "c" || wanted == "posix") continue;
        std::string base = wanted.substr(0, wanted.find('_'));
        for (const std::string& candidate : {wanted, base}) {
            auto found = std::find_if(_locales.begin(), _locales.end(),
                                      [&](const Locale& locale) { return NormalisedLanguage(locale.code) == candidate; });
            if (found != _locales.end()) {
                _selected.Set(*found);
                return;
            }
        }
    }
    if (!_locales.empty()) _selected.Set(_locales.front());
}

// Null when nothing is loaded or the set code is not among the locales. The pointer goes into
// _locales, so AddCatalogue or Clear invalidates it.
const Locale* Localization::FallbackLocale() const {
    if (_locales.empty()) return nullptr;
    int index = _fallbackCode.empty() ? 0 : IndexOf(_fallbackCode);
    return index < 0 ? nullptr : &_locales[static_cast<std::size_t>(index)];
}

std::string Localization::GetString(std::string_view table, std::string_view entry,
                                    std::initializer_list<FormatArgument> arguments) const {
    return GetString(table, entry, std::span<const FormatArgument>(arguments.begin(), arguments.size()));
}

std::string Localization::GetString(std::string_view table, std::string_view entry,
                                    std::span<const FormatArgument> arguments) const {
    const Locale* fallback = FallbackLocale();
    // With nothing selected the fallback's code stands in; the code stays empty only when there is
    // no fallback either.
    const std::string& selected = SelectedLocale().code.empty() && fallback ? fallback->code : SelectedLocale().code;
    if (const std::string* text = FindText(selected, table, entry)) return FormatText(*text, arguments);

    std::string key = KeyOf(table, entry);
    std::string named = "\"" + std::string(entry) + "\" of table \"" + std::string(table) + "\"";
    if (fallback && fallback->code != selected) {
        if (const std::string* text = FindText(fallback->code, table, entry)) {
            // The locale code in the warning key lets the same entry be logged again for another
            // language.
            WarnOnce(selected + key, "localisation: " + selected + " has no text for " + named + "; showing the " +
                                         fallback->code + " text");
            return FormatText(*text, arguments);
        }
    }
    WarnOnce(selected + key, "localisation: no text for " + named + " in " + (selected.empty() ? "any locale" : selected) +
                                 "; showing the key");
    return std::string(entry);
}

const std::string* Localization::FindText(std::string_view code, std::string_view table, std::string_view entry) const {
    auto locale = _texts.find(std::string(code));
    if (locale == _texts.end()) return nullptr;
    // Looking up by EntryKey spares building a joined string on each call. The returned pointer
    // lasts until the locale's catalogue is replaced or Clear runs.
    auto found = locale->second.find(EntryKey{table, entry});
    return found == locale->second.end() ? nullptr : &found->second;
}

// gettext joins a context and its id with EOT; neither may hold one.
constexpr char EntryKeyJoint = '\x04';

std::string Localization::KeyOf(std::string_view table, std::string_view entry) {
    std::string key(table);
    key += EntryKeyJoint;
    key += entry;
    return key;
}

namespace {

// FNV-1a, which hashes a key read in pieces as it hashes the whole.
constexpr std::uint64_t EntryKeyHashStart = 14695981039346656037ull;

std::uint64_t HashEntryKeyBytes(std::uint64_t hash, std::string_view bytes) {
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

}  // namespace

std::size_t Localization::EntryKeyHash::operator()(std::string_view key) const {
    return static_cast<std::size_t>(HashEntryKeyBytes(EntryKeyHashStart, key));
}

// Must equal the hash of the joined string, or lookups would miss stored texts: "menu" and "play"
// are hashed as table, joint and entry, the same nine bytes that KeyOf stores.
std::size_t Localization::EntryKeyHash::operator()(const EntryKey& key) const {
    const std::uint64_t joined = HashEntryKeyBytes(EntryKeyHashStart, key.table);
    return static_cast<std::size_t>(
        HashEntryKeyBytes(HashEntryKeyBytes(joined, std::string_view(&EntryKeyJoint, 1)), key.entry));
}

bool Localization::EntryKeyEqual::operator()(const EntryKey& a, std::string_view b) const {
    // The size test comes first because it guarantees that b[a.table.size()] exists; for "menu"
    // and "play", b must have 4 + 1 + 4 = 9 bytes with the joint at index 4.
    return b.size() == a.table.size() + 1 + a.entry.size() && b.starts_with(a.table) && b[a.table.size()] == EntryKeyJoint &&
           b.substr(a.table.size() + 1) == a.entry;
}

void Localization::WarnOnce(const std::string& key, const std::string& message) const {
    // The second member of insert's result is true only for a key not yet in the set.
    if (_warned.insert(key).second) Log::Warning(message);
}

}  // namespace engine
