#pragma once

// Names shared by the download tasks, the download manager and the reflection of the manager's state file.

#include "Root/Source/Base/RTTIDeclare.h"

#include <cstdint>
#include <memory>

namespace Library
{
class CHttpDownloadTask;
using CHttpDownloadTaskPtr = std::shared_ptr<CHttpDownloadTask>;

// A set of downloads started and finished together; 0 (CHttpDownloader::InvalidDownloadGroup) is no group.
using HttpDownloadGroup = uint32_t;
}  // namespace Library

DECLARE_CUSTOM_TYPE(Library::CHttpDownloadTaskPtr)
