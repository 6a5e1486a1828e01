#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Library::Internal
{
// A binary heap over a vector whose Pop hands the top element out by value. Less orders it as
// std::priority_queue does: the top is the element no other is greater than.
template <class T, class Less>
class CPriorityQueue
{
public:
    bool IsEmpty() const { return m_vecItems.empty(); }
    size_t Size() const { return m_vecItems.size(); }

    void Push(T&& item)
    {
        m_vecItems.push_back(std::move(item));
        std::push_heap(m_vecItems.begin(), m_vecItems.end(), Less());
    }

    // Must not be called on an empty queue.
    T Pop()
    {
        std::pop_heap(m_vecItems.begin(), m_vecItems.end(), Less());
        T top = std::move(m_vecItems.back());
        m_vecItems.pop_back();
        return top;
    }

    // Moves every element to the end of out, leaving the queue empty.
    void MoveAllTo(std::vector<T>& out)
    {
        std::move(m_vecItems.begin(), m_vecItems.end(), std::back_inserter(out));
        m_vecItems.clear();
    }

private:
    std::vector<T> m_vecItems;
};
}  // namespace Library::Internal
