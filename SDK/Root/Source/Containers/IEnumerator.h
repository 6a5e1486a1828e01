#pragma once

#include <cstddef>
#include <memory>

namespace Root
{
// A result set handed out one item at a time. Items are shared pointers; an empty one means that there is no
// further item, however often GetNext is asked again, until Reset goes back to the first.
//
//   for (auto item = results->GetNext(); item; item = results->GetNext()) ...
template <class T> class IEnumerator
{
public:
    virtual ~IEnumerator() = default;

    virtual size_t GetCount() const = 0;
    virtual T GetNext() = 0;
    virtual void Reset() = 0;
};

// An enumerator handed to its caller, who owns it.
template <class T> using Enumerator = std::unique_ptr<IEnumerator<T>>;
}  // namespace Root
