#pragma once

// The name of the future, for headers that only declare functions returning one; callers that use the result
// include CFuture.h.
namespace Library
{
template <class T> class CFuture;
}  // namespace Library
