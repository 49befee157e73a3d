/*
 * Turns what happens in a world into event log entries and keeps the outcome of the current
 * battle. The constructor subscribes to world-wide streams; from then on OnCreated looks at each
 * component the world announces and subscribes to what its type can tell. Bullets also get a
 * record of their own, which lives from WatchBullet to OnDestroyed and makes sure their end is
 * told once. The first win or loss of a scene stands, and a change of scene clears it. The
 * handlers hold a pointer to the observer, so the destructor must undo those that _subscriptions
 * does not hold.
 */
#include "app/BattleObserver.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "content/SoundSetup.h"
#include "engine/ComponentCast.h"
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "game/attacks/bullets/IFromToBullet.h"
#include "game/attacks/bullets/PositionBullet.h"
#include "game/attacks/bullets/rotatingBullet/spikes/RotatingFallingBullet.h"
#include "game/attacks/bullets/staticBullet/frozenWall/StaticBullet.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/attacks/bullets/followingBullet/cloud/FollowingCloudBullet.h"
#include "game/attacks/bullets/followingBullet/key/FollowingBullet.h"
#include "game/battle/GameController.h"
#include "game/battle/LevelRecordKeeper.h"
#include "game/battle/TutorialGameController.h"
#include "game/common/FieldPositionHelper.h"
#include "game/common/Health.h"
#include "game/control/InputTypeWatcher.h"
#include "game/enemy/basis/EnemyBase.h"
#include "game/enemy/common/RandomAttacks.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerShooter.h"
#include "game/preferences/TutorialPrefs.h"
#include "game/tutorial/Tutorial.h"

namespace app {

namespace {

// The class name without its namespaces: "PlainFromToBullet".
std::string KindOf(const attacks::bullets::core::Bullet& bullet) {
    // The parameter is a base reference, and typeid gives the class of the object behind it.
    const char* mangled = typeid(bullet).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, which is why free releases it. If it fails, the
    // mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 ? readable.get() : mangled;
    auto last = name.rfind("::");
    return last == std::string::npos ? name : name.substr(last + 2);
}

// Rounded to 1e-5 so that float noise around zero does not clutter the log.
nlohmann::ordered_json Point(engine::Vec2 p) {
    // Adding 0.0 turns a negative zero into a plain one: -0.000001 times 1e5 is -0.1, which rounds
    // to -0.0 and would otherwise be logged as "-0.0".
    auto round = [](float v) { return std::round(static_cast<double>(v) * 1e5) / 1e5 + 0.0; };
    return nlohmann::ordered_json::array({round(p.x), round(p.y)});
}

const char* PhaseName(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began: return "began";
        case engine::TouchPhase::Moved: return "moved";
        case engine::TouchPhase::Stationary: return "stationary";
        case engine::TouchPhase::Ended: return "ended";
        case engine::TouchPhase::Cancelled: return "cancelled";
    }
    return "unknown";
}

const char* RingName(common::FieldLayer layer) { return layer == common::FieldLayer::Far ? "far" : "near"; }

}  // namespace

const char* BattleObserver::OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Win: return "win";
        case Outcome::Loss: return "loss";
        case Outcome::Completed: return "completed";
        case Outcome::None: break;
    }
    return "none";
}

BattleObserver::BattleObserver(engine::World& world, EventLog& log)
    : _world(world),
      _log(log),
      _logSink([this](engine::LogLevel level, std::string_view message) {
          // The message is a view that need not end in a null character: the log gets a string
          // copied from it, and the print below passes the length explicitly.
          _log.Write("log", {{"level", engine::ToString(level)}, {"message", std::string(message)}});
          // Whoever runs the sim sees what went wrong, whether or not it keeps an event log.
          if (level != engine::LogLevel::Info)
              std::fprintf(stderr, "[%s] %.*s\n", engine::ToString(level), static_cast<int>(message.size()), message.data());
      }) {
    // Every event of a frame carries that frame's number and game time.
    _inputHook = world.AddHook(engine::FramePhase::Input, [this] {
        // The time is set before the touches are logged; the other way round they would carry the
        // previous frame's number.
        _log.SetTime(_world.GetClock().FrameCount(), _world.GetClock().GameTime());
        LogTouches();
    });
    world.Scenes().ObserveActiveSceneChanged().Subscribe([this](const std::string& scene) {
        _log.Write("scene_loaded", {{"scene", scene}});
        // Each battle has an end of its own: a retry or the next level is told again.
        _outcome = Outcome::None;
        _grade.clear();
    }).AddTo(_subscriptions);
    world.ObserveComponentDestroyed().Subscribe([this](engine::Component* c) { OnDestroyed(*c); }).AddTo(_subscriptions);
    world.ObserveComponentCreated().Subscribe([this](engine::Component* c) { OnCreated(*c); }).AddTo(_subscriptions);
    // This stream and the one of chosen attacks are static, not part of the world, so they can go
    // on after the observer. Keeping the subscriptions in _subscriptions ties them to its
    // lifetime. A cell without a holder has just been freed.
    common::FieldPositionHelper::ObserveTakenCells().Subscribe([this](const common::FieldPositionHelper::CellHolding& c) {
        if (c.holder)
            _log.Write("cell_blocked", {{"cell", c.angle}, {"by", c.holder->Object().name}, {"ring", RingName(c.layer)}});
        else
            _log.Write("cell_freed", {{"cell", c.angle}, {"ring", RingName(c.layer)}});
    }).AddTo(_subscriptions);
    enemy::common::RandomAttacks::ObserveAttackChosen().Subscribe([this](int index) {
        _log.Write("attack_chosen", {{"index", index}});
    }).AddTo(_subscriptions);
    // Any write of the completed key counts, whatever value is stored. A second write in the same
    // scene finds the outcome already Completed and is logged as a plain prefs_write. Completion
    // also replaces a win or loss noted earlier, and a boss death after it changes nothing.
    engine::Preferences::Instance().OnWrite([this](const std::string& key) {
        _log.Write("prefs_write", {{"key", key}});
        if (key != preferences::TutorialPrefs::TutorialCompletedKey || _outcome == Outcome::Completed) return;
        _outcome = Outcome::Completed;
        _log.Write("tutorial_completed");
    });
    WatchAudio();
}

