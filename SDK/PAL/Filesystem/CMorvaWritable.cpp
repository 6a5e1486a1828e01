#include "PAL/Filesystem/CMorvaWritable.h"

#include <mutex>
#include <optional>

namespace
{
constexpr std::string_view kFileScheme = "file://";

std::mutex g_rootsMutex;
TMorvaRoots g_roots;

TMorvaRoots Roots()
{
    std::lock_guard lock(g_rootsMutex);
    return g_roots;
}

std::string WithoutTrailingSeparators(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

bool StartsWithRoot(std::string_view path, std::string_view root)
{
    if (root.empty() || !path.starts_with(root))
        return false;
    return path.size() == root.size() || root.back() == '/' || path[root.size()] == '/';
}

// The part of the path below the root it begins with (the longest such root); nullopt when it begins with none.
// Only a root at the front of the path is a root: the same text further in is an ordinary part of the path.
std::optional<std::string_view> BelowRoot(std::string_view path, const TMorvaRoots& roots)
{
    const std::string* found = nullptr;
    for (const std::string* root : {&roots.writable, &roots.bundle, &roots.override})
    {
        if (StartsWithRoot(path, *root) && (found == nullptr || root->size() > found->size()))
            found = root;
    }
    if (found == nullptr)
        return std::nullopt;
    return path.substr(found->size());
}

std::string_view StripRoot(std::string_view path, const TMorvaRoots& roots)
{
    return BelowRoot(path, roots).value_or(path);
}

// The path relative to the roots. A "file://" path names a place on the disk: it must lie under a root.
std::optional<std::string_view> EnginePath(std::string_view path, const TMorvaRoots& roots)
{
    if (path.starts_with(kFileScheme))
        return BelowRoot(path.substr(kFileScheme.size()), roots);
    return StripRoot(path, roots);
}

// Appends the path with "." and ".." resolved within the root to real, whose first base bytes are the root and a
// "/"; false when the path would leave it. Built in place: a ".." takes back the part before it, so the text of the
// parts kept is the stack of them.
bool AppendConfined(std::string_view path, std::string& real, size_t base)
{
    while (!path.empty())
    {
        const size_t end = path.find('/');
        const std::string_view part = path.substr(0, end);
        path = end == std::string_view::npos ? std::string_view{} : path.substr(end + 1);
        if (part.empty() || part == ".")
            continue;
        if (part == "..")
        {
            if (real.size() == base)
                return false;
            const size_t last = real.rfind('/');
            real.erase(last == std::string::npos || last < base ? base : last);
            continue;
        }
        if (real.size() > base)
            real += '/';
        real += part;
    }
    return true;
}

const std::string& RootOf(const TMorvaRoots& roots, EPathDestination destination)
{
    switch (destination)
    {
    case EPathDestination::Writable:
        return roots.writable;
    case EPathDestination::Override:
        return roots.override;
    case EPathDestination::Bundle:
        break;
    }
    return roots.bundle;
}
}  // namespace

void CMorvaWritable::setupMorvaPaths(const TMorvaRoots& roots)
{
    std::lock_guard lock(g_rootsMutex);
    g_roots = {WithoutTrailingSeparators(roots.bundle), WithoutTrailingSeparators(roots.writable),
               WithoutTrailingSeparators(roots.override)};
}

std::string CMorvaWritable::rootPath(EPathDestination destination)
{
    return RootOf(Roots(), destination);
}

std::string CMorvaWritable::realMorvaPath(std::string_view path, EPathDestination destination)
{
    // Every file look-up asks this once per root: the roots are read in place, not copied.
    std::lock_guard lock(g_rootsMutex);
    const std::string& root = RootOf(g_roots, destination);
    const std::optional<std::string_view> enginePath = EnginePath(path, g_roots);
    if (root.empty() || !enginePath)
        return {};
    std::string real;
    real.reserve(root.size() + 1 + enginePath->size());
    real += root;
    if (root.back() != '/')
        real += '/';
    const size_t base = real.size();
    if (!AppendConfined(*enginePath, real, base))
        return {};
    // A path of no parts is the root itself.
    if (real.size() == base)
        real.resize(root.size());
    return real;
}

std::string CMorvaWritable::relativeMorvaPath(std::string_view path)
{
    return std::string(StripRoot(path, Roots()));
}
