#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <type_traits>

namespace Search
{
// Takes memory from an arena when made with one (or by a container of the pmr family, whose resource it takes),
// else from the heap as std::allocator does, with no indirection. A copy made by construction takes the heap,
// and assignment keeps each container's own: an answer copied into an arena's container stays in the arena, and
// one copied out of it does not reach back into it.
//
//   std::pmr::monotonic_buffer_resource arena(bytes, size);
//   std::map<int, int, std::less<int>, Search::ArenaOrHeapAllocator<std::pair<const int, int>>> m{
//       Search::ArenaOrHeapAllocator<std::pair<const int, int>>(&arena)};
template <class T> class ArenaOrHeapAllocator
{
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::false_type;
    using propagate_on_container_swap = std::false_type;
    using is_always_equal = std::false_type;

    ArenaOrHeapAllocator() = default;
    explicit ArenaOrHeapAllocator(std::pmr::memory_resource* arena) : m_arena(arena) {}
    template <class U> ArenaOrHeapAllocator(const ArenaOrHeapAllocator<U>& other) : m_arena(other.Arena()) {}
    // Implicit, so that a pmr container hands its resource to the containers it makes.
    template <class U> ArenaOrHeapAllocator(const std::pmr::polymorphic_allocator<U>& pmr) : m_arena(pmr.resource())
    {
    }

    T* allocate(size_t n)
    {
        if (m_arena == nullptr)
            return std::allocator<T>().allocate(n);
        return static_cast<T*>(m_arena->allocate(n * sizeof(T), alignof(T)));
    }

    void deallocate(T* p, size_t n)
    {
        if (m_arena == nullptr)
            std::allocator<T>().deallocate(p, n);
        else
            m_arena->deallocate(p, n * sizeof(T), alignof(T));
    }

    ArenaOrHeapAllocator select_on_container_copy_construction() const { return {}; }
    std::pmr::memory_resource* Arena() const { return m_arena; }

    template <class U> bool operator==(const ArenaOrHeapAllocator<U>& other) const { return m_arena == other.Arena(); }

private:
    std::pmr::memory_resource* m_arena = nullptr;
};
}  // namespace Search
