/*
 * Looks clips up by name in the shared audio catalog and turns a chapter number into a track name.
 */
#include "content/SoundClips.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioCatalog.h"

namespace content {

namespace {
constexpr int ChapterTracks = 3;
}  // namespace

engine::audio::Clip SoundClips::Get(const char* name) { return engine::audio::AudioCatalog::Shared().Find(name); }

engine::audio::Clip SoundClips::ChapterMusic(int chapter) {
    // Chapter 0 gives track 1, chapter 2 gives track 3, chapter 7 is held at track 3 and -1 at
    // track 1.
    int track = std::clamp(chapter, 0, ChapterTracks - 1) + 1;
    return Get(("music_chapter" + std::to_string(track)).c_str());
}

}  // namespace content
