#pragma once
// BlockAllocator<T>: an allocator for std::allocate_shared that takes single objects from blocks of
// 64-byte aligned chunks of one size, so that objects made one after another lie next to each other
// and the hot start of each begins a cache line. Freed chunks are reused (last freed first); blocks
// are kept for the life of the program, so the pools hold no state worth resetting between runs.
// Thread-safe; arrays (n != 1) come from the ordinary allocator.
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>

namespace Tarnwick::Tweening::Runtime {

namespace detail {

class ChunkPool {
public:
    static constexpr std::size_t Alignment = 64;
    static constexpr std::size_t ChunksPerBlock = 256;

    explicit ChunkPool(std::size_t objectSize)
        : _chunkSize((objectSize + Alignment - 1) / Alignment * Alignment) {}

    void* Take() {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_free) {
            Node* n = _free;
            _free = n->next;
            return n;
        }
        if (_next == _end) {
            const std::size_t bytes = _chunkSize * ChunksPerBlock;
            _next = static_cast<char*>(::operator new (bytes, std::align_val_t{Alignment}));
            _end = _next + bytes;
        }
        void* p = _next;
        _next += _chunkSize;
        return p;
    }
    void Give(void* p) noexcept {
        std::lock_guard<std::mutex> lock(_mutex);
        Node* n = static_cast<Node*>(p);
        n->next = _free;
        _free = n;
    }

private:
    struct Node {
        Node* next;
    };

    std::size_t _chunkSize;
    std::mutex _mutex;
    Node* _free = nullptr;
    char* _next = nullptr;
    char* _end = nullptr;
};

template <std::size_t Size, std::size_t Align>
ChunkPool& PoolFor() {
    static_assert(Align <= ChunkPool::Alignment);
    static ChunkPool* pool = new ChunkPool(Size);  // never freed: objects may outlive static destruction
    return *pool;
}

}  // namespace detail

template <class T>
struct BlockAllocator {
    using value_type = T;

    BlockAllocator() noexcept = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n != 1) return std::allocator<T>().allocate(n);
        return static_cast<T*>(detail::PoolFor<sizeof(T), alignof(T)>().Take());
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n != 1) return std::allocator<T>().deallocate(p, n);
        detail::PoolFor<sizeof(T), alignof(T)>().Give(p);
    }

    template <class U>
    bool operator==(const BlockAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace Tarnwick::Tweening::Runtime
