/*
 * Holds one program-wide callback, which Listen replaces and AfterWrite, when it is set, runs
 * before returning.
 */
#include "engine/StorageSync.h"

#include <utility>

namespace engine {

namespace {

StorageSync::Listener& TheListener() {
    static StorageSync::Listener listener;
    return listener;
}

}  // namespace

void StorageSync::Listen(Listener listener) { TheListener() = std::move(listener); }

void StorageSync::AfterWrite() {
    if (const Listener& listener = TheListener()) listener();
}

}  // namespace engine
