#pragma once

namespace preferences {

// Whether the guided tutorial battle has been completed or left.
class TutorialPrefs {
public:
    static constexpr const char* TutorialCompletedKey = "tutorialCompleted";

    // Only a stored 1 counts as completed.
    static bool IsTutorialCompleted();
    static void SetTutorialCompleted();

    TutorialPrefs() = delete;
};

}  // namespace preferences
