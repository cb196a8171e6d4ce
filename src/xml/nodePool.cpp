#include "xml/nodePool.h"

#include <cstdlib>

namespace xml {

// A block of memory from the heap; the nodes are cut from the bytes after this header.
struct nodePool::block {
    block* previous;
};

namespace {

constexpr std::size_t alignment = alignof(std::max_align_t);
constexpr std::size_t headerSize = (sizeof(void*) + alignment - 1) / alignment * alignment;
// Blocks grow from 4 KB so that a small document costs little, up to a size that stays well
// inside what the heap serves without a mapping of its own.
constexpr std::size_t largestBlock = 64 * 1024;

}  // namespace

std::size_t nodePool::rounded(std::size_t size) { return (size + alignment - 1) / alignment * alignment; }

nodePool::~nodePool() {
    while (blocks) {
        block* previous = blocks->previous;
        std::free(blocks);
        blocks = previous;
    }
}

void nodePool::destroy() { delete this; }

nodePool::sizeClass* nodePool::classFor(std::size_t size) {
    for (sizeClass& c : classes) {
        if (c.size == size)
            return &c;
        if (c.size == 0) {
            c.size = size;
            return &c;
        }
    }
    return nullptr;
}

void* nodePool::take(std::size_t size) {
    size = rounded(size);
    sizeClass* kind = classFor(size);
    if (kind && kind->first) {
        freeNode* node = kind->first;
        kind->first = node->next;
        return node;
    }
    if (static_cast<std::size_t>(limit - next) < size) {
        std::size_t blockSize = nextBlockSize;
        while (blockSize < headerSize + size)
            blockSize *= 2;
        if (nextBlockSize < largestBlock)
            nextBlockSize *= 2;
        void* memory = std::malloc(blockSize);
        if (!memory)
            throw std::bad_alloc();
        block* fresh = static_cast<block*>(memory);
        fresh->previous = blocks;
        blocks = fresh;
        next = static_cast<char*>(memory) + headerSize;
        limit = static_cast<char*>(memory) + blockSize;
    }
    void* node = next;
    next += size;
    return node;
}

void nodePool::give(void* node, std::size_t size) {
    // A size with no class of its own (never with a document's lists) is simply not reused.
    sizeClass* kind = classFor(rounded(size));
    if (!kind)
        return;
    freeNode* freed = static_cast<freeNode*>(node);
    freed->next = kind->first;
    kind->first = freed;
}

}  // namespace xml
