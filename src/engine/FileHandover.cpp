/*
 * Passes file events to one pair of callbacks shared by the whole program; a later Listen replaces
 * both.
 */
#include "engine/FileHandover.h"

#include <utility>

namespace engine {

namespace {

struct Listeners {
    FileHandover::Offer offer;
    FileHandover::Ask ask;
};

Listeners& TheListeners() {
    static Listeners listeners;
    return listeners;
}

}  // namespace

void FileHandover::Listen(Offer offer, Ask ask) { TheListeners() = {std::move(offer), std::move(ask)}; }

void FileHandover::Written(const std::filesystem::path& file) {
    if (const Offer& offer = TheListeners().offer) offer(file);
}

void FileHandover::Fetch(const std::filesystem::path& file, Ready ready) {
    if (const Ask& ask = TheListeners().ask) ask(file, std::move(ready));
    else ready();
}

}  // namespace engine
