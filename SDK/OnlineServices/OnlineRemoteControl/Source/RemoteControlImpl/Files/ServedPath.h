#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Online
{
// True when a request path holds a ".." component: a part between slashes, or after the last one, that is
// exactly "..".
bool HasParentComponent(std::string_view requestPath);

// The item below root that relative names ("data/web/main.js"; leading slashes are dropped), with every link
// followed; nothing when relative climbs with "..", or when the item, or the nearest existing folder above it,
// lies outside root once links are followed.
std::optional<std::filesystem::path> ServedPath(const std::filesystem::path& root, std::string_view relative);
}  // namespace Online
