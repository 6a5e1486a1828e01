#pragma once

#include <string>
#include <vector>

// Text operations on the platform layer's narrow UTF-8 paths. Only '/' separates; '\' is an ordinary character.
//
//   PAL::Filesystem::GetPath("maps/at/at.l2g");      // "maps/at"
//   PAL::Filesystem::GetFileName("maps/at/at.l2g");  // "at.l2g"
namespace PAL::Filesystem
{
// The text after the last separator; the whole path when it has none.
std::string GetFileName(const std::string& path);
// The text before the last separator; the whole path when it has none.
std::string GetPath(const std::string& path);

// Removes "." parts ("a/./b" becomes "a/b"); paths shorter than 3 characters stay as they are.
void SimplifyPath(std::string& path);
// Joins with one separator; an empty side gives the other.
void AddPath(std::string& base, const std::string& addition);
// The parts in order, without empty and "." parts.
std::vector<std::string> ParsePath(const std::string& path);

// The path itself when it names an existing item under the bundle or override root, else its place under the
// writable root (empty when it has none).
std::string GetRealPath(const std::string& path);
// GetRealPath for the database library: the text ends in two NUL characters, so that no URI parameters follow.
// A name that would leave the writable root gives the empty text (one NUL).
std::string getRealPath(const char* path);
}  // namespace PAL::Filesystem
