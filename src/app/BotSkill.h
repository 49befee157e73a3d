#pragma once

namespace app {

// How well the bot plays, from 0 to 1. At 1 it reacts to what it sees on the
// very next frame and never slips; lower, it notices new dangers later, as a
// person does (about a quarter of a second at 0.5), and now and then it freezes
// for a moment or steps the wrong way.
class BotSkill {
public:
    // Throws CommandLineError outside [0, 1].
    static BotSkill FromLevel(double level);

    double Level() const { return _level; }
    // How long a new bullet or warning is on the screen before the bot takes it in.
    double ReactionInSec() const { return (1 - _level) * SlowestReactionInSec; }
    // How often, on average, a slip begins.
    double SlipsPerSec() const { return (1 - _level) * MostSlipsPerSec; }

private:
    static constexpr double SlowestReactionInSec = 0.5;
    static constexpr double MostSlipsPerSec = 0.2;

    explicit BotSkill(double level) : _level(level) {}
    double _level = 1;
};

}  // namespace app
