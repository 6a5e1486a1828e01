#include "PAL/Filesystem/CMorvaWritable.h"

#include <algorithm>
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

// The root, not empty, followed by a "/", with room for rest more bytes.
std::string RootAndSeparator(const std::string& root, size_t rest)
{
    std::string real;
    real.reserve(root.size() + 1 + rest);
    real += root;
    if (root.back() != '/')
        real += '/';
    return real;
}

// The engine path below the root: empty when the root is not set or ".." would climb out of it.
std::string RealPath(std::string_view enginePath, const std::string& root)
{
    if (root.empty())
        return {};
    std::string real = RootAndSeparator(root, enginePath.size());
    const size_t base = real.size();
    if (!AppendConfined(enginePath, real, base))
        return {};
    // A path of no parts is the root itself.
    if (real.size() == base)
        real.resize(root.size());
    return real;
}

// The parts below, confined already, joined to the root.
std::string Joined(const std::string& root, std::string_view below)
{
    if (below.empty())
        return root;
    std::string real = RootAndSeparator(root, below.size());
    real += below;
    return real;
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
    const std::optional<std::string_view> enginePath = EnginePath(path, g_roots);
    return enginePath ? RealPath(*enginePath, RootOf(g_roots, destination)) : std::string();
}

std::array<std::string, CMorvaWritable::kReadOrder.size()>
CMorvaWritable::realMorvaPathsForReading(std::string_view path)
{
    std::lock_guard lock(g_rootsMutex);
    std::array<std::string, kReadOrder.size()> real;
    const std::optional<std::string_view> enginePath = EnginePath(path, g_roots);
    if (!enginePath)
        return real;
    // The parts below the root are the same in every root: worked out for the first root given, joined to the rest.
    std::optional<std::string_view> below;
    for (size_t index = 0; index < kReadOrder.size(); ++index)
    {
        const std::string& root = RootOf(g_roots, kReadOrder[index]);
        if (root.empty())
            continue;
        if (below)
        {
            real[index] = Joined(root, *below);
            continue;
        }
        real[index] = RealPath(*enginePath, root);
        if (real[index].empty())
            return real;
        const size_t base = root.size() + (root.back() == '/' ? 0 : 1);
        below = std::string_view(real[index]).substr(std::min(base, real[index].size()));
    }
    return real;
}

std::string CMorvaWritable::relativeMorvaPath(std::string_view path)
{
    return std::string(StripRoot(path, Roots()));
}
