#include <cstdio>

#include "engine/World.h"

// Until the game's scenes exist, a headless run of an empty world proves the build.
int main() {
    engine::World world;
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60.0f);
    std::printf("Ringbound: %lld frames, %.2f game seconds\n", static_cast<long long>(world.GetClock().FrameCount()),
                world.GetClock().GameTime());
    return 0;
}
