#pragma once

#include <cstddef>
#include <memory>

namespace Root
{
// A result set handed out one item at a time. Items are shared pointers; an empty one means that there is no
// further item, however often GetNext is asked again, until Reset goes back to the first. A caller that only reads
// each item in turn and keeps none walks with GetNextLent, which hands out no share of its own.
//
//   for (auto item = results->GetNext(); item; item = results->GetNext()) ...
//   for (const IPoi* poi = pois->GetNextLent(); poi; poi = pois->GetNextLent()) ...
template <class T> class IEnumerator
{
public:
    // The object an item points at.
    using Lent = typename std::pointer_traits<T>::element_type;

    virtual ~IEnumerator() = default;

    virtual size_t GetCount() const = 0;
    virtual T GetNext() = 0;
    virtual void Reset() = 0;
    // The step of GetNext, the item's object lent instead of shared: null where GetNext gives the empty item. The
    // object stays valid until the enumerator steps again, is reset or goes.
    virtual Lent* GetNextLent() = 0;
};

// The object an item points at, null for the empty item: what the lending step hands out for it.
template <class T> typename IEnumerator<T>::Lent* LentObject(const T& item)
{
    return item ? std::to_address(item) : nullptr;
}

// An enumerator handed to its caller, who owns it.
template <class T> using Enumerator = std::unique_ptr<IEnumerator<T>>;
}  // namespace Root
