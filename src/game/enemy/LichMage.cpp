/*
 * Runs a boss fight as two linked loops. The attack programs follow the health share, with two
 * routines running beside them for the random fires and the falling slabs. Meanwhile contacts push
 * the protection bar, and when it reaches zero an essence is dropped: landing gives the sphere
 * back, while a catch sends a big bullet to the centre, whose hit deals the damage that moves the
 * fight to its next phase. _state ties this together, staying at LostEssence from the empty bar
 * until the essence lands or the big bullet hits, so that only one essence is in play.
 */
#include "game/enemy/LichMage.h"

#include "engine/Collider.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/attacks/PatternMaker.h"
#include "game/attacks/sequence/Script.h"
#include "game/common/FieldPositionHelper.h"

namespace enemy {

using namespace attacks::sequence::script;
using attacks::PatternMaker;
using basis::AttacksHolder;
using ::common::FieldLayer;
using ::common::FieldPositionHelper;

void LichMage::Start() {
    PhasedEnemyBase::Start();
    engine::Ref<LichMage> self(*this);
    if (protectionBar) {
        protectionBar->ObserveProtection()
            .Subscribe([self](float protection) {
                // The state changes before the bar is reset and the essence dropped, so whatever
                // the bar publishes meanwhile cannot start a second drop.
                if (!self || protection != 0 || *self->_state != State::Default) return;
                *self->_state = State::LostEssence;
                // Inside the bar's own publication: it shows full protection again this frame.
                if (self->protectionBar) self->protectionBar->Reset();
                self->DropEssence();
            })
            .AddTo(*_compositeDisposable);
    }
    // Only the big bullets hurt it.
    health->SetIsImmortal(true);
    // Measured once, before any big bullet has hit; taken later from reduced health, the ninth
    // would come out smaller.
    CalculatePlayersBulletDamageByHealthCount();
}

void LichMage::AddAttacks(AttacksHolder& attacksHolder) {
    if (engine::SceneObject* player = GetWorld().FindWithTag("Player")) _player = player->GetComponent<player::Player>();
    // WaveShoot draws from this generator, and the optional must hold one before it is
    // dereferenced.
    _random->emplace(engine::Random::NextSeed());

    _secondPhaseRandomAttacks->AddAttack([this] { return RageArea(); }, 0.5f, 1);
    _secondPhaseRandomAttacks->AddAttack([this] { return WaveShoot(); }, 0.5f, 3);
    _thirdPhaseRandomAttacks->AddAttack([this] { return SimpleAttackNearPlayer(); }, 0.8f, 3);
    _thirdPhaseRandomAttacks->AddAttack([this] { return SimpleAttackAroundPlayer(); }, 0.2f, 3);

    // All three programs are built here, whatever the health. Building the first one also starts
    // the three-second delay of its random fires, so GetFirstAttack is not free of side effects
    // and a second call would start a second routine.
    attacksHolder.AddAttack(1, GetFirstAttack());
    attacksHolder.AddAttack(0.7f, GetSecondAttack());
    attacksHolder.AddAttack(0.3f, GetThirdAttack());
}

void LichMage::OnTriggerEnter(engine::Collider& other) {
    PhasedEnemyBase::OnTriggerEnter(other);
    // While an essence or its big bullet is under way, contacts leave the bar alone.
    if (*_state == State::Default && other.Object().tag != SpecialBulletTag && protectionBar) protectionBar->Push();
}

void LichMage::OnDestroyed() {
    PhasedEnemyBase::OnDestroyed();
    _compositeDisposable->Dispose();
    FieldPositionHelper::ClearAllPositions(true);
}

LichMage::Item LichMage::GetFirstAttack() {
    // Game time: neither the lock nor the program holds it back.
    CallLater(3, [this] { StartMakeRandomFireAttack(); });
    // The lower half of the ring from left to right through the bottom, a fire every 0.3 s.
    PatternMaker::Pattern sweep =
        PatternMaker::MakeSequencePattern(FieldPositionHelper::FindPositionByAngle(180), 7, FieldLayer::Far, false);
    return Repeat({PlaceOn(temporaryFire, std::move(sweep), 0.3f)});
}

void LichMage::StartMakeRandomFireAttack() { *_firstAttackRoutine = StartRoutine(MakeRandomFireAttack(1.3f)); }

engine::Routine LichMage::MakeRandomFireAttack(float secondsOffset) {
    // There is no exit from within: the loop goes on until the second phase stops the routine
    // through its stored handle.
    while (true) {
        // From the left cell up round to the right one the player can see the upper
        // cells from below: the fires keep to the three above it.
        bool isHigh = FieldPositionHelper::FindPlayerPos(0).angle >= 120;
        // The upper bound is excluded, so b is 2 to 4 for the cells at 60, 90 and 120 degrees, or
        // 1 to 5 for those from 30 to 150.
        int b = isHigh ? engine::Random::Range(2, 5) : engine::Random::Range(1, 6);
        PlaceNow(simpleFire, FieldPositionHelper::FindPositionByAngle(b * 30.f));
        co_await engine::WaitSeconds{secondsOffset};
    }
}

LichMage::Item LichMage::GetSecondAttack() {
    return Once({
        Do([this] {
            *_dropEssenceFree = true;
            // The random fires run as a routine outside the attack program, so replacing the
            // program would not end them.
            StopRoutine(*_firstAttackRoutine);
            ClearBullets({simpleFire, temporaryFire});
            if (spheresHolder) spheresHolder->Reset();
        }),
        Wait(1),
        Repeat({Lazy([this] { return _secondPhaseRandomAttacks->GetAttack(); }), Wait(1)}),
    });
}

LichMage::Item LichMage::RageArea() {
    // All three rings are taken from where the player stands as the attack is chosen.
    auto rage = [this](int offset) { return PlaceOn(rageBullet, PatternMaker::MakeSequencePattern(offset, 6, 2, true)); };
    // On twelve cells the offsets are 0, 2, 4, 6, 8, 10 for the outer two rings of fire and 1, 3,
    // 5, 7, 9, 11 for the middle one.
    return Once({rage(0), Wait(1), rage(1), Wait(1), rage(0)});
}

LichMage::Item LichMage::WaveShoot() {
    return Once({
        Lazy([this] {
            bool isClockwise = (*_random)->Value() > 0.5f;
            // Clockwise the wave covers offsets -1 to 5, the other way 1 down to -5. Either way
            // the player's cell is the second one hit.
            return ShotsAt(waveShootBullet, PatternMaker::MakeSequencePattern(isClockwise ? -1 : 1, 7, isClockwise),
                           {.every = 0.1f});
        }),
        Wait(0.5f),
    });
}

LichMage::Item LichMage::GetThirdAttack() {
    return Repeat({
        Do([this] {
            *_dropEssenceFree = true;
            if (spheresHolder) spheresHolder->Reset();
            if (_player) _player->Confuse(false);
            ClearBullets({rageBullet, waveShootBullet});
        }),
        Wait(1),
        Do([this] { StartRoutine(ArenaPartAttack(6)); }),
        // Never finishes, so the steps above run once.
        Repeat({Wait(0.5f), Lazy([this] { return _thirdPhaseRandomAttacks->GetAttack(); })}),
    });
}

LichMage::Item LichMage::SimpleAttackNearPlayer() {
    return ShotAt(simpleBullet, AroundPlayer(engine::Random::Range(0, 2)));
}

LichMage::Item LichMage::SimpleAttackAroundPlayer() {
    return ShotAt(simpleBullet, AroundPlayer(engine::Random::Range(3, 12)));
}

engine::Routine LichMage::ArenaPartAttack(float secondsOffset) {
    while (true) {
        bool& isClockwise = *_lastFallingArenaPartOffsetSide;
        // Flipping the stored side before use puts each slab on the other side from the last: an
        // offset of 3 may be followed by -2. The first slab comes at once, as the wait is at the
        // end of the lap.
        isClockwise = !isClockwise;
        int offset = engine::Random::Range(2, 5);
        PlaceNow(arenaPartBullet, AroundPlayer(isClockwise ? offset : -offset));
        co_await engine::WaitSeconds{secondsOffset};
    }
}

// The extra point makes up for rounding down, so nine hits are enough: 100 hit points give 11 + 1
// = 12 a hit, 96 after eight hits and 108 after nine.
void LichMage::CalculatePlayersBulletDamageByHealthCount() { *_playerBulletDamage = health->HealthCount() / 9 + 1; }

void LichMage::DropEssence() {
    if (!spheresHolder || spheresHolder->sphereIndex < 0 || !essence) return;
    // The sphere is taken away at the drop. Only the landing callback gives it back, so a caught
    // essence costs it until a new phase resets the holder.
    spheresHolder->Decrement();
    const data::PositionData& dropCell =
        *_dropEssenceFree ? FieldPositionHelper::FindPlayerPos(6) : FieldPositionHelper::FindPositionByAngle(-90);
    // The essence and the big bullet may outlive the lich.
    engine::Ref<LichMage> self(*this);
    // The cell is fixed at the drop: the essence flies to it, and the big bullet later leaves from
    // it.
    data::PositionData cell = dropCell;
    ShootNow(essence, cell,
             {// Not caught: it goes back to its sphere.
              .onLand =
                  [self] {
                      if (!self) return;
                      *self->_state = State::Default;
                      if (self->spheresHolder) self->spheresHolder->Increment();
                  },
              // Caught: the player throws it back at the lich.
              .onHit = [self, cell] {
                  if (!self) return;
                  // The state is not restored yet. It stays at LostEssence while the big bullet
                  // flies and changes back only when that one hits.
                  self->SpawnBigPlayerBullet(cell, [self] {
                      if (!self) return;
                      *self->_state = State::Default;
                      // Damage comes last because it may end the lich, and nothing here touches
                      // self after it.
                      self->health->Damage(*self->_playerBulletDamage, true);
                  });
              }});
}

void LichMage::SpawnBigPlayerBullet(const data::PositionData& positionData, Action onDestroy) {
    ShootNow(essencePlayerBullet, ArenaCenter(), {.from = positionData, .onHit = std::move(onDestroy)});
}

}  // namespace enemy
