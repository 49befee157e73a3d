/*
 * Checks the conversion of plain structs to JSON and back. Each record names its members once, in
 * Fields, and both ToJson and FromJsonOverwrite go through that list with a visitor. Reading
 * overlays a record that already has values, which is why many tests start from a filled one and
 * check what survives. A failed read must leave all of it as it was.
 */
#include "engine/JsonRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stored as its number, so changing a value here changes the meaning of saved text.
enum class Grade { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

struct Level {
    Grade grade = Grade::None;
    int attempts = 0;
    float bestTime = 0;
    bool unlocked = false;
    std::string name;

    // The order of the calls is the order in the written text, and the strings are the keys. A
    // member left out here would be neither saved nor loaded.
    template <class Visitor>
    void Fields(Visitor& v) {
        v("grade", grade);
        v("attempts", attempts);
        v("bestTime", bestTime);
        v("unlocked", unlocked);
        v("name", name);
    }
    bool operator==(const Level&) const = default;
};

struct Chapter {
    std::vector<Level> levels;
    std::vector<int> stars;
    // Its elements are packed bits without a bool& to hand out, so it tests a different path from
    // the other lists.
    std::vector<bool> seen;

    template <class Visitor>
    void Fields(Visitor& v) {
        v("levels", levels);
        v("stars", stars);
        v("seen", seen);
    }
    bool operator==(const Chapter&) const = default;
};

struct Progress {
    int version = 1;
    std::vector<Chapter> chapters;

    template <class Visitor>
    void Fields(Visitor& v) {
        v("version", version);
        v("chapters", chapters);
    }
    bool operator==(const Progress&) const = default;
};

Level NamedLevel(std::string name, Grade grade, int attempts) {
    Level level;
    level.name = std::move(name);
    level.grade = grade;
    level.attempts = attempts;
    return level;
}

TEST(JsonRecordTest, WritesCompactJsonInFieldOrder) {
    // 0.3f has to come out as 0.3, without the digits a conversion to double would add. The two
    // UTF-8 bytes pass unescaped; the expected text is split around them because raw strings do
    // not process \x.
    Level level{Grade::Gold, 2, 0.3f, true, "k\xC3\xB6nig"};
    EXPECT_EQ(engine::ToJson(level), R"({"grade":3,"attempts":2,"bestTime":0.3,"unlocked":true,"name":"k)"
                                     "\xC3\xB6"
                                     R"(nig"})");

    Progress progress;
    progress.chapters = {Chapter{{NamedLevel("a", Grade::Silver, 1)}, {1, 2}, {true, false}}, Chapter{}};
    EXPECT_EQ(engine::ToJson(progress),
              R"({"version":1,"chapters":[{"levels":[{"grade":2,"attempts":1,"bestTime":0.0,"unlocked":false,)"
              R"("name":"a"}],"stars":[1,2],"seen":[true,false]},{"levels":[],"stars":[],"seen":[]}]})");
}

TEST(JsonRecordTest, RoundTripsNestedRecords) {
    Progress saved;
    saved.version = 4;
    // Takes in the awkward values too: an empty name, empty lists and a zero grade. 12.125 is
    // exact in binary.
    saved.chapters = {Chapter{{NamedLevel("one", Grade::Gold, 3), NamedLevel("two", Grade::Bronze, 9)}, {3}, {true}},
                      Chapter{{Level{Grade::None, 0, 12.125f, true, ""}}, {}, {}}};

    Progress loaded;
    auto result = engine::FromJsonOverwrite(engine::ToJson(saved), loaded);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(loaded, saved);
}

TEST(JsonRecordTest, PresentFieldsReplaceAndAbsentFieldsKeepTheirValues) {
    Level level = NamedLevel("kept", Grade::Bronze, 5);
    // The unknown key is skipped without an error.
    ASSERT_TRUE(engine::FromJsonOverwrite(R"({"grade":3,"unlocked":true,"unknown":[1]})", level).ok());
    EXPECT_EQ(level, (Level{Grade::Gold, 5, 0, true, "kept"}));
}