// These two callbacks capture the observer but are not in _subscriptions, so they are taken back
// by hand. The preferences and the world can both outlive it and would otherwise call into a
// destroyed object.
BattleObserver::~BattleObserver() {
    engine::Preferences::Instance().OnWrite(nullptr);
    _world.RemoveHook(_inputHook);
}

// Touches in screen fractions from the bottom left, as the touch script writes them;
// a finger resting where it was is not news.
void BattleObserver::LogTouches() {
    engine::Vec2 screen = _world.Service<engine::Screen>().Size();
    for (const engine::Touch& touch : _world.GetInput().Touches()) {
        if (touch.phase == engine::TouchPhase::Stationary) continue;
        // Point is used for its rounding as well: x 540 on a screen 1080 wide is logged as 0.5.
        // Dividing by the size keeps the log independent of the resolution.
        auto at = Point({touch.position.x / screen.x, touch.position.y / screen.y});
        _log.Write("touch", {{"finger", touch.fingerId}, {"phase", PhaseName(touch.phase)}, {"x", at[0]}, {"y", at[1]}});
    }
}

void BattleObserver::WatchAudio() {
    auto& audio = _world.Service<engine::audio::AudioSystem>();
    audio.ObserveStarted().Subscribe([this](const engine::audio::Voice* voice) {
        // A track is the music source's own clip; everything else, stings included, is a sound.
        if (voice->group == content::SoundSetup::MusicGroup && !voice->oneShot)
            _log.Write("music_started", {{"clip", voice->clip->name}});
        else
            _log.Write("sound_played", {{"clip", voice->clip->name}, {"group", voice->group}});
    }).AddTo(_subscriptions);
    audio.Mixer().ObserveLevel().Subscribe([this](const engine::audio::AudioMixer::LevelChange* change) {
        // Decibels are kept to a thousandth: -6.0206 is logged as -6.021.
        _log.Write("mixer", {{"group", change->group}, {"db", std::round(static_cast<double>(change->db) * 1000) / 1000}});
    }).AddTo(_subscriptions);
}

