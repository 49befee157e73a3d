#pragma once

namespace engine {
class World;
}

namespace content {

// The run's sound: the mixer's groups, the single-source template and the audio
// manager with its music and sound-effect sources.
class SoundSetup {
public:
    static constexpr const char* MasterGroup = "Master";
    static constexpr const char* MusicGroup = "Music";
    static constexpr const char* SoundsGroup = "Sounds";
    static constexpr const char* SingleSourceTemplate = "SingleSource";

    // Master over music and sound effects, each with its level exposed under the audio manager's keys.
    static void CreateMixer(engine::World& world);
    static void CreateTemplates(engine::World& world);
    // The run's one audio manager: made by the first scene that starts the game, kept after that.
    static void AddAudioManager(engine::World& world);
};

}  // namespace content
