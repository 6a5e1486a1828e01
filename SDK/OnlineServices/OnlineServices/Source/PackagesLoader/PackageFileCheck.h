#pragma once

// Whether a downloaded package file is the one the server described, before it is moved into place: its size in
// bytes and its CRC-32 (Library::CCrc32) must both match.
//
//   if (!Online::HasSizeAndChecksum(download->DestinationFile(), file.mFileSize, file.mChecksum))
//       RetryFromNextAddress();

#include "Root/Source/String/CFilePath.h"

#include <cstdint>
#include <optional>

namespace Online
{
// False as well when the file cannot be read whole.
bool HasSizeAndChecksum(const Root::CFilePath& path, uint64_t size, uint32_t checksum);
// Whether the file is there with that size, for a file whose content was checked before it was moved.
bool HasSize(const Root::CFilePath& path, uint64_t size);
// None when the file cannot be opened.
std::optional<uint64_t> FileSize(const Root::CFilePath& path);
}  // namespace Online
