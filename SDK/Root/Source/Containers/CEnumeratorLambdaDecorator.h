#pragma once

#include "Root/Source/Containers/IEnumerator.h"

#include <utility>

namespace Root
{
// Enumerates the items of an inner enumerator, each turned into an item of type T by a function. E is the
// owning handle of the inner enumerator (a shared or unique pointer).
//
//   auto toName = [](const std::shared_ptr<IRoad>& road) { return road->GetName(); };
//   Root::CEnumeratorLambdaDecorator<std::shared_ptr<IName>, RoadsPtr, decltype(toName)> names(roads, toName);
template <class T, class E, class F> class CEnumeratorLambdaDecorator : public IEnumerator<T>
{
public:
    CEnumeratorLambdaDecorator(E inner, F function) : m_inner(std::move(inner)), m_function(std::move(function)) {}

    size_t GetCount() const override { return m_inner->GetCount(); }

    T GetNext() override
    {
        auto item = m_inner->GetNext();
        return item ? T(m_function(std::move(item))) : T{};
    }

    void Reset() override { m_inner->Reset(); }

    // The item made is kept until the next step, so that the object lent stays valid.
    typename IEnumerator<T>::Lent* GetNextLent() override
    {
        m_lent = GetNext();
        return LentObject(m_lent);
    }

private:
    E m_inner;
    F m_function;
    T m_lent{};
};
}  // namespace Root
