#pragma once

#include "Library/Source/Async/AsyncTaskStatus.h"

#include <ostream>

namespace Library
{
// "status 7: Downloaded file does not match its size or checksum", for the failures of tests that compare statuses.
inline void PrintTo(const AsyncTaskStatus& status, std::ostream* os)
{
    *os << "status " << static_cast<unsigned>(status.GetStatus());
    if (!status.GetMessage().IsEmpty())
        *os << ": " << status.GetMessage().GetBuffer();
}
}  // namespace Library
