/*
 * Turns angles into shared cells of two rings and keeps a registry of who holds which cell.
 * OnCreate builds the rings from the player's distance to the origin, so cell lookups need it to
 * have run. Loose angles are snapped by FindNearestAngle, and GetPosByAngle wraps them and fetches
 * the cell. The registry is separate static state that OnCreate leaves untouched. Changes to a
 * single cell update the map, then notify, and only then end the old holder, so code run by that
 * ending sees the registry already changed.
 */
#include "game/common/FieldPositionHelper.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"

namespace common {

namespace {
using engine::DegreesPerRadian;
constexpr float MinLengthsProduct = 1e-15f;
}  // namespace

void FieldPositionHelper::OnCreate() {
    _player = GetWorld().FindWithTag("Player");
    if (_player) {
        _playerMaxDistance = _player->GetTransform().Position().xy().Length();
    } else {
        // Without a player the arena shrinks to a point instead of keeping the last battle's rings.
        engine::Log::Warning("FieldPositionHelper: no object tagged \"Player\"; the rings have radius 0");
        _playerMaxDistance = 0;
    }

    // emplace keeps an entry that exists, so cells left from an earlier battle would survive with
    // their old radius.
    _possiblePositions.clear();
    _possibleNearPositions.clear();
    // A step of 30 gives twelve cells with the keys 0, 30 and so on up to 330; there is no key
    // 360.
    for (int i = 0; i < 360 / StepAngle; ++i) {
        int angle = StepAngle * i;
        _possiblePositions.emplace(
            angle, data::PositionData(angle, TurnAboutAxis(ZeroAngleVector * _playerMaxDistance, angle)));
        _possibleNearPositions.emplace(
            angle, data::PositionData(angle, TurnAboutAxis(ZeroAngleVector * (_playerMaxDistance * 0.5f), angle)));
    }
}

// --- cells -----------------------------------------------------------------

const data::PositionData& FieldPositionHelper::GetPosByAngle(FieldLayer layer, int angle) {
    const auto& ring = layer == FieldLayer::Far ? _possiblePositions : _possibleNearPositions;
    // RoundAngle wraps but does not snap: 390 finds cell 30, while 45 is no key and makes at()
    // throw.
    return ring.at(RoundAngle(angle));
}

// A negative angle gets a single turn added, so inputs must not go below -360: -30 gives 330 and
// -360 gives 0.
int FieldPositionHelper::RoundAngle(int angle) {
    if (angle < 0) return angle + 360;
    if (angle == 360) return 0;
    if (angle > 360) return angle % 360;
    return angle;
}

// The result may be 360, which GetPosByAngle later wraps to 0: -10 becomes 350, its remainder 20
// is over 15, and 330 + 30 is 360. An input of 45 leaves exactly 15 and goes down to 30.
int FieldPositionHelper::FindNearestAngle(float angle) {
    if (angle < 0) angle += 360;
    float remainder = std::fmod(angle, static_cast<float>(StepAngle));
    // An exact half rounds down.
    return static_cast<int>(angle - remainder) + (remainder > StepAngle / 2 ? StepAngle : 0);
}

const data::PositionData& FieldPositionHelper::FindPositionByAngle(float angle) {
    return GetPosByAngle(FieldLayer::Far, FindNearestAngle(angle));
}

const data::PositionData& FieldPositionHelper::GetPlayerStartPosition() { return FindPositionByAngle(270); }

int FieldPositionHelper::FindPlayerAngle(int offsetClockwise) {
    // A player that is gone reads as standing at the centre, as it would with rings of radius 0.
    engine::Vec2 playerPoint = _player ? _player->GetTransform().Position().xy() : engine::Vec2{};
    // Clockwise is towards smaller angles, so the offset is subtracted: a player at -90 with
    // offset 1 gives -120, which snaps to 240.
    return FindNearestAngle(SignedAngleFromZero(playerPoint) - static_cast<float>(offsetClockwise * StepAngle));
}

const data::PositionData& FieldPositionHelper::FindPlayerPos(int offset) {
    return FindPlayerPos(FieldLayer::Far, offset);
}

const data::PositionData& FieldPositionHelper::FindPlayerPos(FieldLayer layer, int offsetClockwise) {
    return GetPosByAngle(layer, FindPlayerAngle(offsetClockwise));
}

const data::PositionData& FieldPositionHelper::NextClockwise(FieldLayer layer, const data::PositionData& cell,
                                                             int offset) {
    // May go below 0 and relies on the wrap in the lookup: one step from cell 0 is -30, which
    // finds 330.
    return GetPosByAngle(layer, cell.angle - offset * StepAngle);
}

const data::PositionData& FieldPositionHelper::NextClockwise(FieldLayer layer, const data::PositionData& cell) {
    return NextClockwise(layer, cell, 1);
}

const data::PositionData& FieldPositionHelper::NextClockwise(const data::PositionData& cell) {
    return NextClockwise(FieldLayer::Far, cell, 1);
}

const data::PositionData& FieldPositionHelper::NextCounterclockwise(FieldLayer layer, const data::PositionData& cell,
                                                                    int offset) {
    return GetPosByAngle(layer, cell.angle + offset * StepAngle);
}

const data::PositionData& FieldPositionHelper::NextCounterclockwise(FieldLayer layer, const data::PositionData& cell) {
    return NextCounterclockwise(layer, cell, 1);
}

const data::PositionData& FieldPositionHelper::NextCounterclockwise(const data::PositionData& cell) {
    return NextCounterclockwise(FieldLayer::Far, cell, 1);
}

engine::Vec2 FieldPositionHelper::GetDirtyPlayerPositionByAngle(float degrees) {
    return TurnAboutAxis(ZeroAngleVector * _playerMaxDistance, degrees);
}

engine::Vec2 FieldPositionHelper::TurnAboutAxis(engine::Vec2 vector, float degrees) {
    // The rings lie in the screen plane, so the axis is the screen normal or its opposite.
    return engine::Rotate(vector, degrees * angleAxisAround.z);
}

// acos alone gives 0 to 180, so the sign of the cross product tells the two half planes apart. For
// (0, -2) the cosine is 0 and the cross product -2, which gives -90; a point straight opposite the
// zero direction gives 180.
float FieldPositionHelper::SignedAngleFromZero(engine::Vec2 point) {
    float lengthsProduct = std::sqrt(ZeroAngleVector.Dot(ZeroAngleVector) * point.Dot(point));
    // A point at the centre has no direction; it reads as 0 and the division below is avoided.
    if (lengthsProduct < MinLengthsProduct) return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    float cosine = std::clamp(ZeroAngleVector.Dot(point) / lengthsProduct, -1.0f, 1.0f);
    float degrees = static_cast<float>(std::acos(static_cast<double>(cosine))) * DegreesPerRadian;
    float cross = ZeroAngleVector.x * point.y - ZeroAngleVector.y * point.x;
    return cross >= 0 ? degrees : -degrees;
}

// --- taken cells -------------------------------------------------------------

std::map<int, FieldPositionHelper::HolderRef>& FieldPositionHelper::TakenMap(FieldLayer layer) {
    return layer == FieldLayer::Far ? TakenPositions : TakenNearPositions;
}

void FieldPositionHelper::ForceDestroyHolder(const HolderRef& holder) {
    // A holder destroyed with its scene still has its entry; there is nothing left to end.
    if (CellHolder* live = holder.Get()) live->ForceDestroy();
}

void FieldPositionHelper::TakePosition(const data::PositionData& cell, FieldLayer layer, CellHolder& holder) {
    if (IsPositionTaken(cell.angle, layer)) {
        ReplacePosition(cell.angle, layer, holder);
        return;
    }
    TakenMap(layer).emplace(cell.angle, HolderRef(holder));
    Notify(cell.angle, layer, HolderRef(holder));
}

void FieldPositionHelper::ReleasePosition(const data::PositionData& cell, FieldLayer layer, CellHolder& holder) {
    // Only the current holder can free a cell, so a late release by a displaced holder leaves its
    // successor in place.
    if (!IsPositionTaken(cell.angle, layer, holder)) return;
    TakenMap(layer).erase(cell.angle);
    Notify(cell.angle, layer, nullptr);
}

bool FieldPositionHelper::IsPositionTaken(int angle, FieldLayer layer) { return TakenMap(layer).contains(angle); }

bool FieldPositionHelper::IsPositionTaken(int angle, FieldLayer layer, const CellHolder& holder) {
    const auto& taken = TakenMap(layer);
    auto found = taken.find(angle);
    return found != taken.end() && found->second.Get() == &holder;
}

void FieldPositionHelper::ReplacePosition(int angle, FieldLayer layer, CellHolder& holder) {
    // On a free cell this creates an empty entry, and the empty previous holder is then skipped.
    HolderRef& slot = TakenMap(layer)[angle];
    HolderRef previous = std::exchange(slot, HolderRef(holder));
    Notify(angle, layer, HolderRef(holder));
    // Comes last: if the old holder releases its cell while ending, the slot already names the new
    // one and the release does nothing.
    ForceDestroyHolder(previous);
}

void FieldPositionHelper::ClearPosition(const data::PositionData& cell, FieldLayer layer) {
    auto& taken = TakenMap(layer);
    auto found = taken.find(cell.angle);
    if (found == taken.end()) return;
    // Taken out before the erase, which destroys the entry; with the entry gone, a release made
    // during the ending cannot notify a second time.
    HolderRef holder = std::move(found->second);
    taken.erase(found);
    Notify(cell.angle, layer, nullptr);
    ForceDestroyHolder(holder);
}

void FieldPositionHelper::ClearAllPositions(bool destroyImmediately) {
    ClearAllPositions(FieldLayer::Far, destroyImmediately);
    ClearAllPositions(FieldLayer::Near, destroyImmediately);
}

void FieldPositionHelper::ClearAllPositions(FieldLayer layer, bool destroyImmediately) {
    auto& taken = TakenMap(layer);
    // Ending a holder may release its cell meanwhile; visit those registered now.
    std::vector<HolderRef> holders;
    for (const auto& [angle, holder] : taken) holders.push_back(holder);
    for (const HolderRef& holder : holders) {
        // Looked up only now, since ending an earlier holder may have destroyed this one too.
        CellHolder* live = holder.Get();
        if (!live) continue;
        if (destroyImmediately)
            live->GetWorld().DestroyImmediate(live->Object());
        else
            live->ForceDestroy();
    }
    // Cells released during the endings have left the map and sent their own notice; this covers
    // the rest, including those whose holder was already gone. It walks the live map, so
    // subscribers must not change this ring's cells here.
    for (const auto& [angle, holder] : taken) Notify(angle, layer, nullptr);
    taken.clear();
}

}  // namespace common
