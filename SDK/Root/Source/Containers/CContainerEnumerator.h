#pragma once

#include "Root/Source/Containers/IEnumerator.h"

#include <utility>

namespace Root
{
// Enumerates a standard container of shared pointers (a vector or an ordered set) that it owns.
//
//   auto results = std::make_shared<Root::CContainerEnumerator<std::vector<std::shared_ptr<IPoi>>>>(std::move(pois));
template <class C> class CContainerEnumerator : public IEnumerator<typename C::value_type>
{
public:
    using Item = typename C::value_type;

    explicit CContainerEnumerator(C container) : m_container(std::move(container)), m_position(m_container.begin()) {}
    // The position points into the container it owns.
    CContainerEnumerator(const CContainerEnumerator&) = delete;
    CContainerEnumerator& operator=(const CContainerEnumerator&) = delete;

    size_t GetCount() const override { return m_container.size(); }

    Item GetNext() override { return m_position == m_container.end() ? Item{} : *m_position++; }

    typename IEnumerator<Item>::Lent* GetNextLent() override
    {
        return m_position == m_container.end() ? nullptr : LentObject(*m_position++);
    }

    void Reset() override { m_position = m_container.begin(); }

private:
    C m_container;
    typename C::const_iterator m_position;
};
}  // namespace Root
