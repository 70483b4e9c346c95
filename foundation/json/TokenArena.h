#pragma once
// TokenArena: the memory of the tokens one parse makes. Tokens come from bump-allocated blocks
// (std::allocate_shared with ArenaAllocator), so a parse makes a few block allocations instead of
// one per token, and freeing a token frees nothing. The arena itself is freed when the parse is over
// and the last of its tokens has gone, whichever thread drops it; until then it keeps all its
// blocks (a token kept from a large document keeps that document's memory).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

namespace QuibPlugin::Data::Json {

class TokenArena {
public:
    // An arena whose first block holds about `expected` bytes.
    explicit TokenArena(size_t expected) : nextSize_(expected < kMinBlock ? kMinBlock : expected) {}
    TokenArena(const TokenArena&) = delete;
    TokenArena& operator=(const TokenArena&) = delete;

    void* Allocate(size_t size, size_t align) {
        auto p = (reinterpret_cast<uintptr_t>(cur_) + (align - 1)) & ~(uintptr_t{align} - 1);
        if (cur_ == nullptr || p + size > reinterpret_cast<uintptr_t>(end_)) {
            Grow(size + align);
            p = (reinterpret_cast<uintptr_t>(cur_) + (align - 1)) & ~(uintptr_t{align} - 1);
        }
        cur_ = reinterpret_cast<char*>(p + size);
        ++made_;
        return reinterpret_cast<void*>(p);
    }
    // A token of this arena has gone.
    void Free() noexcept {
        if (live_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
    // The parse is over: from now on the arena lives as long as its tokens.
    void Close() noexcept {
        const int64_t delta = made_ - kOpen;
        if (live_.fetch_add(delta, std::memory_order_acq_rel) + delta == 0) delete this;
    }

private:
    // While the parse runs the count stays far from zero, so a token freed meanwhile (a repeated
    // name's first value) cannot free the arena.
    static constexpr int64_t kOpen = int64_t{1} << 60;
    static constexpr size_t kMinBlock = 1024;
    static constexpr size_t kMaxBlock = size_t{1} << 20;
    struct Block {
        Block* next;
        size_t size;
    };
    // A few whole blocks kept from arena to arena: a large parse after another (loading tables,
    // templates, a reply) reuses mapped memory instead of asking the system for fresh pages. At most
    // kSpare blocks are kept, for the life of the process.
    static constexpr int kSpare = 4;
    class Spares {
    public:
        Block* Take() {
            std::lock_guard<std::mutex> lock(mutex_);
            return count_ > 0 ? blocks_[--count_] : nullptr;
        }
        bool Put(Block* block) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (count_ == kSpare) return false;
            blocks_[count_++] = block;
            return true;
        }

    private:
        std::mutex mutex_;
        Block* blocks_[kSpare] = {};
        int count_ = 0;
    };
    static Spares& SpareBlocks() {
        static Spares* spares = new Spares();  // never destroyed: arenas may die during exit
        return *spares;
    }

    ~TokenArena() {
        while (blocks_) {
            Block* next = blocks_->next;
            if (blocks_->size != kMaxBlock || !SpareBlocks().Put(blocks_)) std::free(blocks_);
            blocks_ = next;
        }
    }
    void Grow(size_t atLeast) {
        size_t size = nextSize_;
        if (size < atLeast + sizeof(Block)) size = atLeast + sizeof(Block);
        Block* block = size == kMaxBlock ? SpareBlocks().Take() : nullptr;
        if (!block) block = static_cast<Block*>(std::malloc(size));
        if (!block) throw std::bad_alloc();
        block->size = size;
        block->next = blocks_;
        blocks_ = block;
        cur_ = reinterpret_cast<char*>(block + 1);
        end_ = reinterpret_cast<char*>(block) + size;
        if (nextSize_ < kMaxBlock) nextSize_ *= 2;
    }

    Block* blocks_ = nullptr;
    char* cur_ = nullptr;
    char* end_ = nullptr;
    size_t nextSize_;
    int64_t made_ = 0;
    std::atomic<int64_t> live_{kOpen};
};

// The allocator of std::allocate_shared for tokens of one arena.
template <class T>
class ArenaAllocator {
public:
    using value_type = T;
    explicit ArenaAllocator(TokenArena* arena) noexcept : arena_(arena) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) noexcept : arena_(other.arena()) {}  // NOLINT
    T* allocate(size_t n) { return static_cast<T*>(arena_->Allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T*, size_t) noexcept { arena_->Free(); }
    TokenArena* arena() const { return arena_; }
    template <class U>
    bool operator==(const ArenaAllocator<U>& other) const {
        return arena_ == other.arena();
    }

private:
    TokenArena* arena_;
};

}  // namespace QuibPlugin::Data::Json
