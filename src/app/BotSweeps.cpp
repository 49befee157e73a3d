#include "app/BotSweeps.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Bullets of one sweep come at most this far apart, in seconds and degrees, and
// at least a little apart: bullets fired together are a volley, not a sweep.
constexpr double MostGapInSec = 0.35;
constexpr double LeastGapInSec = 0.02;
constexpr float MostTurn = 45;
constexpr float LeastTurn = 5;
// How many more are expected, and how late one may come before the sweep counts as over.
constexpr int MostAhead = 8;
constexpr double LateInSec = 0.05;
constexpr double LookAheadInSec = 1.5;

float Turn(float from, float to) { return std::remainder(to - from, 360.0f); }

bool Follows(const auto& earlier, const auto& later) {
    const double gap = later.at - earlier.at;
    const float turn = std::fabs(Turn(earlier.angle, later.angle));
    return gap >= LeastGapInSec && gap <= MostGapInSec && turn >= LeastTurn && turn <= MostTurn;
}

}  // namespace

void BotSweeps::Saw(double at, const BotThreat& bullet, float angle) {
    // Kept in the order they were seen at, so that one sweep's bullets lie close together.
    const auto after = std::upper_bound(_seen.begin(), _seen.end(), at, [](double time, const Seen& seen) { return time < seen.at; });
    _seen.insert(after, {at, bullet, angle});
}

void BotSweeps::Forget(double now) {
    std::erase_if(_seen, [now](const Seen& seen) { return now - seen.at > 2 * MostGapInSec + LookAheadInSec; });
}

const BotSweeps::Seen* BotSweeps::Before(std::size_t next) const {
    // What it follows was seen a little earlier: looked for back from it, the latest
    // first, and of those seen at the same moment the first seen.
    const Seen* before = nullptr;
    for (std::size_t k = next; k-- > 0 && _seen[next].at - _seen[k].at <= MostGapInSec;)
        if (Follows(_seen[k], _seen[next]) && (!before || _seen[k].at >= before->at)) before = &_seen[k];
    return before;
}

bool BotSweeps::HasNext(std::size_t seen, double noticedBy) const {
    for (std::size_t k = seen + 1; k < _seen.size() && _seen[k].at - _seen[seen].at <= MostGapInSec; ++k)
        if (_seen[k].at <= noticedBy && Follows(_seen[seen], _seen[k])) return true;
    return false;
}

void BotSweeps::Expect(double now, double reactionInSec, std::vector<BotThreat>& threats) const {
    // Only what was taken in counts: the latest bullet taken in leads its sweep.
    const double noticedBy = now - reactionInSec + 1e-9;
    for (std::size_t latest = 0; latest < _seen.size() && _seen[latest].at <= noticedBy; ++latest) {
        const Seen& last = _seen[latest];
        if (HasNext(latest, noticedBy)) continue;
        const Seen* before = Before(latest);
        if (!before) continue;
        const double gap = last.at - before->at;
        const float turn = Turn(before->angle, last.angle);
        for (int k = 1; k <= MostAhead; ++k) {
            const double comes = last.at + k * gap;
            if (comes < noticedBy - LateInSec) break;  // it would have been taken in by now: the sweep is over
            const auto comesIn = static_cast<float>(comes - now);
            if (comesIn > LookAheadInSec) break;
            // Where it would be now had it set out already, so that it is where it comes when it comes.
            BotThreat next = last.bullet;
            const engine::Vec2 setsOutAt = engine::Rotate(last.bullet.position, turn * static_cast<float>(k));
            next.velocity = engine::Rotate(last.bullet.velocity, turn * static_cast<float>(k));
            next.position = setsOutAt - next.velocity * comesIn;
            if (next.turns) {
                const float r = setsOutAt.Length();
                const float earlier = std::max(0.0f, r - next.radialSpeed * comesIn);
                next.position = engine::Rotate(r > 0 ? setsOutAt * (earlier / r) : setsOutAt, -next.degreesPerSec * comesIn);
            }
            next.fromInSec = std::max(0.0f, comesIn + last.bullet.fromInSec);
            next.untilInSec = comesIn + last.bullet.untilInSec;
            threats.push_back(next);
        }
    }
}

}  // namespace app