// The casts are tried in order and the first match ends the search, so a component that fits
// several of these types is watched as the first one. A new branch must stand before any broader
// type that would also match. Components of other types fall through unwatched.
void BattleObserver::OnCreated(engine::Component& component) {
    if (auto* bullet = engine::ComponentCast<attacks::bullets::core::Bullet>(&component)) {
        WatchBullet(*bullet);
        return;
    }
    if (auto* health = engine::ComponentCast<common::Health>(&component)) {
        // Who owns the health is decided once, now, so the Player or EnemyBase has to be on the
        // object by the time its Health is announced. Health on anything else is ignored.
        bool isPlayer = health->Object().GetComponent<player::Player>() != nullptr;
        bool isBoss = health->Object().GetComponent<enemy::basis::EnemyBase>() != nullptr;
        if (!isPlayer && !isBoss) return;
        std::string who = isPlayer ? "player" : "boss";
        health->ObserveHealth().Subscribe([this, who](int value) {
            _log.Write("health", {{"who", who}, {"value", value}});
        }).AddTo(_subscriptions);
        if (!isPlayer) return;
        // Counts damage events, not points: one hit that takes 2 adds 1.
        health->ObserveDamage().Subscribe([this](int) { ++_playerHits; }).AddTo(_subscriptions);
        health->ObserveDeath().Subscribe([this](int) {
            // A player who dies after the boss keeps the win, and a death in the tutorial is no
            // loss. The tutorial controller is looked up at the moment of death, so it may be
            // created after the player's health.
            if (_outcome != Outcome::None || _tutorialController) return;
            _outcome = Outcome::Loss;
            _log.Write("battle_lost");
        }).AddTo(_subscriptions);
        return;
    }
    if (auto* button = engine::ComponentCast<engine::ui::Button>(&component)) {
        // Named when it is clicked: a button's object is named once, as it is built.
        engine::Ref<engine::ui::Button> watched(*button);
        // The subscription belongs to the observer and not to the button, so the handler tests its
        // Ref before it reads the name.
        button->ObserveClick().Subscribe([this, watched](rx::Unit) {
            if (watched) _log.Write("ui_click", {{"element", watched->Object().name}});
        }).AddTo(_subscriptions);
        return;
    }
    if (auto* controller = engine::ComponentCast<battle::GameController>(&component)) {
        // Both checks are needed: there may be no list of enemies, and the list has a practice
        // phase just for a battle practised from one.
        if (auto* levels = enemy::common::enemiesList::EnemiesList::Instance(); levels && levels->PracticePhase())
            _log.Write("practice_started", {{"phase", *levels->PracticePhase()}});
        // The controller stores the grade in its own watch of the boss's death, made while
        // it was created; a watch made after that one reads the grade just stored.
        controller->WaitForEnemyInit().First().Subscribe([this](const engine::Ref<enemy::basis::EnemyBase>& boss) {
            // The boss and its health are known once the controller announces them, so the watch
            // is nested. First() keeps a repeated announcement from adding a second one.
            boss->health->ObserveDeath().Subscribe([this](int) { OnBossDeath(); }).AddTo(_subscriptions);
        }).AddTo(_subscriptions);
        return;
    }
    if (auto* keeper = engine::ComponentCast<battle::LevelRecordKeeper>(&component)) {
        keeper->ObserveRecorded().Subscribe([this](const battle::RecordedBattle& battle) {
            if (!battle.won) return;
            // To the millisecond: 46.46712 is logged as 46.467. A record without a best time is
            // written as 0.
            auto seconds = [](double value) { return std::round(value * 1000) / 1000; };
            _log.Write("record", {{"level_group_id", battle.level.groupId},
                                  {"level_id", battle.level.enemyId},
                                  {"time", seconds(battle.timeInSec)},
                                  {"hits", battle.hits},
                                  {"best_time", seconds(battle.record.bestTimeInSec.value_or(0))},
                                  {"new_best", battle.isNewBest}});
        }).AddTo(_subscriptions);
        return;
    }
    if (auto* tutorialController = engine::ComponentCast<battle::TutorialGameController>(&component)) {
        // Kept so that the death handler above can tell a tutorial from a battle.
        _tutorialController = *tutorialController;
        return;
    }
    if (auto* lessons = engine::ComponentCast<tutorial::Tutorial>(&component)) {
        lessons->ObserveLessonShown().Subscribe([this](int index) {
            _log.Write("tutorial_lesson", {{"index", index}});
        }).AddTo(_subscriptions);
        return;
    }
    if (auto* enemy = engine::ComponentCast<enemy::basis::EnemyBase>(&component)) {
        enemy->ObservePhase().Subscribe([this](float threshold) {
            _log.Write("phase", {{"threshold", threshold}});
        }).AddTo(_subscriptions);
        return;
    }
    if (auto* watcher = engine::ComponentCast<control::InputTypeWatcher>(&component)) {
        // The type that plays: any stored number but the joystick's plays with the buttons.
        watcher->ObserveInputController().Subscribe([this](data::InputType type) {
            _log.Write("input_type", {{"type", type == data::InputType::Joystick ? "joystick" : "buttons"}});
        }).AddTo(_subscriptions);
        return;
    }
    if (auto* movement = engine::ComponentCast<player::PlayerMovement>(&component)) {
        // A step is put together from two streams. The movement gives the direction and the cell
        // being left; the next position with another angle closes the step. Leaving 90 to the left
        // stores 90; a report of 90 is ignored, and 60 logs a step from 90 to 60.
        engine::Ref<player::PlayerMovement> watched(*movement);
        movement->ObserveMovement().Subscribe([this, watched](player::PlayerMovement::MovementDirection direction) {
            _stepDirection = direction == player::PlayerMovement::MovementDirection::Left ? "Left" : "Right";
            if (watched) _stepFrom = watched->CurrPosition().angle;
        }).AddTo(_subscriptions);
        movement->ObservePosition().Subscribe([this](const data::PositionData& cell) {
            if (!_stepFrom || *_stepFrom == cell.angle) return;
            _log.Write("player_step", {{"direction", _stepDirection}, {"from", *_stepFrom}, {"to", cell.angle}});
            // Cleared so that a later change of cell without a movement is not logged as a step.
            _stepFrom.reset();
        }).AddTo(_subscriptions);
        return;
    }
    if (auto* shooter = engine::ComponentCast<player::PlayerShooter>(&component)) {
        shooter->ObserveShoot().Subscribe([this](const rx::Unit&) { _log.Write("player_shot"); }).AddTo(_subscriptions);
    }
}

