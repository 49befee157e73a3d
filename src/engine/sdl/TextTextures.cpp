/*
 * Caches rendered lines by text and pixel size, and opened fonts by pixel size. Get stamps each
 * line with the current frame; EndFrame advances that count and drops lines left unused too long.
 * Fonts stay open until the object is destroyed.
 */
#include "engine/sdl/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Log.h"

namespace engine::sdl {

namespace {

// A changing counter makes a new string every frame; old ones go after this many frames unused.
constexpr std::int64_t FramesKeptUnused = 120;

}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : _renderer(renderer), _fontFile(std::move(fontFile)) {}

TextTextures::~TextTextures() = default;

TTF_Font* TextTextures::Font(int pixelSize) {
    auto found = _fonts.find(pixelSize);
    if (found != _fonts.end()) return found->second.get();
    TTF_Font* font = TTF_OpenFont(_fontFile.string().c_str(), pixelSize);
    if (!font) {
        // One flag covers every size, so a missing font file is logged once and not for each size.
        if (!_fontFailed) Log::Error("font " + _fontFile.string() + ": " + TTF_GetError());
        _fontFailed = true;
        return nullptr;
    }
    _fonts.emplace(pixelSize, std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>(font, TTF_CloseFont));
    return font;
}

TextTextures::Line TextTextures::Get(const std::string& text, int pixelSize) {
    auto key = std::make_pair(text, pixelSize);
    auto found = _lines.find(key);
    if (found != _lines.end()) {
        found->second.lastUsedFrame = _frame;
        return found->second.line;
    }
    // Stored before rendering, so a failed line is also cached, with a null texture, and is not
    // retried while it keeps being asked for.
    CachedLine& cached = _lines[key];
    cached.lastUsedFrame = _frame;
    TTF_Font* font = Font(pixelSize);
    if (!font) return cached.line;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return cached.line;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    cached.line = {texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // The cache owns the texture; the returned Line holds a bare pointer that dies with this
        // entry.
        cached.texture = {texture, SDL_DestroyTexture};
    }
    return cached.line;
}

void TextTextures::EndFrame() {
    ++_frame;
    // A line last used in frame 10 survives frame 130 and goes at 131.
    std::erase_if(_lines, [&](auto& entry) { return _frame - entry.second.lastUsedFrame > FramesKeptUnused; });
}

}  // namespace engine::sdl
