#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/sdl/AtlasPages.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Lines of text rendered white with one font, one picture per string and pixel
// size, packed into atlas pages and kept while they are drawn; colour is applied
// when drawing. When the lines outgrow one page, the pages start afresh at the
// end of the frame and the lines still shown are rendered again. A font file that
// cannot be read is a std::runtime_error that names it, thrown by the constructor.
class TextAtlas {
public:
    TextAtlas(SDL_Renderer* renderer, std::filesystem::path fontFile);
    ~TextAtlas();
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;

    struct Line {
        std::optional<AtlasRegion> region;  // none when the text cannot be rendered
        int width = 0;
        int height = 0;
    };
    const Line& Get(const std::string& text, int pixelSize);
    // How wide the text is set at the size, in pixels; 0 without the font.
    int Width(const std::string& text, int pixelSize);
    // The distance between the baselines of two lines.
    int LineSkip(int pixelSize);

    // Forgets lines that have not been asked for during the last few frames.
    void EndFrame();

private:
    struct CachedLine {
        Line line;
        std::int64_t lastUsedFrame = 0;
    };

    TTF_Font* Font(int pixelSize);

    std::filesystem::path _fontFile;
    AtlasPages _pages;
    std::map<int, std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>> _fonts;
    std::map<std::pair<std::string, int>, CachedLine, std::less<>> _lines;
    std::int64_t _frame = 0;
    bool _fontFailed = false;
};

}  // namespace engine::sdl