void BattleObserver::OnBossDeath() {
    // If the player died first, the loss stands and no win is logged.
    if (_outcome != Outcome::None) return;
    _outcome = Outcome::Win;
    auto* levels = enemy::common::enemiesList::EnemiesList::Instance();
    // Reads the grade the game controller has stored by now; without a list of enemies the grade
    // is the text "None".
    _grade = levels ? enemy::common::enemiesList::ToString(levels->GetLastWinType()) : "None";
    _log.Write("battle_won", {{"grade", _grade}});
}

// Logs the bullet's appearance with the fields its type offers, then hooks its possible ends. The
// kind and name are copied now, since they are needed when the bullet may be half gone. The map
// and the callbacks share the record, so a callback that runs after the map entry is erased still
// finds it.
void BattleObserver::WatchBullet(attacks::bullets::core::Bullet& bullet) {
    auto tracked = std::make_shared<TrackedBullet>(TrackedBullet{KindOf(bullet), bullet.Object().name});
    // An ordered object keeps the fields as they are added: kind and template first, then
    // whichever of from, to, cell and ring apply.
    nlohmann::ordered_json fields{{"kind", tracked->kind}, {"template", tracked->templateName}};
    if (auto* fromTo = engine::ComponentCast<attacks::bullets::IFromToBullet>(&bullet)) {
        fields["from"] = Point(fromTo->From());
        fields["to"] = Point(fromTo->To());
    }
    // Bullets that come onto one cell name it: the bot reads where they land.
    if (auto* onCell = engine::ComponentCast<attacks::bullets::PositionBullet>(&bullet)) {
        fields["cell"] = onCell->TargetPosition().angle;
        if (auto* wall = engine::ComponentCast<attacks::bullets::staticBullet::frozenWall::StaticBullet>(&bullet))
            fields["ring"] = RingName(wall->layer);
    }
    // Tested apart from PositionBullet above; for a bullet that is both, this cell replaces the
    // earlier one.
    if (auto* rotating = engine::ComponentCast<attacks::bullets::rotatingBullet::spikes::RotatingFallingBullet>(&bullet))
        fields["cell"] = rotating->TargetPosition().angle;
    _log.Write("bullet_spawned", fields);

    // Makes one callback per way of ending. All share the ended flag, so when a collision is
    // followed by a destroy, "collide" is logged and the second call does nothing. The reason is
    // held as a bare pointer, which is fine for the string literals passed below but not for a
    // temporary string.
    auto ending = [this, tracked](const char* how) {
        return [this, tracked, how] {
            if (tracked->ended) return;
            tracked->ended = true;
            _log.Write("bullet_ended", {{"kind", tracked->kind}, {"template", tracked->templateName}, {"how", how}});
        };
    };
    bullet.OnDestroy(ending("destroy"));
    bullet.OnCollideDestroy(ending("collide"));
    bullet.OnForceDestroy(ending("force"));
    // A key ends at its first contact, which only the player can make.
    using attacks::bullets::followingBullet::cloud::FollowingCloudBullet;
    using attacks::bullets::followingBullet::key::FollowingBullet;
    // The cloud has to be excluded by name because it can also be cast to FollowingBullet. This is
    // a second collide callback on the same bullet, next to the one that logs its end, so
    // OnCollideDestroy must add callbacks and not replace them.
    if (engine::ComponentCast<FollowingBullet>(&bullet) && !engine::ComponentCast<FollowingCloudBullet>(&bullet))
        bullet.OnCollideDestroy([this] { _log.Write("key_caught"); });
    // Moved last, after the callbacks have taken their copies of the pointer.
    _bullets[&bullet] = std::move(tracked);
}

// Called for destroyed components of all types; those without a bullet record leave at once. The
// lookup uses the address alone.
void BattleObserver::OnDestroyed(engine::Component& component) {
    auto found = _bullets.find(&component);
    if (found == _bullets.end()) return;
    // A bullet that ends by its own chain has announced it already; one that goes
    // with its scene says nothing itself. One whose chain ends silently stays silent.
    if (!found->second->ended && _world.Scenes().IsUnloading())
        _log.Write("bullet_ended", {{"kind", found->second->kind}, {"template", found->second->templateName}, {"how", "unload"}});
    // The entry must go with the bullet, because a later component may be given the same address
    // and would be taken for it.
    _bullets.erase(found);
}

}  // namespace app
