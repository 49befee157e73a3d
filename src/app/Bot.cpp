#include "app/Bot.h"

#include "app/BotPlanner.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "game/common/IPlayerControl.h"

namespace app {

namespace {

// Its own stream of numbers, apart from the game's even for the same seed.
constexpr std::uint64_t SlipSeedSalt = 0x5b07a11ce5ull;
constexpr float FrozenMinInSec = 0.25f;
constexpr float FrozenMaxInSec = 0.5f;
constexpr float FreezeShare = 0.6f;

}  // namespace

Bot::Bot(engine::World& world, BotSkill skill, std::uint64_t seed)
    : _world(world), _skill(skill), _random(seed ^ SlipSeedSalt), _sight(world), _tutorial(world) {
    // It sees a frame once it is drawn and answers in the next one, before anything moves.
    _lookHook = world.AddHook(engine::FramePhase::Draw, [this] { Look(); });
    _actHook = world.AddHook(engine::FramePhase::Input, [this] { Act(); });
    // A step planned in one scene is not asked of the hero of the next, who may not stand on the ring yet.
    world.Scenes().ObserveActiveSceneChanged().Subscribe([this](const std::string&) { _press = 0; }).AddTo(_subscriptions);
}

Bot::~Bot() {
    _world.RemoveHook(_lookHook);
    _world.RemoveHook(_actHook);
}

void Bot::Look() {
    NoticeConfusion();
    _sight.Look(_skill.ReactionInSec());
    const BotView& view = _sight.View();
    if (!view.hasPlayer) {
        _press = 0;
        return;
    }
    if (auto lesson = _tutorial.Direction(view)) {
        _press = *lesson;
        return;
    }
    _map.Fill(view);
    const BotPlan plan = BotPlanner::Choose(_map, view);
    _press = Slip(plan.StepsNow() ? plan.direction : 0);
}

int Bot::Slip(int direction) {
    const double now = _world.GetClock().GameTime();
    if (now < _frozenUntil) return 0;
    const double chance = _skill.SlipsPerSec() * _world.GetClock().DeltaTime();
    if (chance <= 0 || _random.Value() >= chance) return direction;
    if (_random.Value() < FreezeShare) {
        _frozenUntil = now + _random.Range(FrozenMinInSec, FrozenMaxInSec);
        return 0;
    }
    if (direction != 0) return -direction;
    return _random.Value() < 0.5f ? -1 : 1;
}

void Bot::NoticeConfusion() {
    if (_sight.StepsBegun() == _stepsSeen) return;
    _stepsSeen = _sight.StepsBegun();
    if (_lastAsked != 0 && _sight.LastStepDirection() != _lastAsked) _swapped = !_swapped;
}

void Bot::Act() {
    _tutorial.PressWaitingButton();
    common::IPlayerControl* hero = _sight.Control();
    if (_stepsByKeys) {
        const int keys = !hero || _press == 0 ? 0 : _swapped ? -_press : _press;
        if (keys != 0) _lastAsked = _press;
        engine::Input& input = _world.GetInput();
        input.SetKey(engine::Key::A, keys < 0);
        input.SetKey(engine::Key::D, keys > 0);
        return;
    }
    if (!hero || _press == 0) return;
    _lastAsked = _press;
    const int keys = _swapped ? -_press : _press;
    if (keys < 0)
        hero->GoLeft();
    else
        hero->GoRight();
}

}  // namespace app
