/*
 * Turns a number into a BotSkill, refusing anything outside 0 to 1, NaN included.
 */
#include "app/BotSkill.h"

#include "app/CommandLineError.h"

namespace app {

BotSkill BotSkill::FromLevel(double level) {
    if (!(level >= 0 && level <= 1)) throw CommandLineError("--bot-skill needs a skill from 0 to 1");
    return BotSkill(level);
}

}  // namespace app
