#pragma once

namespace engine {
class SceneObject;
class World;
}

namespace battle {
class GameController;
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

    // A source of the fighter's own that plays `clip` from the start on every hit it takes.
    static void AddDamageSound(engine::SceneObject& fighter, const char* clip);
    // The hero's shot and step sounds.
    static void AddPlayerSounds(engine::SceneObject& hero);
    // A battle's music (the start sting, then the chapter's track) and the sounds of its attacks and end.
    static void AddBattleSounds(engine::World& world, int chapter, battle::GameController& controller);
    static void AddBattleSounds(engine::World& world, int chapter);
};

}  // namespace content
