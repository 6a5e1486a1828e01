#pragma once

#include "Library/Source/Async/AsyncTaskStatus.h"
#include "Support/Content/ContentServer.h"

#include <vector>

namespace MorvaTest
{
// A fault of the content server while the installed Monaco updates to the newer build: the path whose replies it
// changes, and the status the update ends with.
//
//   content.SetChange(fault.path, fault.change);
//   EXPECT_EQ(Update(), fault.status);
struct ContentFault
{
    const char* name;
    const char* path;
    ContentServer::Change change;
    Library::AsyncTaskStatus status;
};

// A connection cut mid-package, reset or refused with 503, bytes that differ from their checksum, an install request
// never answered (with the content server client's time-out set to 2 s); each failed file says what failed.
const std::vector<ContentFault>& MonacoUpdateFaults();
}  // namespace MorvaTest
