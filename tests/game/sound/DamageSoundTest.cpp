/*
 * Checks through Health that damage starts the sound of a DamageSound on the same object, while
 * healing and the owner's destruction start nothing.
 */
#include "game/sound/DamageSound.h"

#include <gtest/gtest.h>

#include "AudioRig.h"
#include "engine/audio/AudioClip.h"
#include "game/common/Health.h"

namespace {

class DamageSoundTest : public sound_test::AudioRig {};

TEST_F(DamageSoundTest, EveryHitRestartsTheSoundAndADestroyedOwnerIsSilent) {
    auto& object = world.CreateObject("Fighter");
    auto& health = object.AddComponent<common::Health>();
    health.maxHealth = 10;
    auto& source = object.CreateChild("Hurt").AddComponent<engine::audio::AudioSource>();
    source.clip = engine::audio::MakeClip("hurt", 1);
    object.AddComponent<sound::DamageSound>().damageSound = source;
    Run(0.1f);
    health.Damage(1, false);
    Run(0.3f);
    health.Damage(1, false);
    health.Heal(1);
    Run(0.1f);
    world.DestroyImmediate(object);
    // The second hit comes 0.3 s after the first, inside the one-second clip, so its own entry
    // shows a restart.
    EXPECT_EQ(played, (std::vector<std::string>{"hurt@1", "hurt@4"}));
}

}  // namespace
