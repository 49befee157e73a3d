#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Lines of text rendered white with one font, one texture per string and pixel
// size, kept while they are drawn; colour is applied when drawing.
class TextTextures {
public:
    TextTextures(SDL_Renderer* renderer, std::filesystem::path fontFile);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    struct Line {
        SDL_Texture* texture = nullptr;  // null when the text cannot be rendered
        int width = 0;
        int height = 0;
    };
    Line Get(const std::string& text, int pixelSize);

    // Forgets lines that have not been asked for during the last few frames.
    void EndFrame();

private:
    struct CachedLine {
        std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture{nullptr, nullptr};
        Line line;
        std::int64_t lastUsedFrame = 0;
    };

    TTF_Font* Font(int pixelSize);

    SDL_Renderer* _renderer;
    std::filesystem::path _fontFile;
    std::map<int, std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>> _fonts;
    std::map<std::pair<std::string, int>, CachedLine> _lines;
    std::int64_t _frame = 0;
    bool _fontFailed = false;
};

}  // namespace engine::sdl
