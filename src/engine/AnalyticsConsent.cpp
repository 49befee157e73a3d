/*
 * Reads the stored preference afresh on every call and settles it by its JSON type, so a changed
 * choice counts at the next call.
 */
#include "engine/AnalyticsConsent.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/AnalyticsFile.h"
#include "engine/Preferences.h"

namespace engine {

bool AnalyticsAllowed(const Preferences& preferences) {
    std::optional<nlohmann::json> value = preferences.GetValue(AnalyticsFile::EnabledKey);
    if (!value) return true;
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_number()) return value->get<double>() != 0;
    if (!value->is_string()) return false;
    std::string word = value->get<std::string>();
    // Case is folded first, so "ON" passes; spaces are not trimmed, so "on " means no.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    return word == "on" || word == "true" || word == "yes" || word == "1";
}

}  // namespace engine
