#pragma once

#include <cstddef>
#include <new>

namespace engine {

// Where scene objects, components and their anchors are made. A clone's are laid out together
// in one block of its size, in the order they are made: what a frame reads of a bullet (its
// objects, their transforms, its components) then lies in a few kilobytes, apart from the rest
// of its state, and bullets made one after another lie one after another. A block goes when the
// last thing made in it goes. Outside a clone everything comes from the heap, as usual.
//
// Objects are made and destroyed on the thread that runs the world.
class ObjectArena {
public:
    // Every piece carries a header ahead of it that names its block; pieces keep the
    // alignment of `operator new`.
    static constexpr std::size_t Alignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

    // What a piece of `bytes` takes of a block, header included.
    static constexpr std::size_t Footprint(std::size_t bytes) { return Header + (bytes + Alignment - 1) / Alignment * Alignment; }

    // While it lives, pieces made on this thread come from one block of `bytes`; what does not
    // fit comes from the heap. Scopes do not nest: an inner one leaves the outer's block alone.
    class Scope {
    public:
        explicit Scope(std::size_t bytes);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        struct Block* _block = nullptr;
    };

    static void* Allocate(std::size_t bytes);
    static void Free(void* piece) noexcept;
    // Asks for the whole block of a piece made by Allocate to be brought into the cache, for
    // work about to read most of it (the end of a clone): its lines then arrive together rather
    // than one after another. Does nothing for a piece from the heap.
    static void PrefetchBlockOf(const void* piece) noexcept;

    // A standard allocator over the arena, for the control blocks of shared anchors.
    template <class T>
    struct Allocator {
        using value_type = T;
        Allocator() = default;
        template <class U>
        Allocator(const Allocator<U>&) noexcept {}  // NOLINT: rebinding
        T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
        void deallocate(T* p, std::size_t) noexcept { Free(p); }
        template <class U>
        bool operator==(const Allocator<U>&) const noexcept {
            return true;
        }
    };

private:
    static constexpr std::size_t Header = Alignment;
};

}  // namespace engine
