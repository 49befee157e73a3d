#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A property of the fuzzed code that must hold for every input: a broken one stops
// the run like a crash, so libFuzzer keeps the input that broke it.
inline void Check(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

}  // namespace fuzz
