#pragma once

#include "Root/Source/Containers/IEnumerator.h"

#include <memory>
#include <utility>

namespace Root
{
// Enumerates a shared vector of concrete objects as shared pointers to their interface I. Every item shares
// ownership of the whole vector, which lives as long as the enumerator or any item handed out.
//
//   Root::CAliasingEnumerator<std::vector<CRoad>, IRoad> roads(std::make_shared<std::vector<CRoad>>(...));
template <class C, class I> class CAliasingEnumerator : public IEnumerator<std::shared_ptr<I>>
{
public:
    explicit CAliasingEnumerator(std::shared_ptr<C> vector) : m_pVector(std::move(vector)) {}

    size_t GetCount() const override { return m_pVector->size(); }

    std::shared_ptr<I> GetNext() override
    {
        if (m_nPosition == m_pVector->size())
        {
            return {};
        }
        return std::shared_ptr<I>(m_pVector, &(*m_pVector)[m_nPosition++]);
    }

    I* GetNextLent() override { return m_nPosition == m_pVector->size() ? nullptr : &(*m_pVector)[m_nPosition++]; }

    void Reset() override { m_nPosition = 0; }

    // Every object, the enumerator left at its end as a walk to the end leaves it: for a reader of the objects
    // themselves, which needs no shared pointer for each.
    const C& WalkToEnd()
    {
        m_nPosition = m_pVector->size();
        return *m_pVector;
    }

private:
    std::shared_ptr<C> m_pVector;
    size_t m_nPosition = 0;
};
}  // namespace Root
