/*
 * Checks the compiled translations and the fonts that have to draw them. The first test takes
 * en.mo as the reference and holds every available locale against it; the second asks two fonts
 * for a glyph for each letter of the texts. Entries are parsed straight from the files, while the
 * list of locales comes from the shared Localization instance, so LoadTexts has to run before that
 * is asked.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/GameSetup.h"
#include "engine/Localization.h"
#include "engine/MoCatalog.h"
#include "engine/sdl/SdlSession.h"

namespace {

namespace fs = std::filesystem;

// A catalogue as the build compiled it.
engine::MoCatalog ReadCatalogue(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return engine::MoCatalog::Parse(text.str(), file.filename().string());
}

// Markers such as {0} or {12} go into a set, so a translation may reorder or repeat them but not
// drop or add one.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    static const std::regex placeholder("\\{[0-9]+\\}");
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) found.insert(it->str());
    return found;
}

// The code points of a UTF-8 text; a malformed byte reads as 0xFFFD.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The leading bits of the first byte give the length: 110 (6) means two bytes, 1110 (14)
        // three, 11110 (30) four. A stray continuation byte or a sequence cut off by the end gives
        // 0xFFFD, and reading resumes one byte on.
        int length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload of the first byte and each further byte adds six bits. C3 A9
        // gives 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t point = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

fs::path LocaleFolder() { return app::GameSetup::LocaleDirectory(); }

TEST(GameTexts, EveryLocaleParsesCleanlyAndTranslatesEveryEnglishEntryWithItsPlaceholders) {
    auto english = ReadCatalogue(LocaleFolder() / "en.mo");
    ASSERT_TRUE(english.Problem().empty()) << english.Problem();
    ASSERT_FALSE(english.Entries().empty());

    app::GameSetup::LoadTexts();
    const auto& texts = engine::Localization::Instance();
    ASSERT_GE(texts.AvailableLocales().size(), 2u);
    EXPECT_EQ(texts.AvailableLocales()[0].code, "en");
    EXPECT_EQ(texts.AvailableLocales()[0].sortOrder, 0);
    EXPECT_EQ(texts.AvailableLocales()[1].sortOrder, 1);
    EXPECT_NE(texts.FindText("en", "UI Localization", "intro_page_1"), nullptr);

    for (const auto& locale : texts.AvailableLocales()) {
        auto catalogue = ReadCatalogue(LocaleFolder() / (locale.code + ".mo"));
        EXPECT_TRUE(catalogue.Problem().empty()) << catalogue.Problem();
        // The loop below finds only entries a locale lacks; comparing the counts also catches
        // extra ones.
        EXPECT_EQ(catalogue.Entries().size(), english.Entries().size()) << locale.code << " has entries English lacks";
        for (const auto& entry : english.Entries()) {
            const std::string* text = texts.FindText(locale.code, entry.context, entry.id);
            if (!text) {
                ADD_FAILURE() << locale.code << " does not translate \"" << entry.id << "\" of \"" << entry.context << "\"";
                continue;
            }
            EXPECT_EQ(Placeholders(*text), Placeholders(entry.text)) << locale.code << ": " << entry.id;
        }
    }
}

TEST(GameTexts, TheGamesFontsDrawEveryLetterOfEveryLocale) {
    // SDL_ttf must be initialised before a font is opened, so the session comes first and outlives
    // both fonts.
    engine::sdl::SdlSession session(engine::sdl::SdlSession::Mode::Offscreen);
    app::GameSetup::LoadTexts();
    const auto& texts = engine::Localization::Instance();
    bool beyondAscii = false;
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        TTF_Font* font = TTF_OpenFont((app::GameSetup::AssetsDirectory() / "fonts" / file).c_str(), 24);
        ASSERT_NE(font, nullptr) << file;
        for (const auto& locale : texts.AvailableLocales()) {
            auto catalogue = ReadCatalogue(LocaleFolder() / (locale.code + ".mo"));
            for (const auto& entry : catalogue.Entries()) {
                for (char32_t point : CodePoints(entry.text)) {
                    if (point == '\n') continue;
                    beyondAscii = beyondAscii || point > 0x7F;
                    // 0xFFFD fails even if the font has a glyph for it, so malformed UTF-8 is
                    // caught here too.
                    EXPECT_TRUE(point != 0xFFFD && TTF_GlyphIsProvided32(font, static_cast<Uint32>(point)))
                        << file << " lacks U+" << std::hex << static_cast<unsigned>(point) << " of " << locale.code
                        << " \"" << entry.id << "\"";
                }
            }
        }
        TTF_CloseFont(font);
    }
    // Without this, texts in plain ASCII alone would pass and say little about the fonts.
    EXPECT_TRUE(beyondAscii) << "a second locale with letters beyond ASCII is expected";
}

}  // namespace
