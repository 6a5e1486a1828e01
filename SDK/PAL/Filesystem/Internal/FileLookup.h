#pragma once

#include <string>
#include <string_view>

namespace PAL::Filesystem
{
// True when a file or folder exists there (links followed).
bool ItemExists(const std::string& path);

// The first existing of: the override mapping, the path as given, the writable mapping, the bundle mapping.
// Empty when none exists.
std::string FindForReading(std::string_view path);

// The file to open for writing: the path as given or its writable mapping when either exists, else a copy of
// the override or bundle file made under the writable root. Empty when there is none or the copy fails.
std::string FindForWriting(std::string_view path);

// Creates the folders above a path; true when they exist afterwards.
bool CreateParentFolders(const std::string& path);
}  // namespace PAL::Filesystem
