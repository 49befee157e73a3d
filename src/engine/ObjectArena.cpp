/*
 * Serves small allocations from one block per open scope and falls back to the heap. A Scope
 * allocates the block and publishes it in a thread-local pointer; Allocate cuts pieces off its
 * front, each preceded by a header that tells Free where it came from. Space of freed pieces is
 * not handed out again. The block goes back to the heap once its scope has closed and its last
 * piece is freed, in either order.
 */
#include "engine/ObjectArena.h"

#include <cstdlib>

#include "engine/Prefetch.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define RINGBOUND_POISON(at, bytes) ASAN_POISON_MEMORY_REGION(at, bytes)
#define RINGBOUND_UNPOISON(at, bytes) ASAN_UNPOISON_MEMORY_REGION(at, bytes)
#else
#define RINGBOUND_POISON(at, bytes) ((void)(at), (void)(bytes))
#define RINGBOUND_UNPOISON(at, bytes) ((void)(at), (void)(bytes))
#endif

namespace engine {

namespace {
// Rounds up to a multiple of the alignment; if that were 16, 24 would become 32 and 32 would stay.
constexpr std::size_t RoundUp(std::size_t bytes) {
    return (bytes + ObjectArena::Alignment - 1) / ObjectArena::Alignment * ObjectArena::Alignment;
}
}  // namespace

// A block's storage follows its header.
struct Block {
    // A plain counter, so pieces of one block must not be freed on several threads at once.
    std::size_t live;  // pieces not yet freed, and one while its scope is open
    std::size_t used;  // bytes of the storage handed out, from its start
    std::size_t size;  // bytes of storage

    // Counts the three fields by hand, since sizeof(Block) is not available inside the class; a
    // new field must be added here.
    static constexpr std::size_t StorageOffset = RoundUp(sizeof(std::size_t) * 3);
    char* Storage() { return reinterpret_cast<char*>(this) + StorageOffset; }
};

namespace {

// What precedes every piece: its block (null for one from the heap) and what it takes.
struct PieceHeader {
    Block* block;
    std::size_t footprint;
};
static_assert(sizeof(PieceHeader) <= ObjectArena::Footprint(0));

thread_local Block* open = nullptr;

void Release(Block* block) {
    if (--block->live > 0) return;
    RINGBOUND_UNPOISON(block->Storage(), block->size);
    std::free(block);
}

}  // namespace

ObjectArena::Scope::Scope(std::size_t bytes) {
    // A nested scope takes no block, so its pieces come from the outer one.
    if (open) return;
    void* raw = std::malloc(Block::StorageOffset + bytes);
    if (!raw) throw std::bad_alloc();
    // The count starts at 1 for the scope. With three pieces it is 4; closing leaves 3, and the
    // last Free brings it to 0.
    _block = new (raw) Block{1, 0, bytes};
    RINGBOUND_POISON(_block->Storage(), bytes);
    open = _block;
}

ObjectArena::Scope::~Scope() {
    if (!_block) return;
    open = nullptr;
    Release(_block);
}

void* ObjectArena::Allocate(std::size_t bytes) {
    const std::size_t footprint = Footprint(bytes);
    char* at = nullptr;
    Block* block = open;
    // A piece that does not fit goes to the heap while the block stays open for smaller ones. used
    // never exceeds size, so the subtraction cannot wrap.
    if (block && block->size - block->used >= footprint) {
        at = block->Storage() + block->used;
        block->used += footprint;
        ++block->live;
        RINGBOUND_UNPOISON(at, footprint);
    } else {
        block = nullptr;
        at = static_cast<char*>(std::malloc(footprint));
        if (!at) throw std::bad_alloc();
    }
    *reinterpret_cast<PieceHeader*>(at) = {block, footprint};
    return at + Header;
}

void ObjectArena::Free(void* piece) noexcept {
    if (!piece) return;
    char* at = static_cast<char*>(piece) - Header;
    // Copied out first, because the header lies in the memory about to be poisoned or released.
    const PieceHeader header = *reinterpret_cast<PieceHeader*>(at);
    if (!header.block) {
        std::free(at);
        return;
    }
    RINGBOUND_POISON(at, header.footprint);
    Release(header.block);
}

// Reads the piece's header, so the piece must be non-null and not yet freed.
void ObjectArena::PrefetchBlockOf(const void* piece) noexcept {
    const auto* at = static_cast<const char*>(piece) - Header;
    Block* block = reinterpret_cast<const PieceHeader*>(at)->block;
    if (block) Prefetch(block, Block::StorageOffset + block->size);
}

}  // namespace engine
