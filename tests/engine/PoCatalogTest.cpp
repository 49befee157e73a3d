/*
 * Checks how PoCatalog::Parse turns PO text into entries, header fields and a list of problems.
 * The tests parse text written in the code and look at what came out, as bad input does not stop
 * the parse but is recorded as a problem while the entries around it are still read. The problems
 * are checked for their wording and for the source name and line in front.
 */
#include "engine/PoCatalog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::PoCatalog;

TEST(PoCatalogTest, ReadsContextsEscapesContinuedStringsAndTheHeader) {
    auto catalogue = PoCatalog::Parse(
        "\xEF\xBB\xBF# translator's note\r\n"
        "msgid \"\"\r\n"
        "msgstr \"\"\r\n"
        "\"Language: de\\n\"\r\n"
        "\"X-Sort-Order: 1\\n\"\r\n"
        "\r\n"
        "#. extracted comment\n"
        "#: src/somewhere.cpp:12\n"
        "msgctxt \"Battle\"\n"
        "msgid \"pause_title\"\n"
        "msgstr \"Pause\"\n"
        "msgctxt \"Battle\"\n"  // no blank line between entries
        "msgid \"hint\"\n"
        "msgstr \"\"\n"
        "  \"Zeile eins\\n\"\n"
        "\"\\\"zwei\\\"\\t\\\\ \\x41\\101 Stärke\"\n"
        "\n"
        "msgid \"no_context\"\n"
        "msgstr \"plain\"\n");

    // Problems().front() is evaluated only when the expectation fails, so it is not called on an
    // empty list.
    EXPECT_TRUE(catalogue.Problems().empty()) << catalogue.Problems().front();
    EXPECT_EQ(catalogue.HeaderField("Language"), "de");
    EXPECT_EQ(catalogue.HeaderField("X-Sort-Order"), "1");
    EXPECT_EQ(catalogue.HeaderField("Missing"), "");
    ASSERT_EQ(catalogue.Entries().size(), 3u);
    const auto& pause = catalogue.Entries()[0];
    EXPECT_EQ(pause.context, "Battle");
    EXPECT_EQ(pause.id, "pause_title");
    EXPECT_EQ(pause.text, "Pause");
    EXPECT_EQ(pause.line, 10);
    // The pieces after msgstr are joined without a separator, and \x41 and \101 are both A, hence
    // AA.
    EXPECT_EQ(catalogue.Entries()[1].text, "Zeile eins\n\"zwei\"\t\\ AA Stärke");
    EXPECT_EQ(catalogue.Entries()[2].context, "");
    EXPECT_EQ(catalogue.Entries()[2].text, "plain");
}

TEST(PoCatalogTest, FuzzyObsoleteAndPluralEntriesAreReadAsGettextReadsThem) {
    auto catalogue = PoCatalog::Parse(
        "#, fuzzy\n"
        "msgid \"guess\"\n"
        "msgstr \"a translator's guess\"\n"
        "\n"
        "#~ msgid \"old\"\n"
        "#~ msgstr \"gone\"\n"
        "\n"
        "msgid \"heart\"\n"
        "msgid_plural \"hearts\"\n"
        "msgstr[0] \"Herz\"\n"
        "msgstr[1] \"Herzen\"\n");
    // The fuzzy and the obsolete entry are left out without a problem, and the plural entry takes
    // its text from msgstr[0].
    EXPECT_TRUE(catalogue.Problems().empty());
    ASSERT_EQ(catalogue.Entries().size(), 1u);
    EXPECT_EQ(catalogue.Entries()[0].id, "heart");
    EXPECT_EQ(catalogue.Entries()[0].text, "Herz");
}

// A broken entry is skipped with a problem naming its line; the entries around it survive.
TEST(PoCatalogTest, BrokenEntriesAreSkippedAndReportedWithTheirLine) {
    struct Case {
        const char* broken;
        const char* mentioned;
    } cases[] = {
        {"msgid \"a\"\nmsgstr \"unterminated\n", "double quotes"},
        {"msgid \"a\"\nmsgstr \"bad \\q escape\"\n", "escape \\q"},
        {"msgid \"a\"\nmsgstr \"quote \" inside\"\n", "double quote"},
        {"msgid \"a\"\nmsgstr \"lone \\\"\n", "lone backslash"},
        {"msgid \"a\"\nmsgtxt \"typo\"\n", "unknown keyword \"msgtxt\""},
        {"msgid \"a\"\n", "has no msgstr"},
        {"msgstr \"orphan\"\n", "msgstr without msgid"},
        {"\"continues nothing\"\nmsgid \"a\"\nmsgstr \"x\"\n", "continues nothing"},
        {"msgid \"first\"\nmsgstr \"kept\"\n\nmsgid \"first\"\nmsgstr \"again\"\n", "stands twice"},
    };
    for (const Case& c : cases) {
        // Each broken piece stands between two good entries, so both losing the entry before and
        // swallowing the one after would show below.
        std::string text = std::string("msgid \"before\"\nmsgstr \"ok\"\n\n") + c.broken + "\nmsgid \"after\"\nmsgstr \"ok\"\n";
        auto catalogue = PoCatalog::Parse(text, "x.po");
        ASSERT_EQ(catalogue.Problems().size(), 1u) << c.broken;
        EXPECT_NE(catalogue.Problems()[0].find(c.mentioned), std::string::npos) << catalogue.Problems()[0];
        EXPECT_TRUE(catalogue.Problems()[0].starts_with("x.po:")) << catalogue.Problems()[0];
        // At least two, because the doubled msgid still leaves its first entry, which makes three.
        ASSERT_GE(catalogue.Entries().size(), 2u) << c.broken;
        EXPECT_EQ(catalogue.Entries().front().id, "before") << c.broken;
        EXPECT_EQ(catalogue.Entries().back().id, "after") << c.broken;
    }
    auto duplicate = PoCatalog::Parse("msgid \"k\"\nmsgstr \"first\"\n\nmsgid \"k\"\nmsgstr \"second\"\n");
    ASSERT_EQ(duplicate.Entries().size(), 1u);
    EXPECT_EQ(duplicate.Entries()[0].text, "first");
    EXPECT_EQ(duplicate.Problems()[0].substr(0, 12), "catalogue:4:");
}

TEST(PoCatalogTest, EmptyAndCommentOnlyTextsHaveNoEntriesAndNoProblems) {
    for (const char* text : {"", "\n\n", "# only a comment\n", "\xEF\xBB\xBF"}) {
        auto catalogue = PoCatalog::Parse(text);
        EXPECT_TRUE(catalogue.Entries().empty());
        EXPECT_TRUE(catalogue.Problems().empty());
    }
}

}  // namespace
