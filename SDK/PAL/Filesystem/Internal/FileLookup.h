#pragma once

#include <string>
#include <string_view>

namespace PAL::Filesystem
{
// True when a file or folder exists there (links followed).
bool ItemExists(const std::string& path);

// The first existing of: the override mapping, the writable mapping, the bundle mapping. Empty when none
// exists. The path as given is never tried: it could lie anywhere.
std::string FindForReading(std::string_view path);

// The file an open for reading tries: the one FindForReading finds, where the last mapping left (not known absent)
// is taken without asking whether it exists, since the open finds out. Empty when no mapping is left.
std::string FindForOpening(std::string_view path);

// The file to open for writing: the writable mapping when it exists, else a copy of the override or bundle file
// made under the writable root. Empty when there is none or the copy fails.
std::string FindForWriting(std::string_view path);

// Creates the folders above a path; true when they exist afterwards.
bool CreateParentFolders(const std::string& path);
}  // namespace PAL::Filesystem
