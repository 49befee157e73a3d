/*
 * Turns a recorded battle into one line of checksummed JSON and back. Writing packs frame steps,
 * inputs and checks into compact differences, each relative to what came before, then adds a
 * checksum over the rest. Reading runs the other way and refuses a text before using it: first its
 * syntax, format, checksum and game version, then each field. Encoder and decoder come in pairs
 * that share the symbol tables and starting values, so a change to one side needs the same change
 * to the other. Helpers throw plain runtime errors, which FromText turns into a ReplayError with
 * the replay's name.
 */
#include "app/Replay.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/GameVersion.h"
#include "engine/AtomicFile.h"
#include "engine/Checksum.h"
#include "engine/JsonParse.h"
#include "engine/StepGrid.h"

namespace app {

namespace {

using Json = nlohmann::json;

// A replay is a few settings and a few KB a minute; anything much larger is no replay.
constexpr std::uintmax_t MaxFileBytes = 64ull * 1024 * 1024;
// Frame steps: one symbol a frame for a step of the nominal step's grid close to it, a mark
// and two symbols for one farther off, an escape and the float's bits for any other, and runs
// written once with their length where that is shorter.
constexpr const char* Symbols = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";
// The asserts below tie the alphabet to the grid: its 63 symbols make Reach 31, and two symbols
// give 63 * 63 = 3969 values, so WideReach is 1984. Changing either reach or the alphabet alone
// stops the build.
constexpr int SymbolCount = 2 * engine::StepGrid::Reach + 1;  // for -Reach ... +Reach tenths
static_assert(std::char_traits<char>::length(Symbols) == SymbolCount);
static_assert(SymbolCount * SymbolCount == 2 * engine::StepGrid::WideReach + 1);
constexpr char Wide = '^';
constexpr char Escape = '~';
constexpr char Run = '*';
constexpr char RunEnd = ';';

// Pads with zeros to `digits`, which may be 16 at most: the buffer holds that many and the
// terminator.
std::string Hex(std::uint64_t value, int digits) {
    char text[17];
    std::snprintf(text, sizeof text, "%0*llx", digits, static_cast<unsigned long long>(value));
    return text;
}

// Offsets are shifted to start at 0 before they index Symbols. Offset 0 becomes index 31, 'V'.
// Offset 40 is beyond 31, so it becomes 40 + 1984 = 2024 = 32 * 63 + 8, written "^W8". An offset
// from the grid must not exceed WideReach, or the indexes would leave the alphabet.
std::string SymbolOf(float delta, const engine::StepGrid& grid) {
    auto k = grid.OffsetOf(delta);
    if (!k) return Escape + Hex(std::bit_cast<std::uint32_t>(delta), 8);
    if (std::abs(*k) <= engine::StepGrid::Reach) return std::string(1, Symbols[*k + engine::StepGrid::Reach]);
    const int wide = *k + engine::StepGrid::WideReach;
    return {Wide, Symbols[wide / SymbolCount], Symbols[wide % SymbolCount]};
}

// Goes from one group of equal steps to the next and writes each group the shorter way. Five
// nominal steps become "V*5;", four characters instead of five; four stay "VVVV", since the run
// would save nothing. An escaped step takes nine characters, so two of them already make a run.
std::string EncodeDeltas(const std::vector<float>& deltas, const engine::StepGrid& grid) {
    std::string out;
    for (std::size_t i = 0; i < deltas.size();) {
        std::size_t j = i + 1;
        // Bits are compared, not values, so that 0 and -0 do not merge into one run and each comes
        // back as it was.
        while (j < deltas.size() && std::bit_cast<std::uint32_t>(deltas[j]) == std::bit_cast<std::uint32_t>(deltas[i]))
            ++j;
        std::string symbol = SymbolOf(deltas[i], grid);
        std::string run = symbol + Run + std::to_string(j - i) + RunEnd;
        if (run.size() < symbol.size() * (j - i)) out += run;
        else
            for (std::size_t k = i; k < j; ++k) out += symbol;
        i = j;
    }
    return out;
}

// Each round reads one step in one of its three forms, then an optional run length that applies to
// it. Text that ends early or holds a stray character throws.
std::vector<float> DecodeDeltas(const std::string& text, const engine::StepGrid& grid) {
    std::vector<float> deltas;
    std::string_view symbols(Symbols);
    for (std::size_t i = 0; i < text.size();) {
        float delta;
        if (text[i] == Escape) {
            // An escaped step is the mark and exactly eight digits, nine characters in all.
            if (i + 9 > text.size()) throw std::runtime_error("the frame steps end inside a step");
            std::uint32_t bits = 0;
            for (std::size_t k = i + 1; k < i + 9; ++k) {
                char c = text[k];
                // Lower case only, as Hex writes them.
                int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
                if (digit < 0) throw std::runtime_error("a frame step's bits are not hexadecimal");
                bits = bits << 4 | static_cast<std::uint32_t>(digit);
            }
            delta = std::bit_cast<float>(bits);
            i += 9;
        } else {
            auto symbol = [&](std::size_t at) {
                if (at >= text.size()) throw std::runtime_error("the frame steps end inside a step");
                auto k = symbols.find(text[at]);
                if (k == std::string_view::npos)
                    throw std::runtime_error(std::string("the frame steps hold the stray character '") + text[at] + "'");
                return static_cast<int>(k);
            };
            if (text[i] == Wide) {
                // The inverse of SymbolOf: "^W8" gives 32 * 63 + 8 - 1984 = 40.
                delta = grid.At(symbol(i + 1) * SymbolCount + symbol(i + 2) - engine::StepGrid::WideReach);
                i += 3;
            } else {
                delta = grid.At(symbol(i) - engine::StepGrid::Reach);
                ++i;
            }
        }
        // Escaped bits can spell any float, including infinities, NaN and negative numbers, none
        // of which can be a time step.
        if (!std::isfinite(delta) || delta < 0) throw std::runtime_error("a frame step is not a time");
        std::size_t count = 1;
        if (i < text.size() && text[i] == Run) {
            auto end = text.find(RunEnd, i);
            // The distance from '*' to ';' is one more than the number of digits, so one to nine
            // digits pass and the count below cannot overflow.
            if (end == std::string::npos || end == i + 1 || end - i > 10)
                throw std::runtime_error("a run of frame steps has no length");
            count = 0;
            for (std::size_t k = i + 1; k < end; ++k) {
                if (text[k] < '0' || text[k] > '9') throw std::runtime_error("a run of frame steps has no length");
                count = count * 10 + static_cast<std::size_t>(text[k] - '0');
            }
            i = end + 1;
        }
        // Tested before the insert, because a few characters can ask for up to 999,999,999 steps
        // and the memory to hold them.
        if (deltas.size() + count > 100'000'000) throw std::runtime_error("the replay holds too many frames");
        deltas.insert(deltas.end(), count, delta);
    }
    return deltas;
}

// The input of frame `to` when every frame after `from` continued the one before.
FrameInput ContinuedTo(const FrameInput& input, std::int64_t from, std::int64_t to) {
    // Continuing twice is continuing once: the fingers rest, the keys stay.
    return from >= 0 && to > from ? input.Continued() : input;
}

// What a check watches, one letter each in the file.
constexpr std::pair<char, const char*> CheckNames[] = {
    {'h', "player_health"}, {'b', "boss_health"}, {'c', "player_cell"}, {'p', "phase"}};

// Checks as "<frames since the last><letter><value>" joined by commas: "1h3,0b300,50b299".
std::string EncodeChecks(const std::vector<Replay::Check>& checks) {
    // The count starts from frame 0, so the first check carries its own frame number. In
    // "1h3,0b300,50b299" the checks fall on frames 1, 1 and 51. Checks must be in frame order:
    // DecodeChecks takes no minus sign.
    std::string out;
    std::int64_t last = 0;
    for (const auto& c : checks) {
        // A name missing from CheckNames keeps the '?', which DecodeChecks refuses, so a new kind
        // of check needs its letter in that table.
        char letter = '?';
        for (auto [l, name] : CheckNames)
            if (c.what == name) letter = l;
        char value[32];
        // Nine significant digits bring any float back exactly.
        std::snprintf(value, sizeof value, "%.9g", c.value);
        if (!out.empty()) out += ',';
        out += std::to_string(c.frame - last) + letter + value;
        last = c.frame;
    }
    return out;
}

std::vector<Replay::Check> DecodeChecks(const std::string& text) {
    std::vector<Replay::Check> checks;
    std::int64_t frame = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = text.find(',', i);
        if (end == std::string::npos) end = text.size();
        std::string entry = text.substr(i, end - i);
        std::size_t letter = entry.find_first_not_of("0123456789");
        // An entry needs at least one digit, a letter and something after it. The limit of twelve
        // digits keeps stoll below within its range.
        if (letter == 0 || letter == std::string::npos || letter > 12 || letter + 1 >= entry.size())
            throw std::runtime_error("a check is not <frames><letter><value>");
        const char* what = nullptr;
        for (auto [l, name] : CheckNames)
            if (entry[letter] == l) what = name;
        if (!what) throw std::runtime_error(std::string("a check watches the unknown '") + entry[letter] + "'");
        char* rest = nullptr;
        std::string number = entry.substr(letter + 1);
        double value = std::strtod(number.c_str(), &rest);
        // strtod stops at the first character it cannot use, so anything left over means the value
        // was not wholly a number.
        if (*rest != '\0' || !std::isfinite(value)) throw std::runtime_error("a check's value is not a number");
        frame += std::stoll(entry.substr(0, letter));
        checks.push_back({frame, what, value});
        i = end + 1;
    }
    return checks;
}

Json Body(const Replay& r) {
    Json inputs = Json::array();
    FrameInput before;
    // Starting at -1 makes each step at least 1, even for an input on frame 0: inputs on frames 0
    // and 12 are written with steps 1 and 12. FromText starts from the same value and refuses a
    // step of 0.
    std::int64_t last = -1;
    for (const auto& [frame, input] : r.inputs) {
        // Frames count on from the entry before; a frame between two entries continued its predecessor.
        inputs.push_back({frame - last, input.ToJson(ContinuedTo(before, last, frame))});
        before = input;
        last = frame;
    }
    return {{"format", Replay::Format},
            {"version", r.version},
            {"level", std::to_string(r.level.group) + ":" + std::to_string(r.level.level)},
            {"seed", r.seed},
            {"battleStart", r.battleStart ? Json{{"spriteSeed", r.battleStart->spriteSeed},
                                                 {"gameTime", r.battleStart->clock.gameTime},
                                                 {"unscaledTime", r.battleStart->clock.unscaledTime},
                                                 {"fixedAccumulator", r.battleStart->clock.fixedAccumulator},
                                                 {"timeScale", r.battleStart->clock.timeScale}}
                                          : Json()},
            {"welcome", r.welcome},
            {"practice", r.practicePhase ? Json(*r.practicePhase) : Json()},
            {"settings", r.settings},
            {"nominalDelta", r.nominalDelta},
            {"frames", r.FrameCount()},
            {"deltas", EncodeDeltas(r.deltas, engine::StepGrid(r.nominalDelta))},
            {"inputs", std::move(inputs)},
            {"checks", EncodeChecks(r.checks)},
            {"outcome", {{"outcome", r.outcome}, {"grade", r.grade}, {"hits", r.hits}}}};
}

// The reference points into `body`, which has to outlive it.
const Json& Field(const Json& body, const char* name) {
    auto found = body.find(name);
    if (found == body.end()) throw std::runtime_error(std::string("it has no \"") + name + "\"");
    return *found;
}

}  // namespace

