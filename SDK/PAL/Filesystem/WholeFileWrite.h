#pragma once

#include <string>
#include <string_view>

namespace PAL::Filesystem
{
// Writes a whole file through a temporary file beside it ("FILE.PID-N"), renamed over the file once every byte is
// on disk: a reader finds the old file or the new one, never a part, and a write that fails (a full disk) leaves
// nothing behind, neither a cut file nor an empty one. A path that names something other than a file or nothing
// (a device, a pipe) is written in place. The reason of a failure ("No space left on device"), empty on success.
//
//   if (const std::string failed = PAL::Filesystem::WriteWholeFile("route.svg", svg); !failed.empty())
//       throw std::runtime_error("cannot write route.svg: " + failed);
std::string WriteWholeFile(const std::string& path, std::string_view bytes);
}  // namespace PAL::Filesystem
