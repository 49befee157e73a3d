/*
 * Static shortcuts to the clock of the current world. The world is looked up anew at each call, so
 * no value is cached here and a changed time scale lands in that world's clock alone.
 */
#include "engine/Clock.h"

#include "engine/World.h"

namespace engine {

float Time::DeltaTime() { return World::Current().GetClock().DeltaTime(); }
float Time::UnscaledDeltaTime() { return World::Current().GetClock().UnscaledDeltaTime(); }
float Time::FixedDeltaTime() { return World::Current().GetClock().FixedDeltaTime(); }
float Time::TimeScale() { return World::Current().GetClock().TimeScale(); }
void Time::SetTimeScale(float scale) { World::Current().GetClock().SetTimeScale(scale); }
double Time::GameTime() { return World::Current().GetClock().GameTime(); }
std::int64_t Time::FrameCount() { return World::Current().GetClock().FrameCount(); }

}  // namespace engine
