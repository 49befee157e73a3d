/*
 * Stores the condition without asking it; the first update does.
 */
#include "game/attacks/sequence/impl/WaitUntil.h"

namespace attacks::sequence::impl {

WaitUntil::WaitUntil(std::function<bool()> callback) : _isReady(std::move(callback)) {}

}  // namespace attacks::sequence::impl
