#include "engine/JsonParse.h"

#include <optional>
#include <system_error>
#include <vector>

#include "engine/DecimalText.h"

namespace engine {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Where a number lies in the text.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Walks the text along the grammar of RFC 8259 without building anything. It finds
// the first byte the grammar forbids, the nesting past the limit, and the numbers
// whose magnitude no double holds; the value itself is built by nlohmann's parser
// once the text is known to be sound.
class GrammarCheck {
public:
    GrammarCheck(std::string_view text, int maxDepth) : _text(text), _maxDepth(maxDepth) {}

    // Empty when the text is one JSON value; otherwise what is wrong.
    std::string Run() {
        // A byte order mark is no part of the grammar, but a reader may pass over it.
        if (_text.starts_with("\xEF\xBB\xBF")) _at = 3;
        SkipSpace();
        if (!Value()) return Failure();
        SkipSpace();
        if (_at != _text.size()) {
            _error = "has more after its value";
            return Failure();
        }
        return {};
    }

    const std::vector<Span>& HugeNumbers() const { return _hugeNumbers; }

private:
    std::string Failure() const {
        if (_tooDeep) return "is nested deeper than " + std::to_string(_maxDepth) + " levels";
        return "is not valid JSON (" + (_error.empty() ? std::string("unexpected text") : _error) + " at byte " +
               std::to_string(_at) + ")";
    }

    bool AtEnd() const { return _at >= _text.size(); }
    char Peek() const { return AtEnd() ? '\0' : _text[_at]; }

    bool Fail(const char* what) {
        if (_error.empty()) _error = what;
        return false;
    }

    void SkipSpace() {
        while (!AtEnd() && (_text[_at] == ' ' || _text[_at] == '\t' || _text[_at] == '\n' || _text[_at] == '\r')) ++_at;
    }

    bool Value() {
        if (AtEnd()) return Fail("ends where a value should be");
        char c = _text[_at];
        if (c == '{') return Nested('}');
        if (c == '[') return Nested(']');
        if (c == '"') return String();
        if (c == '-' || IsDigit(c)) return Number();
        if (c == 't') return Literal("true");
        if (c == 'f') return Literal("false");
        if (c == 'n') return Literal("null");
        return Fail("has no value");
    }

    bool Literal(std::string_view word) {
        if (_text.substr(_at, word.size()) != word) return Fail("has a misspelt word");
        _at += word.size();
        return true;
    }

    // An object (closed by '}') or an array (closed by ']').
    bool Nested(char close) {
        if (++_depth > _maxDepth) {
            _tooDeep = true;
            return false;
        }
        ++_at;
        SkipSpace();
        if (Peek() == close) {
            ++_at;
            --_depth;
            return true;
        }
        for (;;) {
            if (close == '}') {
                if (Peek() != '"') return Fail("has a name that is not a string");
                if (!String()) return false;
                SkipSpace();
                if (Peek() != ':') return Fail("has a name without a colon");
                ++_at;
                SkipSpace();
            }
            if (!Value()) return false;
            SkipSpace();
            if (Peek() == ',') {
                ++_at;
                SkipSpace();
                continue;
            }
            if (Peek() != close) return Fail(close == '}' ? "has an object not closed" : "has an array not closed");
            ++_at;
            --_depth;
            return true;
        }
    }

    // The bytes of a string are checked for escapes and control characters here; their
    // UTF-8 is checked by the parser that builds the value.
    bool String() {
        ++_at;  // the opening quote
        for (;;) {
            if (AtEnd()) return Fail("has a string not closed");
            auto c = static_cast<unsigned char>(_text[_at]);
            if (c == '"') {
                ++_at;
                return true;
            }
            if (c < 0x20) return Fail("has a control character in a string");
            if (c != '\\') {
                ++_at;
                continue;
            }
            ++_at;
            char escaped = Peek();
            if (escaped == 'u') {
                for (int i = 1; i <= 4; ++i)
                    if (_at + i >= _text.size() || !IsHexDigit(_text[_at + i])) return Fail("has a bad \\u escape");
                _at += 5;
            } else if (escaped == '"' || escaped == '\\' || escaped == '/' || escaped == 'b' || escaped == 'f' ||
                       escaped == 'n' || escaped == 'r' || escaped == 't') {
                ++_at;
            } else {
                return Fail("has a bad escape");
            }
        }
    }

    bool Digits() {
        if (!IsDigit(Peek())) return false;
        while (IsDigit(Peek())) ++_at;
        return true;
    }

    bool Number() {
        Span span{_at, _at};
        if (Peek() == '-') ++_at;
        if (Peek() == '0') ++_at;
        else if (!Digits()) return Fail("has a bad number");
        if (Peek() == '.') {
            ++_at;
            if (!Digits()) return Fail("has a bad number");
        }
        bool exponentRaises = true;  // no exponent, or a positive one
        if (Peek() == 'e' || Peek() == 'E') {
            ++_at;
            if (Peek() == '-') exponentRaises = false;
            if (Peek() == '+' || Peek() == '-') ++_at;
            if (!Digits()) return Fail("has a bad number");
        }
        span.end = _at;
        // Too small a number reads as zero; only one too large for a double is kept aside.
        double ignored = 0;
        auto read = ReadDecimal(_text.data() + span.begin, _text.data() + span.end, ignored);
        if (read.error == std::errc::result_out_of_range && exponentRaises) _hugeNumbers.push_back(span);
        return true;
    }

    std::string_view _text;
    int _maxDepth;
    std::size_t _at = 0;
    int _depth = 0;
    bool _tooDeep = false;
    std::string _error;
    std::vector<Span> _hugeNumbers;
};

// The text with each huge number put in quotes.
std::string QuoteNumbers(std::string_view text, const std::vector<Span>& numbers) {
    std::string out;
    out.reserve(text.size() + 2 * numbers.size());
    std::size_t copied = 0;
    for (const Span& number : numbers) {
        out.append(text.substr(copied, number.begin - copied));
        out.append("\"").append(text.substr(number.begin, number.end - number.begin)).append("\"");
        copied = number.end;
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace

JsonParse JsonParse::Of(std::string_view text, int maxDepth) {
    JsonParse result;
    GrammarCheck check(text, maxDepth);
    result.error = check.Run();
    if (!result.Ok()) return result;

    std::optional<std::string> quoted;
    if (!check.HugeNumbers().empty()) quoted = QuoteNumbers(text, check.HugeNumbers());
    auto parsed = nlohmann::json::parse(quoted ? std::string_view(*quoted) : text, nullptr, /*allow_exceptions=*/false,
                                        /*ignore_comments=*/false);
    if (parsed.is_discarded()) {
        result.error = "is not valid JSON (a string that is not UTF-8 text)";
        return result;
    }
    result.value = std::move(parsed);
    return result;
}

}  // namespace engine
