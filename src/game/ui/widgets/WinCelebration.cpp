/*
 * Builds tween sequences when the panel is enabled and kills them when it is disabled. Their
 * delays count from that moment and are set around the badge's landing at 1.5 s. The glow and each
 * sparkle get a one-time entrance, then an endless yoyo loop delayed until the entrance ends,
 * because both drive the same scale. Each confetti piece gets a single fall beside an endless
 * flutter, which can overlap because one moves the position and the other the scale. The reduced
 * flashing choice is read once per showing.
 */
#include "game/ui/widgets/WinCelebration.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/preferences/OptionsPrefs.h"
#include "tween/ObjectTweens.h"
#include "tween/ValueTweens.h"

namespace ui::widgets {

namespace {

// The badge lands half a second plus its one-second slam after the panel shows.
constexpr float BadgeLandsInSec = 1.5f;
constexpr float GlowGrowInSec = 0.6f;
constexpr float GlowBreathInSec = 1.4f;
constexpr float SparkleInSec = 0.45f;
constexpr float ConfettiFallInSec = 3.2f;
constexpr float ConfettiHeight = 2400;
// With the player's reduced flashing no piece turns over or twinkles faster than this, and a
// twinkle keeps more of its light.
constexpr float CalmHalfTurnInSec = 0.4f;
constexpr float CalmSparkleLowAlpha = 0.7f;

// A well-spread share in [0, 1) for the i-th piece.
float Scatter(std::size_t i, float salt) {
    // The large factor throws neighbouring indices far apart, and only the fraction is kept.
    // Subtracting the floor also brings negative products into range: -2.3 gives -2.3 + 3 = 0.7. A
    // different salt gives the same piece another share for each of its uses.
    float x = std::sin(static_cast<float>(i) * 12.9898f + salt * 78.233f) * 43758.547f;
    return x - std::floor(x);
}

// The lambdas hold the image by reference, so the tween must not run once the image is gone.
tween::Tween AlphaTo(engine::ui::Image& image, float alpha, float duration) {
    return tween::ToOf(image, [&image] { return image.color.a; }, [&image](float a) { image.color.a = a; }, alpha,
                       duration);
}

tween::Tween MoveTo(engine::ui::RectTransform& rect, engine::Vec2 position, float duration) {
    return tween::ToOf(rect, [&rect] { return rect.anchoredPosition; },
                       [&rect](engine::Vec2 p) { rect.anchoredPosition = p; }, position, duration);
}

}  // namespace

void WinCelebration::OnEnable() {
    const bool calm = preferences::OptionsPrefs::IsReducedFlashing();
    // Only lengthens short turns: in calm mode 0.3 s becomes 0.4 s, while 0.45 s stays as it is.
    auto halfTurn = [calm](float seconds) { return calm ? std::max(seconds, CalmHalfTurnInSec) : seconds; };
    if (auto* rect = glow.Get()) {
        engine::SceneObject& object = rect->Object();
        object.GetTransform().SetLocalScale({0.2f, 0.2f, 1});
        _running->push_back(tween::NewSequence()
                                .AppendInterval(BadgeLandsInSec - 0.1f)
                                .Append(tween::ScaleTo(object, 1.0f, GlowGrowInSec).SetEase(tween::Ease::OutBack))
                                .SetTarget(object));
        // A separate sequence, since looping the first would replay the wait and the swell. It
        // begins at 1.5 - 0.1 + 0.6 = 2.0 s, just as the swell reaches full size.
        _running->push_back(tween::NewSequence()
                                .Append(tween::ScaleTo(object, 1.08f, GlowBreathInSec).SetEase(tween::Ease::InOutSine))
                                .SetLoops(-1, tween::LoopType::Yoyo)
                                .SetDelay(BadgeLandsInSec - 0.1f + GlowGrowInSec)
                                .SetTarget(object));
    }
    for (std::size_t i = 0; i < sparkles.size(); ++i) {
        auto* rect = sparkles[i].Get();
        auto* image = rect ? rect->Object().GetComponent<engine::ui::Image>() : nullptr;
        if (!image) continue;
        engine::SceneObject& object = rect->Object();
        image->color.a = 0;
        object.GetTransform().SetLocalScale({0.3f, 0.3f, 1});
        // Staggers the sparkles by index: the third one (i = 2) appears at 1.5 + 0.24 = 1.74 s. A
        // skipped entry leaves its gap in the rhythm.
        float delay = BadgeLandsInSec + 0.12f * static_cast<float>(i);
        _running->push_back(tween::NewSequence()
                                .AppendInterval(delay)
                                .Append(tween::ScaleTo(object, 1.0f, SparkleInSec).SetEase(tween::Ease::OutBack))
                                .Join(AlphaTo(*image, 1, SparkleInSec * 0.5f))
                                .SetTarget(object));
        // Then it twinkles for as long as the panel is up.
        _running->push_back(tween::NewSequence()
                                .Append(tween::ScaleTo(object, 0.55f, SparkleInSec * 2).SetEase(tween::Ease::InOutSine))
                                .Join(AlphaTo(*image, calm ? CalmSparkleLowAlpha : 0.3f, SparkleInSec * 2)
                                          .SetEase(tween::Ease::InOutSine))
                                .SetLoops(-1, tween::LoopType::Yoyo)
                                .SetDelay(delay + SparkleInSec)
                                .SetTarget(object));
    }
    for (std::size_t i = 0; i < confetti.size(); ++i) {
        auto* rect = confetti[i].Get();
        if (!rect) continue;
        // Centred shares spread the pieces up to 550 units to either side, and the drift below
        // adds up to 130 more on the way down.
        float x = (Scatter(i, 1) - 0.5f) * 1100;
        float drift = (Scatter(i, 2) - 0.5f) * 260;
        float delay = BadgeLandsInSec - 0.2f + Scatter(i, 3) * 0.8f;
        rect->anchoredPosition = {x, ConfettiHeight / 2 + 60};
        // The factor runs from 0.75 to 1.25, so falls last between 2.4 and 4 s and the pieces do
        // not come down as one sheet.
        float duration = ConfettiFallInSec * (0.75f + Scatter(i, 4) * 0.5f);
        _running->push_back(tween::NewSequence()
                               .AppendInterval(delay)
                               .Append(MoveTo(*rect, {x + drift, -ConfettiHeight / 2 - 60}, duration)
                                           .SetEase(tween::Ease::InSine))
                               .SetTarget(rect->Object()));
        // Flutter: the piece narrows and widens as if it turned over.
        engine::SceneObject& object = rect->Object();
        // The second half restores the full width, so a plain restart joins up without a yoyo. The
        // two halves draw separate shares, which keeps the pieces out of step.
        _running->push_back(tween::NewSequence()
                               .Append(tween::ScaleTo(object, engine::Vec3{0.2f, 1, 1}, halfTurn(0.25f + Scatter(i, 5) * 0.2f))
                                           .SetEase(tween::Ease::InOutSine))
                               .Append(tween::ScaleTo(object, engine::Vec3{1, 1, 1}, halfTurn(0.25f + Scatter(i, 6) * 0.2f))
                                           .SetEase(tween::Ease::InOutSine))
                               .SetLoops(-1)
                               .SetTarget(object));
    }
}

void WinCelebration::OnDisable() {
    // The endless loops never finish by themselves; left running, they would compete with the
    // sequences of the next showing.
    for (auto& sequence : *_running) sequence.Kill();
    _running->clear();
}

}  // namespace ui::widgets
