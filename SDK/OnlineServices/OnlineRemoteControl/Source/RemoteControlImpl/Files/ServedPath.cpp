#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Files/ServedPath.h"

#include <algorithm>
#include <system_error>

namespace Online
{
bool HasParentComponent(std::string_view requestPath)
{
    size_t start = 0;
    while (start <= requestPath.size())
    {
        const size_t end = std::min(requestPath.find('/', start), requestPath.size());
        if (requestPath.substr(start, end - start) == "..")
            return true;
        start = end + 1;
    }
    return false;
}

namespace
{
// Whether inside is root itself or lies below it; both are canonical.
bool LiesWithin(const std::filesystem::path& inside, const std::filesystem::path& root)
{
    return std::mismatch(root.begin(), root.end(), inside.begin(), inside.end()).first == root.end();
}
}  // namespace

std::optional<std::filesystem::path> ServedPath(const std::filesystem::path& root, std::string_view relative)
{
    if (HasParentComponent(relative) || relative.find('\0') != std::string_view::npos)
        return std::nullopt;
    while (!relative.empty() && relative.front() == '/')
        relative.remove_prefix(1);
    while (!relative.empty() && relative.back() == '/')
        relative.remove_suffix(1);

    std::error_code error;
    const std::filesystem::path canonicalRoot = std::filesystem::weakly_canonical(root, error);
    if (error)
        return std::nullopt;
    const std::filesystem::path item =
        relative.empty() ? canonicalRoot : std::filesystem::weakly_canonical(root / relative, error);
    if (error || !LiesWithin(item, canonicalRoot))
        return std::nullopt;
    return item;
}
}  // namespace Online
