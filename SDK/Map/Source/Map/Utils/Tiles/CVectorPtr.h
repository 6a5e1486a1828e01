#pragma once

#include <cstdint>
#include <vector>

namespace Map
{
// One element of a list by the list and its index, so that it stays valid while the list grows.
template <class T> class CVectorPtr
{
public:
    CVectorPtr(std::vector<T>& list, uint64_t index) : m_pList(&list), m_nIndex(index) {}

    T& operator*() const { return (*m_pList)[m_nIndex]; }
    T* operator->() const { return &(*m_pList)[m_nIndex]; }

private:
    std::vector<T>* m_pList;  // not owned
    uint64_t m_nIndex;
};
}  // namespace Map
