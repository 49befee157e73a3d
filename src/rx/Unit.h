#pragma once

namespace rx {

// The payload of streams that only say "it happened".
struct Unit {
    constexpr bool operator==(const Unit&) const = default;
};

}  // namespace rx