std::string Replay::ToText() const {
    Json body = Body(*this);
    std::string text = body.dump();
    // The sum covers the dump without the checksum itself. The Json type keeps its keys sorted, so
    // a reader that parses the line, removes this field and dumps again gets the same text.
    body["checksum"] = engine::Checksum(text);
    return body.dump() + "\n";
}

void Replay::Write(const std::filesystem::path& path) const { engine::AtomicFile::Write(path, ToText()); }

Replay Replay::Read(const std::filesystem::path& path) {
    std::error_code error;
    // The size is asked before anything is read, so a huge file is refused without being loaded.
    auto size = std::filesystem::file_size(path, error);
    if (error) throw ReplayError("replay " + path.string() + ": cannot be read (" + error.message() + ")");
    if (size > MaxFileBytes) throw ReplayError("replay " + path.string() + ": too large for a replay");
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // Also catches a file that could not be opened, since its stream is already in a failed state.
    if (!file) throw ReplayError("replay " + path.string() + ": cannot be read");
    return FromText(text.str(), path.string());
}

// The order of the tests decides the message. The checksum comes before the version, so a
// corrupted version reads as damage, and the version comes before the fields, so another version's
// layout is never interpreted.
Replay Replay::FromText(const std::string& text, const std::string& name) {
    auto fail = [&](const std::string& what) { return ReplayError("replay " + name + ": " + what); };
    engine::JsonParse parsed = engine::JsonParse::Of(text);
    if (!parsed.Ok()) throw fail("damaged: the text " + parsed.error);
    Json body = parsed.value;
    if (!body.is_object() || body.value("format", Json()) != Format) throw fail("this is not a Ringbound replay");
    auto checksum = body.find("checksum");
    if (checksum == body.end() || !checksum->is_string()) throw fail("damaged: it has no checksum");
    // Copied out first, because erasing the field invalidates the iterator.
    std::string stated = *checksum;
    body.erase("checksum");
    if (engine::Checksum(body.dump()) != stated) throw fail("damaged: its checksum does not match its contents");
    const Json& version = body.value("version", Json());
    if (!version.is_string() || version != GameVersion)
        throw fail("recorded by version " + (version.is_string() ? version.get<std::string>() : std::string("?")) +
                   " of the game; this is version " + GameVersion + ", which cannot play it");
    try {
        Replay r;
        r.version = version;
        r.level = LevelChoice::Parse(Field(body, "level").get<std::string>());
        r.seed = Field(body, "seed").get<std::uint64_t>();
        // Absent and null both mean a replay without a battle start; the other fields go through
        // Field and have to be there.
        if (auto start = body.find("battleStart"); start != body.end() && !start->is_null()) {
            auto number = [&](const char* field) {
                double value = Field(*start, field).get<double>();
                if (!std::isfinite(value)) throw std::runtime_error(std::string("its battle's ") + field + " is no number");
                return value;
            };
            engine::Clock::Reading clock{.gameTime = number("gameTime"),
                                         .unscaledTime = number("unscaledTime"),
                                         .fixedAccumulator = number("fixedAccumulator"),
                                         .timeScale = static_cast<float>(number("timeScale"))};
            r.battleStart = Replay::BattleStart{Field(*start, "spriteSeed").get<std::uint64_t>(), clock};
        }
        r.welcome = Field(body, "welcome").get<bool>();
        if (const Json& practice = Field(body, "practice"); !practice.is_null()) r.practicePhase = practice.get<int>();
        r.settings = Field(body, "settings");
        if (!r.settings.is_object()) throw std::runtime_error("its settings are not a record");
        r.nominalDelta = Field(body, "nominalDelta").get<float>();
        if (!std::isfinite(r.nominalDelta) || r.nominalDelta <= 0) throw std::runtime_error("its frame step is no time");
        // Needs nominalDelta first: the steps are offsets on the grid built from it, and another
        // value would decode them to other times.
        r.deltas = DecodeDeltas(Field(body, "deltas").get<std::string>(), engine::StepGrid(r.nominalDelta));
        if (Field(body, "frames").get<std::int64_t>() != r.FrameCount())
            throw std::runtime_error("it holds " + std::to_string(r.FrameCount()) + " frame steps, not the " +
                                     std::to_string(Field(body, "frames").get<std::int64_t>()) + " it names");
        std::int64_t last = -1;
        FrameInput before;
        for (const Json& entry : Field(body, "inputs")) {
            std::int64_t step = entry.at(0).get<std::int64_t>();
            // Steps above 0 keep the inputs in strictly rising order. With 10 frames and the last
            // input on frame 7, a step of 2 reaches frame 9 and passes, while 3 would reach frame
            // 10 and throws.
            if (step <= 0 || last + step >= r.FrameCount()) throw std::runtime_error("an input lies outside its frames");
            std::int64_t frame = last + step;
            // Each entry holds its input relative to the previous one carried on to this frame, so
            // entries can only be decoded in order, from the first.
            before = FrameInput::FromJson(entry.at(1), ContinuedTo(before, last, frame));
            r.inputs.emplace_back(frame, before);
            last = frame;
        }
        r.checks = DecodeChecks(Field(body, "checks").get<std::string>());
        const Json& outcome = Field(body, "outcome");
        r.outcome = outcome.at("outcome").get<std::string>();
        r.grade = outcome.at("grade").get<std::string>();
        r.hits = outcome.at("hits").get<int>();
        return r;
    } catch (const ReplayError&) {
        // Such an error already names the replay; the handler below would wrap it a second time.
        throw;
    } catch (const std::exception& e) {
        // nlohmann's messages start with their own tag; the reader only needs what is wrong.
        std::string what = e.what();
        // Only messages with the library's tag are cut, up to and including the first "] "; this
        // file's own messages stay whole even if they contain a bracket.
        if (auto tag = what.find("] "); what.starts_with("[json.exception") && tag != std::string::npos)
            what = what.substr(tag + 2);
        throw fail("damaged: " + what);
    }
}

}  // namespace app
