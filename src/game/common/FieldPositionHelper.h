#pragma once

#include <map>
#include <utility>

#include "game/common/CellHolder.h"
#include "game/common/FieldLayer.h"
#include "game/data/PositionData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector.h"
#include "rx/EventStream.h"
#include "rx/Observable.h"

namespace common {

// The arena's two rings of twelve cells and the registry of cells held by
// blocking bullets. Everything is static so any code can ask for cells; the
// battle scene's instance measures the rings from the player when it is created.
//
// Cells are shared: lookups return the one record the ring holds. A returned
// reference stays valid until the next FieldPositionHelper is created (the next
// battle scene), which rebuilds both rings; copy a cell to keep it longer.
class FieldPositionHelper : public engine::Cloneable<FieldPositionHelper> {
public:
    using HolderRef = engine::Ref<CellHolder>;

    // A cell of the registry that was taken (by `holder`) or freed (no holder).
    struct CellHolding {
        int angle = 0;
        FieldLayer layer = FieldLayer::Far;
        HolderRef holder;
    };

    static constexpr int StepAngle = 30;
    static constexpr engine::Vec2 ZeroAngleVector{1, 0};
    static constexpr engine::Vec3 angleAxisAround{0, 0, 1};

    // Which holder has each taken cell, by angle. They outlive battle scenes
    // and are emptied only by the clearing operations.
    static inline std::map<int, HolderRef> TakenPositions;
    static inline std::map<int, HolderRef> TakenNearPositions;

    static const data::PositionData& GetPosByAngle(FieldLayer layer, int angle);
    static int RoundAngle(int angle);
    static int FindNearestAngle(float angle);
    static const data::PositionData& FindPositionByAngle(float angle);
    static const data::PositionData& GetPlayerStartPosition();

    static int FindPlayerAngle(int offsetClockwise);
    static const data::PositionData& FindPlayerPos(int offset);
    static const data::PositionData& FindPlayerPos(FieldLayer layer, int offsetClockwise);

    static const data::PositionData& NextClockwise(FieldLayer layer, const data::PositionData& cell, int offset);
    static const data::PositionData& NextClockwise(FieldLayer layer, const data::PositionData& cell);
    static const data::PositionData& NextClockwise(const data::PositionData& cell);
    static const data::PositionData& NextCounterclockwise(FieldLayer layer, const data::PositionData& cell, int offset);
    static const data::PositionData& NextCounterclockwise(FieldLayer layer, const data::PositionData& cell);
    static const data::PositionData& NextCounterclockwise(const data::PositionData& cell);

    // A point of the outer ring at any angle, not snapped to a cell.
    static engine::Vec2 GetDirtyPlayerPositionByAngle(float degrees);

    static void TakePosition(const data::PositionData& cell, FieldLayer layer, CellHolder& holder);
    static void ReleasePosition(const data::PositionData& cell, FieldLayer layer, CellHolder& holder);
    // Counts a holder whose object is already gone until a clear removes it.
    static bool IsPositionTaken(int angle, FieldLayer layer);
    static bool IsPositionTaken(int angle, FieldLayer layer, const CellHolder& holder);
    static void ReplacePosition(int angle, FieldLayer layer, CellHolder& holder);
    static void ClearPosition(const data::PositionData& cell, FieldLayer layer);
    static void ClearAllPositions(bool destroyImmediately);
    static void ClearAllPositions(FieldLayer layer, bool destroyImmediately);
    // Every change of the registry as it happens; tools that watch a battle read the blocked cells here.
    static rx::Observable<CellHolding> ObserveTakenCells() { return _takenCells.AsObservable(); }

protected:
    void OnCreate() override;

private:
    static std::map<int, HolderRef>& TakenMap(FieldLayer layer);
    static engine::Vec2 TurnAboutAxis(engine::Vec2 vector, float degrees);
    static float SignedAngleFromZero(engine::Vec2 point);
    // Ends a displaced or cleared holder unless it is gone or already ending by force.
    static void ForceDestroyHolder(const HolderRef& holder);
    static void Notify(int angle, FieldLayer layer, const HolderRef& holder) { _takenCells.OnNext({angle, layer, holder}); }

    static inline float _playerMaxDistance = 0;
    static inline engine::Ref<engine::SceneObject> _player;
    static inline std::map<int, data::PositionData> _possiblePositions;
    static inline std::map<int, data::PositionData> _possibleNearPositions;
    static inline rx::EventStream<CellHolding> _takenCells;
};

}  // namespace common
