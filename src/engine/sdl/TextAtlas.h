#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/Vector.h"
#include "engine/sdl/AtlasPages.h"
#include "engine/sdl/FrameBudget.h"
#include "engine/ui/TextLayout.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Lines of text rendered white with one font, one picture per string and pixel
// size, packed into atlas pages and kept while they are drawn; colour is applied
// when drawing. When the lines outgrow a few pages, the pages start afresh at the
// end of the frame and the lines still shown are rendered again. A font file that
// cannot be read is a std::runtime_error that names it, thrown by the constructor.
class TextAtlas {
public:
    // With a `budget` (the renderer's, for each frame), lines past the first few of a frame wait
    // for the next frame once it is spent: they are drawn a frame or so later.
    TextAtlas(SDL_Renderer* renderer, std::filesystem::path fontFile, const FrameBudget* budget = nullptr);
    ~TextAtlas();
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;

    struct Line {
        std::optional<AtlasRegion> region;  // none when the text cannot be rendered
        int width = 0;
        int height = 0;
    };
    // A line without a region when it cannot be rendered, or has to wait for the next frame.
    const Line& Get(const std::string& text, int pixelSize);
    // The text broken into lines for a box of this size at a wished pixel size (see
    // ui::TextLayout), kept while it is asked for, as lines are: a text drawn frame after frame
    // is measured once.
    const ui::TextLayout& Layout(const std::string& text, float pixelSize, Vec2 box, bool wrap);
    // How wide the text is set at the size, in pixels; 0 without the font.
    int Width(const std::string& text, int pixelSize);
    // The whole pixel size a wished size is set at.
    static int WholePixels(float pixelSize) { return std::max(1, static_cast<int>(std::lround(pixelSize))); }
    // The distance between the baselines of two lines.
    int LineSkip(int pixelSize);

    // Lines of this frame that wait for the next.
    int Waiting() const { return _waitingThisFrame; }
    // Forgets lines that have not been asked for during the last few frames.
    void EndFrame();

private:
    struct CachedLine {
        Line line;
        std::int64_t lastUsedFrame = 0;
    };
    struct CachedLayout {
        ui::TextLayout layout;
        std::int64_t lastUsedFrame = 0;
    };
    using LineKey = std::pair<std::string, int>;
    using LayoutKey = std::tuple<std::string, float, float, float, bool>;
    // Orders keys by what they hold, so a text is looked up without copying it.
    struct KeyOrder {
        using is_transparent = void;
        static std::tuple<std::string_view, int> View(const LineKey& key) { return {key.first, key.second}; }
        static const std::tuple<std::string_view, int>& View(const std::tuple<std::string_view, int>& key) { return key; }
        static std::tuple<std::string_view, float, float, float, bool> View(const LayoutKey& key) {
            return {std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key), std::get<4>(key)};
        }
        static const std::tuple<std::string_view, float, float, float, bool>& View(
            const std::tuple<std::string_view, float, float, float, bool>& key) {
            return key;
        }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return View(a) < View(b);
        }
    };

    TTF_Font* Font(int pixelSize);

    std::filesystem::path _fontFile;
    const FrameBudget* _budget;
    int _renderedThisFrame = 0, _waitingThisFrame = 0;
    const Line _waiting;  // what a line that waits for the next frame is drawn as: nothing
    AtlasPages _pages;
    std::map<int, std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>> _fonts;
    std::map<LineKey, CachedLine, KeyOrder> _lines;
    std::map<LayoutKey, CachedLayout, KeyOrder> _layouts;
    std::int64_t _frame = 0;
    bool _fontFailed = false;
};

}  // namespace engine::sdl
