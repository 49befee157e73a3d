#pragma once

#include <functional>

namespace attacks::bullets::core {

// A bullet as its maker sees it: it can be ended by force, and it tells how it ended.
class IBullet {
public:
    virtual ~IBullet() = default;

    virtual void ForceDestroy() = 0;
    // Each action runs at most once, at the first such end after the call.
    virtual void OnDestroy(std::function<void()> onDestroy) = 0;
    virtual void OnForceDestroy(std::function<void()> onForceDestroy) = 0;
    virtual void OnCollideDestroy(std::function<void()> onCollideDestroy) = 0;
};

}  // namespace attacks::bullets::core
