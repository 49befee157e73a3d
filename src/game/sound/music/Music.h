#pragma once

#include "engine/Component.h"

namespace sound::music {

// The music of a scene: starts its track through the audio manager before its first frame.
class Music : public engine::Component {
protected:
    void Start() override;
    virtual void PlayMusic() = 0;
};

}  // namespace sound::music