TEST(JsonRecordTest, ListsTakeTheSavedLengthAndOverwriteEntriesInPlace) {
    Chapter chapter;
    chapter.levels = {NamedLevel("first", Grade::None, 1), NamedLevel("second", Grade::None, 2)};
    chapter.stars = {7, 8, 9};
    chapter.seen = {false};

    // Longer than the record's: existing entries keep their absent fields, new ones start default.
    ASSERT_TRUE(engine::FromJsonOverwrite(
                    R"({"levels":[{"grade":1},{"attempts":20},{"grade":3}],"stars":[1,2,3,4],"seen":[true,true]})",
                    chapter)
                    .ok());
    // The first entry gets only a grade and keeps its 1 attempt; the second gets only attempts and
    // keeps its name. The third did not exist, so all but its grade is default.
    EXPECT_EQ(chapter.levels, (std::vector<Level>{NamedLevel("first", Grade::Bronze, 1),
                                                  NamedLevel("second", Grade::None, 20),
                                                  NamedLevel("", Grade::Gold, 0)}));
    EXPECT_EQ(chapter.stars, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(chapter.seen, (std::vector<bool>{true, true}));

    // Shorter: the tail goes, the kept entries still keep their absent fields.
    ASSERT_TRUE(engine::FromJsonOverwrite(R"({"levels":[{"grade":2}],"stars":[],"seen":[false]})", chapter).ok());
    EXPECT_EQ(chapter.levels, (std::vector<Level>{NamedLevel("first", Grade::Silver, 1)}));
    EXPECT_TRUE(chapter.stars.empty());
    EXPECT_EQ(chapter.seen, (std::vector<bool>{false}));
}

TEST(JsonRecordTest, BadTextIsAnErrorAndLeavesTheRecordUnchanged) {
    struct Case {
        const char* text;
        const char* errorMentions;
    };
    // Each text needs to match only part of the message. Paths name the exact entry, as in
    // chapters[0].levels[1].grade. 99999999999 is too large for an int and 1e300 for a float,
    // whose limit is about 3.4e38.
    const Case cases[] = {
        {"", "malformed"},
        {R"({"version":2,)", "malformed"},
        {"[1,2]", "expected an object"},
        {R"({"version":"2"})", "version: expected an integer, found string"},
        {R"({"version":2.5})", "version: expected an integer"},
        {R"({"version":99999999999})", "out of range"},
        {R"({"version":7,"chapters":{}})", "chapters: expected an array"},
        // The valid fields before the bad one must not leak into the record either.
        {R"({"version":7,"chapters":[{"levels":[{"attempts":1},{"grade":"gold"}]}]})",
         "chapters[0].levels[1].grade: expected an integer, found string"},
        {R"({"chapters":[{"levels":[{"bestTime":true}]}]})", "bestTime: expected a number, found boolean"},
        {R"({"chapters":[{"levels":[{"bestTime":1e300}]}]})", "out of range"},
        {R"({"chapters":[{"levels":[{"unlocked":1}]}]})", "unlocked: expected a boolean, found number"},
        {R"({"chapters":[{"levels":[{"name":null}]}]})", "name: expected a string, found null"},
        {R"({"chapters":[{"seen":[true,0]}]})", "seen[1]: expected a boolean"},
        {R"({"chapters":[3]})", "chapters[0]: expected an object, found number"},
    };
    Progress original;
    original.chapters = {Chapter{{NamedLevel("x", Grade::Silver, 3)}, {1}, {true}}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh copy for each case, so that one failure cannot hide or cause another.
        Progress record = original;
        auto result = engine::FromJsonOverwrite(c.text, record);
        EXPECT_FALSE(result.ok());
        EXPECT_NE(result.error().find(c.errorMentions), std::string::npos) << result.error();
        EXPECT_EQ(record, original);
    }
}

TEST(JsonRecordTest, IntegersReadIntoFloatFields) {
    Level level;
    // This widening goes one way only: 2.5 for an integer field is an error above.
    ASSERT_TRUE(engine::FromJsonOverwrite(R"({"bestTime":3})", level).ok());
    EXPECT_EQ(level.bestTime, 3.0f);
}

}  // namespace
