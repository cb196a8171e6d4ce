#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

// Under AddressSanitizer the pool marks the nodes it holds as unusable, so that a node used after
// its list let it go is still caught, as it would be if it came from the heap.
#if defined(__SANITIZE_ADDRESS__)
#define XML_POOL_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define XML_POOL_CHECKED 1
#endif
#endif
#ifdef XML_POOL_CHECKED
#include <sanitizer/asan_interface.h>
#define XML_POOL_FORBID(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define XML_POOL_ALLOW(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define XML_POOL_FORBID(address, size) ((void)(address), (void)(size))
#define XML_POOL_ALLOW(address, size) ((void)(address), (void)(size))
#endif

namespace xml {

// Memory for the list nodes of one document read from a file. A large level holds hundreds of
// thousands of elements and attributes; taking each node from the heap on its own made the heap
// cost more than the reading itself. The pool cuts nodes from large blocks, keeps the nodes given
// back for reuse, and returns its blocks to the heap all at once when the last list that uses it
// goes away.
//
// The count of users is a plain integer: a document, and whatever was moved out of it, must not
// be changed or destroyed on two threads at once. Copies never share a pool.
class nodePool {
public:
    static nodePool* create() { return new nodePool(); }
    nodePool(const nodePool&) = delete;
    nodePool& operator=(const nodePool&) = delete;

    void addUser() { ++users; }
    void dropUser() {
        if (--users == 0) destroy();
    }

    // A node of the given size, reused or cut from the current block.
    void* take(std::size_t size) {
        size = rounded(size);
        sizeClass* kind = classFor(size);
        if (kind && kind->first) {
            freeNode* node = kind->first;
            XML_POOL_ALLOW(node, size);
            kind->first = node->next;
            return node;
        }
        if (static_cast<std::size_t>(limit - next) < size) startBlock(size);
        void* node = next;
        next += size;
        XML_POOL_ALLOW(node, size);
        return node;
    }
    void give(void* node, std::size_t size) {
        // A size with no class of its own (never with a document's lists) is simply not reused.
        sizeClass* kind = classFor(rounded(size));
        if (!kind) return;
        freeNode* freed = static_cast<freeNode*>(node);
        freed->next = kind->first;
        kind->first = freed;
        XML_POOL_FORBID(node, kind->size);
    }

private:
    nodePool() = default;
    ~nodePool();
    void destroy();

    // A block of memory from the heap; the nodes are cut from the bytes after this header.
    struct block {
        block* previous;
        std::size_t size;  // of the whole block, this header included
    };
    struct freeNode {
        freeNode* next;
    };
    // Nodes given back, by size; a document's lists use two or three node sizes.
    struct sizeClass {
        std::size_t size = 0;
        freeNode* first = nullptr;
    };
    static constexpr int sizeClassCount = 8;

    static constexpr std::size_t alignment = alignof(std::max_align_t);
    static constexpr std::size_t headerSize = (sizeof(block) + alignment - 1) / alignment * alignment;
    static std::size_t rounded(std::size_t size) { return (size + alignment - 1) / alignment * alignment; }
    sizeClass* classFor(std::size_t size) {
        for (sizeClass& c : classes) {
            if (c.size == size) return &c;
            if (c.size == 0) {
                c.size = size;
                return &c;
            }
        }
        return nullptr;
    }
    // Makes a new block the current one, large enough for a node of the size.
    void startBlock(std::size_t size);

    long long users = 0;
    block* blocks = nullptr;
    char* next = nullptr;
    char* limit = nullptr;
    std::size_t nextBlockSize = 4096;
    sizeClass classes[sizeClassCount];
};

// The allocator of a document's lists. Without a pool (as default-constructed) it takes nodes
// from the heap, so items built by hand behave like any other container. A copy of a list takes
// its nodes from the heap: copies are independent of their source. Moves and swaps carry the pool
// along, so a moved list still keeps its pool alive. As with any allocator that is not always
// equal, lists of two documents must not be spliced into each other.
template <class T>
class nodeAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    nodeAllocator() noexcept = default;
    explicit nodeAllocator(nodePool* pool) noexcept : pool(pool) { hold(); }
    nodeAllocator(const nodeAllocator& other) noexcept : pool(other.pool) { hold(); }
    template <class U>
    nodeAllocator(const nodeAllocator<U>& other) noexcept : pool(other.poolUsed()) {
        hold();
    }
    nodeAllocator& operator=(const nodeAllocator& other) noexcept {
        if (other.pool) other.pool->addUser();
        release();
        pool = other.pool;
        return *this;
    }
    ~nodeAllocator() { release(); }

    nodeAllocator select_on_container_copy_construction() const { return nodeAllocator(); }

    T* allocate(std::size_t count) {
        if (!pool || count != 1) return std::allocator<T>().allocate(count);
        static_assert(alignof(T) <= alignof(std::max_align_t), "the pool aligns nodes like the heap");
        return static_cast<T*>(pool->take(sizeof(T)));
    }
    void deallocate(T* node, std::size_t count) noexcept {
        if (!pool || count != 1) std::allocator<T>().deallocate(node, count);
        else pool->give(node, sizeof(T));
    }

    // A document is destroyed in about the order its nodes were cut from the pool: fetching
    // the memory a little ahead keeps the walk over a large tree from waiting on every node.
    template <class U>
    void destroy(U* value) {
        if (pool) __builtin_prefetch(reinterpret_cast<const char*>(value) + prefetchDistance);
        value->~U();
    }

    nodePool* poolUsed() const noexcept { return pool; }

    template <class U>
    bool operator==(const nodeAllocator<U>& other) const noexcept {
        return pool == other.poolUsed();
    }
    template <class U>
    bool operator!=(const nodeAllocator<U>& other) const noexcept {
        return pool != other.poolUsed();
    }

private:
    void hold() noexcept {
        if (pool) pool->addUser();
    }
    void release() noexcept {
        if (pool) pool->dropUser();
    }

    static constexpr std::size_t prefetchDistance = 4096;
    nodePool* pool = nullptr;
};

}  // namespace xml
