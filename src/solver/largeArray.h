#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

// An allocator for the search's big arrays. Their entries are read in random order, so with
// ordinary 4 KB pages nearly every read also misses the address translation cache, and on a
// virtual machine finding a page costs several memory reads of its own. Arrays of a few
// megabytes and more are therefore mapped on their own and asked to be backed by 2 MB pages
// where the system allows it; elsewhere they are ordinary memory. They are mapped directly
// rather than taken from the heap, whose reused pages would keep their small size.
template <class T>
struct largeArrayAllocator {
    using value_type = T;

    largeArrayAllocator() = default;
    template <class U>
    largeArrayAllocator(const largeArrayAllocator<U>&) {}

    static constexpr std::size_t hugePage = std::size_t(2) << 20;

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
#ifdef MADV_HUGEPAGE
        if (bytes >= 2 * hugePage) {
            // One huge page more than needed, so that the array can start on a huge page's edge.
            const std::size_t mapped = rounded(bytes) + hugePage;
            void* area = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (area == MAP_FAILED) throw std::bad_alloc();
            const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(area);
            const std::uintptr_t aligned = (start + hugePage - 1) / hugePage * hugePage;
            // The unaligned ends go back at once; what is left is exactly the rounded array.
            if (aligned > start) munmap(area, aligned - start);
            const std::uintptr_t end = aligned + rounded(bytes);
            if (start + mapped > end) munmap(reinterpret_cast<void*>(end), start + mapped - end);
            madvise(reinterpret_cast<void*>(aligned), rounded(bytes), MADV_HUGEPAGE);
            return reinterpret_cast<T*>(aligned);
        }
#endif
        if (void* p = std::malloc(bytes)) return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t n) {
#ifdef MADV_HUGEPAGE
        if (n * sizeof(T) >= 2 * hugePage) {
            munmap(p, rounded(n * sizeof(T)));
            return;
        }
#endif
        std::free(p);
    }

private:
    static std::size_t rounded(std::size_t bytes) { return (bytes + hugePage - 1) / hugePage * hugePage; }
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
