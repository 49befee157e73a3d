#include "engine/sdl/TextAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>

#include "engine/Log.h"

namespace engine::sdl {

namespace {

// A changing counter makes a new string every frame; old ones go after this many frames unused.
constexpr std::int64_t FramesKeptUnused = 120;
// A scene's lines of interface text on a page or a few; lines wider than a page get pages of their own.
constexpr int TextPageSide = 1024;
// Shared pages that may fill before the atlas starts afresh.
constexpr std::size_t SharedPagesKept = 4;
// Pages of their own that may pile up before the atlas starts afresh.
constexpr std::size_t OwnPagesKept = 8;
// Lines rendered in a frame however long the frame has taken.
constexpr int LinesEachFrame = 4;
// The size the font is opened at to tell that it is there.
constexpr int CheckedPixelSize = 24;

}  // namespace

TextAtlas::TextAtlas(SDL_Renderer* renderer, std::filesystem::path fontFile, const FrameBudget* budget)
    : _fontFile(std::move(fontFile)), _budget(budget), _pages(renderer, TextPageSide) {
    // A game without its font would run with no text at all: that stops the start instead.
    TTF_Font* font = TTF_OpenFont(_fontFile.string().c_str(), CheckedPixelSize);
    if (!font) throw std::runtime_error("the font " + _fontFile.string() + " cannot be read (" + TTF_GetError() + ")");
    _fonts.emplace(CheckedPixelSize, std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>(font, TTF_CloseFont));
}

TextAtlas::~TextAtlas() = default;

TTF_Font* TextAtlas::Font(int pixelSize) {
    auto found = _fonts.find(pixelSize);
    if (found != _fonts.end()) return found->second.get();
    TTF_Font* font = TTF_OpenFont(_fontFile.string().c_str(), pixelSize);
    if (!font) {
        if (!_fontFailed) Log::Error("font " + _fontFile.string() + ": " + TTF_GetError());
        _fontFailed = true;
        return nullptr;
    }
    _fonts.emplace(pixelSize, std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>(font, TTF_CloseFont));
    return font;
}

const TextAtlas::Line& TextAtlas::Get(const std::string& text, int pixelSize) {
    auto found = _lines.find(std::tuple<std::string_view, int>{text, pixelSize});
    if (found != _lines.end()) {
        found->second.lastUsedFrame = _frame;
        return found->second.line;
    }
    // A changing counter or a new caption always comes at once; a scene's many lines spread.
    if (_budget && _renderedThisFrame >= LinesEachFrame && !_budget->Left()) {
        ++_waitingThisFrame;
        return _waiting;
    }
    ++_renderedThisFrame;
    CachedLine& cached = _lines[LineKey{text, pixelSize}];
    cached.lastUsedFrame = _frame;
    TTF_Font* font = Font(pixelSize);
    if (!font) return cached.line;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return cached.line;
    cached.line = {_pages.Add(*surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    return cached.line;
}

const ui::TextLayout& TextAtlas::Layout(const std::string& text, float pixelSize, Vec2 box, bool wrap) {
    auto found = _layouts.find(std::tuple<std::string_view, float, float, float, bool>{text, pixelSize, box.x, box.y, wrap});
    if (found == _layouts.end()) {
        ui::TextLayout layout = ui::TextLayout::Of(text, pixelSize, box.x, box.y, wrap, [&](const std::string& part, float size) {
            return static_cast<float>(Width(part, WholePixels(size)));
        });
        found = _layouts.emplace(LayoutKey{text, pixelSize, box.x, box.y, wrap}, CachedLayout{std::move(layout)}).first;
    }
    found->second.lastUsedFrame = _frame;
    return found->second.layout;
}

int TextAtlas::Width(const std::string& text, int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    int width = 0, height = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

int TextAtlas::LineSkip(int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

void TextAtlas::EndFrame() {
    ++_frame;
    _renderedThisFrame = _waitingThisFrame = 0;
    std::erase_if(_lines, [&](auto& entry) { return _frame - entry.second.lastUsedFrame > FramesKeptUnused; });
    std::erase_if(_layouts, [&](auto& entry) { return _frame - entry.second.lastUsedFrame > FramesKeptUnused; });
    if (_pages.SharedPageCount() > SharedPagesKept || _pages.PageCount() - _pages.SharedPageCount() > OwnPagesKept) {
        // Space of forgotten lines is not reused: begin again with what is still shown.
        _pages.Clear();
        _lines.clear();
    }
}

}  // namespace engine::sdl
