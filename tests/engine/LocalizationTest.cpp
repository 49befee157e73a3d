/*
 * Checks how catalogues of translated texts become selectable locales and how a text is looked up,
 * falling back from the selected locale to the fallback locale and then to the key itself.
 * Catalogue sources are written as strings, compiled by the test support code and added to a
 * Localization, directly or through a folder of files. The fixture holds an English and a German
 * catalogue and collects warnings, whose exact number several tests compare. Placeholder
 * formatting is tested without a catalogue.
 */
#include "engine/Localization.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CompiledCatalogue.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;
using engine::Localization;
using testing_support::CompiledBytes;
using testing_support::CompiledCatalogue;

// Builds the source text of a catalogue: the entry with the empty msgid is the header, and the
// blank line after it separates it from the given entries. Catalogue("de", 1, "") describes locale
// "de" named "de name" with sort order 1.
std::string Catalogue(const std::string& code, int sortOrder, const std::string& entries) {
    return "msgid \"\"\nmsgstr \"\"\n\"Language: " + code + "\\n\"\n\"X-Language-Name: " + code + " name\\n\"\n" +
           "\"X-Sort-Order: " + std::to_string(sortOrder) + "\\n\"\n\n" + entries;
}

// Members are destroyed in reverse order, so the sink goes before the vector its callback fills,
// and texts goes before both.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        texts.AddCatalogue(CompiledCatalogue(Catalogue("en", 0,
                                                      "msgctxt \"Battle\"\nmsgid \"retry\"\nmsgstr \"Retry\"\n\n"
                                                      "msgctxt \"Battle\"\nmsgid \"only_en\"\nmsgstr \"English only\"\n\n"
                                                      "msgctxt \"Battle\"\nmsgid \"level\"\nmsgstr \"Level {0} of {1}\"\n")));
        texts.AddCatalogue(CompiledCatalogue(Catalogue("de", 1,
                                                      "msgctxt \"Battle\"\nmsgid \"retry\"\nmsgstr \"Nochmal\"\n\n"
                                                      "msgctxt \"Battle\"\nmsgid \"only_en\"\nmsgstr \"\"\n\n"
                                                      "msgctxt \"Battle\"\nmsgid \"level\"\nmsgstr \"Stufe {0} von {1}\"\n")));
    }

    std::vector<std::string> warnings;
    engine::ScopedLogSink sink{[this](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
    }};
    Localization texts;
};

TEST_F(LocalizationTest, LocalesAreListedBySortOrderAndTheSelectionIsObservable) {
    ASSERT_EQ(texts.AvailableLocales().size(), 2u);
    EXPECT_EQ(texts.AvailableLocales()[0], (engine::Locale{"en", "en name", 0}));
    EXPECT_EQ(texts.AvailableLocales()[1].code, "de");
    EXPECT_EQ(texts.IndexOf("de"), 1);
    EXPECT_EQ(texts.IndexOf("fr"), -1);

    std::vector<std::string> seen;
    // Subscribing reports the current value at once; nothing is selected yet, so the first code
    // seen is the empty one.
    auto subscription = texts.ObserveSelectedLocale().Subscribe([&](const engine::Locale& l) { seen.push_back(l.code); });
    EXPECT_TRUE(texts.SelectLocale(1));
    EXPECT_TRUE(texts.SelectLocale("de"));  // unchanged: no second notice
    EXPECT_FALSE(texts.SelectLocale("fr"));
    EXPECT_FALSE(texts.SelectLocale(2));
    EXPECT_FALSE(texts.SelectLocale(-1));
    EXPECT_EQ(texts.SelectedLocale().code, "de");
    EXPECT_EQ(seen, (std::vector<std::string>{"", "de"}));
    // The unknown code and the two indices outside 0 to 1 are refused with one warning apiece.
    EXPECT_EQ(warnings.size(), 3u);
    subscription.Dispose();
}

