/*
 * Turns the stored value of the level grades into an EnemiesSave, noting the faults it meets
 * instead of failing. EnemiesSave::Read parses the text and goes down through ReadChapter to
 * ReadLevel, with ReadObject checking the field names at each of these depths. They all report to
 * the same EnemiesSave, so a change in its damage count shows whether the part just read was
 * damaged.
 */
#include "game/enemy/common/enemiesList/EnemiesSave.h"

#include <cstdint>

#include "engine/JsonParse.h"

namespace enemy::common::enemiesList {

std::string Shown(const nlohmann::json& value) {
    // Bytes that are not valid UTF-8 are replaced, as dump would otherwise throw while a damage
    // line is being built. A longer text keeps 37 bytes plus the three dots, 40 in all.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

namespace {

using Json = nlohmann::json;

// Reads an object's fields: the wanted ones go to `read`; any other is noted as unknown.
template <class ReadField>
void ReadObject(const Json& object, const std::vector<std::string>& known, const std::string& where,
                EnemiesSave& save, ReadField read) {
    for (const auto& [name, value] : object.items()) {
        bool isKnown = false;
        for (const auto& field : known) isKnown = isKnown || field == name;
        // Noting a stray field does not stop the read: the wanted fields still reach `read` below.
        if (!isKnown) save.AddDamage(where + ": unknown field \"" + name + "\"");
    }
    for (const auto& field : known) {
        auto found = object.find(field);
        if (found == object.end()) save.AddDamage(where + ": no \"" + field + "\"");
        else read(*found);
    }
}

EnemyData ReadLevel(const Json& entry, const std::string& where, EnemiesSave& save) {
    EnemyData level;
    if (!entry.is_object()) {
        save.AddDamage(where + ": " + Shown(entry) + " is not a level's record");
        return level;
    }
    ReadObject(entry, {"winType"}, where, save, [&](const Json& grade) {
        // A number past the range of int64 reads as a negative one here, so it is no grade either.
        bool isGrade = grade.is_number_integer() && grade.get<std::int64_t>() >= static_cast<int>(WinType::None) &&
                       grade.get<std::int64_t>() <= static_cast<int>(WinType::Gold);
        // A grade of 2 is taken, while 7 and 2.0 are damage and leave None: a JSON number written
        // with a fraction is no integer here.
        if (isGrade) level.winType = static_cast<WinType>(grade.get<int>());
        else save.AddDamage(where + ": \"winType\" " + Shown(grade) + " is not a grade from 0 to 3");
    });
    return level;
}

EnemyGroupData ReadChapter(const Json& entry, std::size_t g, EnemiesSave& save) {
    std::string where = "chapter " + std::to_string(g);
    EnemyGroupData chapter;
    if (!entry.is_object()) {
        save.AddDamage(where + ": " + Shown(entry) + " is not a chapter's record");
        return chapter;
    }
    ReadObject(entry, {"enemies"}, where, save, [&](const Json& levels) {
        if (!levels.is_array()) {
            save.AddDamage(where + ": \"enemies\" " + Shown(levels) + " is not a list of levels");
            return;
        }
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // The count is compared and not the list, which stops growing at ListedDamage. Any
            // fault in the entry keeps it out of readLevels, so a level with a good grade and a
            // stray field keeps its grade but does not count as read well.
            std::size_t damageBefore = save.damageCount;
            // A damaged level is still pushed, with None, so that the levels after it keep their
            // index.
            chapter.enemies.push_back(ReadLevel(levels[i], where + " level " + std::to_string(i), save));
            if (save.damageCount == damageBefore) save.readLevels.insert({g, i});
        }
    });
    return chapter;
}

}  // namespace

void EnemiesSave::AddDamage(std::string what) {
    if (damage.size() < ListedDamage) damage.push_back(std::move(what));
    ++damageCount;
}

EnemiesSave EnemiesSave::Read(const Json& stored) {
    EnemiesSave save;
    const Json* record = &stored;
    // Declared out here because `record` may point into it until the end of the method.
    engine::JsonParse parsed;
    if (stored.is_string()) {
        parsed = engine::JsonParse::Of(stored.get_ref<const std::string&>());
        if (!parsed.Ok()) {
            save.AddDamage("the saved text " + parsed.error);
            return save;
        }
        record = &parsed.value;
    } else {
        // The fault is noted and the read goes on: an object is still searched for its chapters,
        // while a number such as 5 gets a second line below and ends there.
        save.AddDamage("the save is " + Shown(stored) + ", not a text");
    }
    if (!record->is_object()) {
        save.AddDamage("the save " + Shown(*record) + " is not a record of chapters");
        return save;
    }
    ReadObject(*record, {"enemyGroupList"}, "the save", save, [&](const Json& chapters) {
        if (!chapters.is_array()) {
            save.AddDamage("the save's \"enemyGroupList\" " + Shown(chapters) + " is not a list of chapters");
            return;
        }
        for (std::size_t g = 0; g < chapters.size(); ++g)
            save.data.enemyGroupList.push_back(ReadChapter(chapters[g], g, save));
    });
    return save;
}

}  // namespace enemy::common::enemiesList
