/*
 * Checks the reader of compiled catalogues against msgfmt output: one source text is compiled,
 * parsed and compared entry by entry, then damaged copies of it are parsed to see that they are
 * refused with a fitting problem.
 */
#include "engine/MoCatalog.h"

#include <gtest/gtest.h>

#include <string>

#include "CompiledCatalogue.h"

namespace {

using engine::MoCatalog;
using testing_support::CompiledBytes;

const std::string Po = R"(msgid ""
msgstr ""
"Language: de\n"
"X-Sort-Order: 1\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgctxt "Battle"
msgid "retry"
msgstr "Nochmal"

msgctxt ""
msgid "empty_table"
msgstr "Leer"

msgid "plain"
msgstr ""
"two "
"lines"

msgid "one_shot"
msgid_plural "shots"
msgstr[0] "ein Schuss"
msgstr[1] "Schüsse"

#, fuzzy
msgid "unsure"
msgstr "Vielleicht"
)";

// Returns null when no entry has this pair; otherwise a pointer into the catalogue, which has to
// outlive it.
const MoCatalog::Entry* Find(const MoCatalog& catalog, const std::string& context, const std::string& id) {
    for (const auto& entry : catalog.Entries())
        if (entry.context == context && entry.id == id) return &entry;
    return nullptr;
}

TEST(MoCatalog, ReadsWhatMsgfmtWritesInEitherByteOrder) {
    for (const char* order : {"--endianness=little", "--endianness=big"}) {
        SCOPED_TRACE(order);
        MoCatalog catalog = MoCatalog::Parse(CompiledBytes(Po, order));
        ASSERT_TRUE(catalog.Problem().empty()) << catalog.Problem();
        EXPECT_EQ(catalog.HeaderField("Language"), "de");
        EXPECT_EQ(catalog.HeaderField("X-Sort-Order"), "1");
        // The source has six entries counting the header; the header and the fuzzy one drop out.
        ASSERT_EQ(catalog.Entries().size(), 4u);  // no header, no fuzzy entry
        ASSERT_NE(Find(catalog, "Battle", "retry"), nullptr);
        EXPECT_EQ(Find(catalog, "Battle", "retry")->text, "Nochmal");
        ASSERT_NE(Find(catalog, "", "empty_table"), nullptr);
        EXPECT_EQ(Find(catalog, "", "plain")->text, "two lines");
        EXPECT_EQ(Find(catalog, "", "one_shot")->text, "ein Schuss");  // a plural reads as its first form
    }
}

TEST(MoCatalog, ADamagedFileIsRefusedWithItsName) {
    const std::string good = CompiledBytes(Po);
    // Tries each proper prefix, the empty one included, so a check that misses even the last byte
    // shows up.
    for (std::size_t length = 0; length < good.size(); ++length) {
        MoCatalog cut = MoCatalog::Parse(std::string_view(good).substr(0, length), "de.mo");
        ASSERT_FALSE(cut.Problem().empty()) << "cut at " << length;
        EXPECT_TRUE(cut.Problem().starts_with("de.mo: ")) << cut.Problem();
        EXPECT_TRUE(cut.Entries().empty());
    }
    // Overwrites one 32-bit word, lowest byte first, in a copy of the good file.
    auto withWord = [&](std::size_t at, std::uint32_t value) {
        std::string bytes = good;
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
        return MoCatalog::Parse(bytes, "de.mo");
    };
    // A .mo file starts with seven words: magic, revision, count, then the offset of the table of
    // originals at byte 12. That table starts at 28 here, holding length and offset pairs. Values
    // near the 32-bit limit catch sums that wrap: 0xFFFFFFF0 plus 40 bytes for five pairs would
    // give 24.
    struct Case {
        const char* name;
        std::size_t at;
        std::uint32_t value;
        const char* problem;
    } cases[] = {
        {"not the magic number", 0, 0x12345678, "not a compiled catalogue"},
        {"an unknown revision", 4, 0x00010000, "revision"},
        {"a count past every table", 8, 0xFFFFFFFF, "table of strings past its end"},
        {"a table past the end", 12, 0xFFFFFFF0, "table of strings past its end"},
        {"a string past the end", 28 + 4, 0xFFFFFFF0, "past the end"},
        {"a string longer than the file", 28, 0x7FFFFFFF, "past the end"},
    };
    for (const Case& c : cases) {
        MoCatalog damaged = withWord(c.at, c.value);
        EXPECT_NE(damaged.Problem().find(c.problem), std::string::npos) << c.name << ": " << damaged.Problem();
    }
}

}  // namespace
