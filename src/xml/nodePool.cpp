#include "xml/nodePool.h"

#include <cstdlib>

namespace xml {

// A block of memory from the heap; the nodes are cut from the bytes after this header.
struct nodePool::block {
    block* previous;
};

namespace {

constexpr std::size_t headerSize = (sizeof(void*) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
// Blocks grow from 4 KB so that a small document costs little, up to a size that stays well
// inside what the heap serves without a mapping of its own.
constexpr std::size_t largestBlock = 64 * 1024;

}  // namespace

nodePool::~nodePool() {
    while (blocks) {
        block* previous = blocks->previous;
        std::free(blocks);
        blocks = previous;
    }
}

void nodePool::destroy() { delete this; }

void nodePool::startBlock(std::size_t size) {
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

}  // namespace xml
