#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

// An allocator for the search's big arrays. Their entries are read in random order, so with
// ordinary 4 KB pages nearly every read also misses the address translation cache, and on a
// virtual machine finding a page costs several memory reads of its own. Arrays of a few
// megabytes and more are therefore asked to be backed by 2 MB pages where the system allows it;
// where it does not, they are ordinary memory.
template <class T>
struct largeArrayAllocator {
    using value_type = T;

    largeArrayAllocator() = default;
    template <class U>
    largeArrayAllocator(const largeArrayAllocator<U>&) {}

    static constexpr std::size_t hugePage = std::size_t(2) << 20;

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < 2 * hugePage) {
            if (void* p = std::malloc(bytes)) return static_cast<T*>(p);
            throw std::bad_alloc();
        }
        void* p = std::aligned_alloc(hugePage, (bytes + hugePage - 1) / hugePage * hugePage);
        if (!p) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        madvise(p, bytes, MADV_HUGEPAGE);
#endif
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) { std::free(p); }
};

template <class T, class U>
bool operator==(const largeArrayAllocator<T>&, const largeArrayAllocator<U>&) {
    return true;
}
template <class T, class U>
bool operator!=(const largeArrayAllocator<T>&, const largeArrayAllocator<U>&) {
    return false;
}

template <class T>
using largeArray = std::vector<T, largeArrayAllocator<T>>;
