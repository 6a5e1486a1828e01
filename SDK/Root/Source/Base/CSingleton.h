#pragma once

namespace Root
{
// The one process-wide instance of T, constructed on first use. Concurrent first callers wait for the
// construction; the instance lives until the process exits and is never created again.
//
//   Library::CSettings& settings = Root::CSingleton<Library::CSettings>::ref();
template <class T> class CSingleton
{
public:
    CSingleton() = delete;

    static T& ref()
    {
        static T instance;
        return instance;
    }
};
}  // namespace Root