TEST_F(LocalizationTest, MissingTextsFallBackToTheFallbackLocaleThenTheKeyWarningOncePerKey) {
    texts.SelectLocale("de");
    EXPECT_EQ(texts.GetString("Battle", "retry"), "Nochmal");
    EXPECT_EQ(texts.GetString("Battle", "level", {3, "fünf"}), "Stufe 3 von fünf");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texts.GetString("Battle", "only_en"), "English only");  // an empty msgstr is untranslated
        EXPECT_EQ(texts.GetString("Battle", "nowhere"), "nowhere");
        EXPECT_EQ(texts.GetString("Menu", "retry"), "retry");  // tables keep their entries apart
    }
    // Nine lookups missed in German, but the three distinct table and key pairs warn once:
    // Battle/only_en, Battle/nowhere and Menu/retry, in the order of their first lookup.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("\"only_en\" of table \"Battle\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("showing the key"), std::string::npos) << warnings[1];

    texts.SelectLocale("en");
    EXPECT_EQ(texts.GetString("Battle", "level", {3, 5}), "Level 3 of 5");
    EXPECT_EQ(texts.GetString("Battle", "nowhere"), "nowhere");
    EXPECT_EQ(warnings.size(), 4u);  // a key missing in another locale is told again

    texts.SetFallbackLocale("de");
    EXPECT_EQ(texts.FallbackLocale()->code, "de");
    texts.SelectLocale("en");
    // FindText looks in the named locale without falling back: "fr" gives null although the
    // fallback German has the text.
    EXPECT_EQ(*texts.FindText("de", "Battle", "retry"), "Nochmal");
    EXPECT_EQ(texts.FindText("de", "Battle", "only_en"), nullptr);
    EXPECT_EQ(texts.FindText("fr", "Battle", "retry"), nullptr);
}

// Table and key must stay separate parts of a lookup: "ab" with "c" and "a" with "bc" both join to
// "abc", yet they are different entries.
TEST(LocalizationKeysTest, AnEntryIsFoundOnlyInItsOwnTable) {
    Localization texts;
    texts.AddCatalogue(CompiledCatalogue(Catalogue("en", 0,
                                                  "msgctxt \"ab\"\nmsgid \"c\"\nmsgstr \"ab c\"\n\n"
                                                  "msgctxt \"a\"\nmsgid \"bc\"\nmsgstr \"a bc\"\n\n"
                                                  "msgctxt \"Menu\"\nmsgid \"c\"\nmsgstr \"menu c\"\n")));
    struct Case {
        const char *table, *entry, *text;
    };
    // The last three pairs name no entry but resemble one: "abc" with an empty key joins to the
    // same letters, "b" is the start of "bc", and the empty key is the start of any key in Menu.
    for (Case c : {Case{"ab", "c", "ab c"}, {"a", "bc", "a bc"}, {"Menu", "c", "menu c"}, {"abc", "", nullptr},
                   {"a", "b", nullptr}, {"Menu", "", nullptr}}) {
        const std::string* text = texts.FindText("en", c.table, c.entry);
        SCOPED_TRACE(std::string(c.table) + " / " + c.entry);
        if (c.text) {
            ASSERT_TRUE(text);
            EXPECT_EQ(*text, c.text);
        } else {
            EXPECT_FALSE(text);
        }
    }
}

TEST_F(LocalizationTest, ThePreferredLanguageIsMatchedBySystemNamesAndElseTheFirstLocaleIsChosen) {
    // Region, encoding and modifier parts do not hinder a match, nor does upper case: "EN_us@x"
    // selects "en". "C" and "POSIX" match nothing here, so the search goes on to "de-AT".
    struct Case {
        std::vector<std::string> languages;
        const char* selected;
    } cases[] = {
        {{"de_DE.UTF-8"}, "de"},
        {{"C", "POSIX", "de-AT"}, "de"},
        {{"fr_FR", "EN_us@x"}, "en"},
        {{"fr_FR", ""}, "en"},  // nothing offered: the first locale
    };
    for (const Case& c : cases) {
        Localization fresh;
        // German is added first but sorts second, so a choice of "en" for want of a match shows
        // that the first locale is meant by sort order.
        fresh.AddCatalogue(CompiledCatalogue(Catalogue("de", 1, "")));
        fresh.AddCatalogue(CompiledCatalogue(Catalogue("en", 0, "")));
        fresh.SelectPreferred(c.languages);
        EXPECT_EQ(fresh.SelectedLocale().code, c.selected) << c.languages.front();
    }
    texts.SelectLocale("de");
    std::vector<std::string> french{"fr"};
    // Without a match the existing selection is not kept: it moves from German to the first
    // locale.
    texts.SelectPreferred(french);
    EXPECT_EQ(texts.SelectedLocale().code, "en");
}

