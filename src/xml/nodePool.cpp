#include "xml/nodePool.h"

#include <cstdlib>
#include <new>

namespace xml {

namespace {

// Blocks grow from 4 KB so that a small document costs little, up to a size that stays well
// inside what the heap serves without a mapping of its own.
constexpr std::size_t largestBlock = 64 * 1024;

}  // namespace

nodePool::~nodePool() {
    while (blocks) {
        block* previous = blocks->previous;
        XML_POOL_ALLOW(blocks, blocks->size);
        std::free(blocks);
        blocks = previous;
    }
}

void nodePool::destroy() { delete this; }

void nodePool::startBlock(std::size_t size) {
    std::size_t blockSize = nextBlockSize;
    while (blockSize < headerSize + size) blockSize *= 2;
    if (nextBlockSize < largestBlock) nextBlockSize *= 2;
    void* memory = std::malloc(blockSize);
    if (!memory) throw std::bad_alloc();
    block* fresh = static_cast<block*>(memory);
    fresh->previous = blocks;
    fresh->size = blockSize;
    blocks = fresh;
    next = static_cast<char*>(memory) + headerSize;
    limit = static_cast<char*>(memory) + blockSize;
    XML_POOL_FORBID(next, blockSize - headerSize);
}

}  // namespace xml
