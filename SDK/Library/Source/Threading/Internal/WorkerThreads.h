#pragma once

#include "Root/Source/String/CString.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class CThreadHandle;

namespace Library::Internal
{
// Starts the count workers of a pool, named after it with " #" and their index, each running work(index).
// A pool gets all its workers or none: when one cannot be started, stop is called so that those already
// running return, they are joined, and std::system_error is thrown.
std::vector<std::shared_ptr<CThreadHandle>> StartWorkerThreads(const Root::CString& poolName, size_t count,
                                                               const std::function<void(size_t index)>& work,
                                                               const std::function<void()>& stop);
}  // namespace Library::Internal
