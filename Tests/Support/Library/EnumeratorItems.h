#pragma once

#include "Root/Source/Containers/IEnumerator.h"

#include <vector>

namespace MorvaTest
{
// Every item an enumerator hands out, in its order; none for an empty enumerator pointer.
template <class T>
std::vector<T> Items(const Root::Enumerator<T>& enumerator)
{
    std::vector<T> items;
    if (!enumerator)
        return items;
    for (T item = enumerator->GetNext(); item; item = enumerator->GetNext())
        items.push_back(item);
    return items;
}
}  // namespace MorvaTest
