// The least a program can do to keep Ringbound's window on the screen: open a window of the same size,
// clear it and present it at the display's rate, sleeping between frames where vsync does not wait.
// bench/sidebyside/run.sh measures it beside the game. On SDL_QUIT (SIGINT) it prints its frame rate,
// and with --audio it also opens an audio device that plays silence, as the game does.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include <SDL.h>

namespace {

using Clock = std::chrono::steady_clock;

double SinceEpochMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
    const bool audio = argc > 1 && std::strcmp(argv[1], "--audio") == 0;
    if (SDL_Init(SDL_INIT_VIDEO | (audio ? SDL_INIT_AUDIO : 0)) != 0) return 1;
    // Ringbound's first window: 540x960 scaled to most of the display's usable height.
    int width = 540, height = 960;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const float fit = std::min(usable.w * 0.95f / width, usable.h * 0.85f / height);
        width = static_cast<int>(width * fit);
        height = static_cast<int>(height * fit);
    }
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return 1;
    SDL_AudioDeviceID device = 0;
    if (audio) {
        SDL_AudioSpec wanted{};
        wanted.freq = 48000;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 2;
        wanted.samples = 1024;
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device) SDL_PauseAudioDevice(device, 0);
    }
    SDL_DisplayMode mode;
    const int rate = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));

    long frames = 0;
    Clock::time_point firstFrame;
    auto due = Clock::now();
    for (bool running = true; running;) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) running = false;
        SDL_SetRenderDrawColor(renderer, 20, 24, 40, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (++frames == 1) {
            std::printf("start-up, in ms since the epoch: first frame presented %.1f\n", SinceEpochMs());
            firstFrame = Clock::now();
        }
        // A steady rhythm: a late wake-up shortens the next wait.
        due += period;
        const auto now = Clock::now();
        if (due < now - period) due = now;
        std::this_thread::sleep_until(due);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - firstFrame).count();
    if (frames > 1) std::printf("minimal frame rate %.2f per second over %.1f s\n", (frames - 1) / seconds, seconds);
    if (device) SDL_CloseAudioDevice(device);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
