#pragma once

namespace engine {

class Preferences;

// Whether the player lets the game keep analytics, by the "analytics" preference. No
// value means yes; so do true, a number other than 0, and the words on, true, yes or 1.
// Anything else (false, 0, "off", a value that cannot be read as a yes) means no: in
// doubt nothing is written.
bool AnalyticsAllowed(const Preferences& preferences);

}  // namespace engine
