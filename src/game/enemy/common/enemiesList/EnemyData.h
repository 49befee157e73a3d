#pragma once

#include "game/enemy/common/enemiesList/WinType.h"

namespace enemy::common::enemiesList {

// The saved result of one level: its best grade.
struct EnemyData {
    WinType winType = WinType::None;

    EnemyData() = default;
    explicit EnemyData(WinType grade) : winType(grade) {}

    bool IsFinished() const { return winType != WinType::None; }

    template <class V>
    void Fields(V& v) {
        v("winType", winType);
    }
};

}  // namespace enemy::common::enemiesList