TEST_F(LocalizationTest, NothingSelectedReadsTheFallbackAndNoLocalesReadTheKey) {
    EXPECT_EQ(texts.SelectedLocale().code, "");
    EXPECT_EQ(texts.GetString("Battle", "retry"), "Retry");
    texts.Clear();
    EXPECT_EQ(texts.FallbackLocale(), nullptr);
    EXPECT_EQ(texts.GetString("Battle", "retry", {1}), "retry");
    EXPECT_EQ(warnings.size(), 1u);
}

TEST(LocalizationFolderTest, AFolderGivesOneLocalePerCatalogueAndSelectsTheFirst) {
    fs::path folder = fs::temp_directory_path() / ("ringbound-locale-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // A catalogue cut short is left out, naming its file.
    std::string german = CompiledBytes(Catalogue("de", 1, "msgid \"j\"\nmsgstr \"J\"\n"));
    std::ofstream(folder / "de.mo", std::ios::binary) << german.substr(0, german.size() - 4);
    // No header: the file's name is the code.
    std::ofstream(folder / "pl.mo", std::ios::binary) << CompiledBytes("msgid \"k\"\nmsgstr \"Zażółć\"\n");
    std::ofstream(folder / "en.mo", std::ios::binary) << CompiledBytes(Catalogue("en", 0, "msgid \"k\"\nmsgstr \"K\"\n"));
    std::ofstream(folder / "notes.txt") << "not a catalogue";
    std::ofstream(folder / "en.po") << "msgid \"k\"\nmsgstr \"from the source, not read\"\n";

    std::vector<std::string> warnings;
    // Takes messages of every level, so the single entry expected below also shows that notes.txt
    // and en.po are passed over in silence.
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view message) { warnings.emplace_back(message); });
    Localization texts;
    EXPECT_EQ(texts.LoadFolder(folder), 2);
    ASSERT_EQ(texts.AvailableLocales().size(), 2u);
    EXPECT_EQ(texts.AvailableLocales()[1].code, "pl");  // no sort order: 0, after "en"
    EXPECT_EQ(texts.SelectedLocale().code, "en");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find((folder / "de.mo").string()), std::string::npos) << warnings[0];
    EXPECT_EQ(texts.GetString("", "k"), "K");
    texts.SelectLocale("pl");
    EXPECT_EQ(texts.GetString("", "k"), "Zażółć");

    EXPECT_EQ(Localization().LoadFolder(folder / "missing"), 0);
    fs::remove_all(folder);
}

TEST(TextFormatTest, PlaceholdersTakeTheirArgumentsAndEverythingElseStaysAsWritten) {
    // With arguments "a" and -7, {01} reads as index 1. Index 2 has no argument and 99999999999999
    // does not fit 32 bits, so both stay as written, as do {x}, {} and the unclosed {0; doubled
    // braces give one brace.
    struct Case {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"{0} of {1}, {0} again", "a of -7, a again"},
        {"{{0}} and }} {{", "{0} and } {"},
        {"{2} {x} {} {0", "{2} {x} {} {0"},
        {"{01}", "-7"},
        {"{99999999999999}", "{99999999999999}"},
        {"no placeholders", "no placeholders"},
        {"", ""},
    };
    std::vector<engine::FormatArgument> arguments{"a", -7};
    for (const Case& c : cases) EXPECT_EQ(engine::FormatText(c.pattern, arguments), c.expected) << c.pattern;
}

}  // namespace
