#pragma once

#include <filesystem>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Locale.h"
#include "engine/MoCatalog.h"
#include "engine/TextFormat.h"
#include "rx/Observable.h"
#include "rx/ObservableValue.h"

namespace engine {

// The game's texts in every language it offers. Each locale comes from one
// catalogue (a .mo file, compiled by msgfmt from its .po) whose header names it;
// the message context of an entry is its string table, the msgid its key.
//
// A text missing from the selected locale (absent, or with an empty msgstr) is
// taken from the fallback locale, and failing that the key itself is shown; each
// missing key is logged once.
class Localization {
public:
    static constexpr const char* CatalogueExtension = ".mo";
    // Header fields of a catalogue that describe its locale.
    static constexpr const char* CodeField = "Language";
    static constexpr const char* NameField = "X-Language-Name";
    static constexpr const char* SortOrderField = "X-Sort-Order";

    Localization() = default;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // The program's texts; empty until the app loads the catalogues.
    static Localization& Instance();

    // Adds every catalogue of the folder and selects the first locale when none is
    // selected yet. A file that cannot be read is left out with a warning naming it,
    // never thrown. Returns the number of locales read.
    int LoadFolder(const std::filesystem::path& folder);
    // Adds the catalogue's locale, replacing one of the same code. `defaultCode`
    // serves when its header names no language.
    void AddCatalogue(const MoCatalog& catalogue, std::string_view defaultCode = "");
    // No locales, nothing selected, no fallback set.
    void Clear();

    // By sort order, then code.
    const std::vector<Locale>& AvailableLocales() const { return _locales; }
    // The index in AvailableLocales, or -1.
    int IndexOf(std::string_view code) const;

    // An empty Locale while nothing is selected.
    const Locale& SelectedLocale() const { return _selected.Value(); }
    // Replays the selected locale, then tells every change.
    rx::Observable<Locale> ObserveSelectedLocale() const { return _selected.AsObservable(); }
    // Unknown codes and indices are logged and change nothing; false then.
    bool SelectLocale(std::string_view code);
    bool SelectLocale(int index);
    // The package's own choice: the first of `languages` offered (system names such as
    // "de_DE.UTF-8" match "de"), else the first locale.
    void SelectPreferred(std::span<const std::string> languages);

    // Where missing texts come from: the first available locale unless set.
    void SetFallbackLocale(std::string code) { _fallbackCode = std::move(code); }
    const Locale* FallbackLocale() const;

    // The text of `entry` in `table` for the selected locale, with the arguments
    // put into its placeholders ({0}, {1}, ...).
    std::string GetString(std::string_view table, std::string_view entry,
                          std::initializer_list<FormatArgument> arguments = {}) const;
    std::string GetString(std::string_view table, std::string_view entry, std::span<const FormatArgument> arguments) const;
    // Exactly this locale's text, without fallback; null when it has none.
    const std::string* FindText(std::string_view code, std::string_view table, std::string_view entry) const;

private:
    // An entry of a table as its key is spelt (KeyOf), looked up without joining the two.
    struct EntryKey {
        std::string_view table, entry;
    };
    struct EntryKeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const;
        std::size_t operator()(const EntryKey& key) const;
    };
    struct EntryKeyEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a == b; }
        bool operator()(const EntryKey& a, std::string_view b) const;
        bool operator()(std::string_view a, const EntryKey& b) const { return (*this)(b, a); }
    };
    using Texts = std::unordered_map<std::string, std::string, EntryKeyHash, EntryKeyEqual>;

    static std::string KeyOf(std::string_view table, std::string_view entry);
    void WarnOnce(const std::string& key, const std::string& message) const;

    std::vector<Locale> _locales;
    // Per locale code: texts by table and entry (KeyOf).
    std::unordered_map<std::string, Texts> _texts;
    rx::ObservableValue<Locale> _selected;
    std::string _fallbackCode;
    mutable std::set<std::string> _warned;
};

}  // namespace engine
