#include "PAL/Filesystem/PathUtils.h"

#include "PAL/Filesystem/CLowIO.h"
#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/Filesystem/Internal/FileLookup.h"

namespace PAL::Filesystem
{
std::string GetFileName(const std::string& path)
{
    const size_t separator = path.rfind(CLowIO::FilePathDelimiter);
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string GetPath(const std::string& path)
{
    const size_t separator = path.rfind(CLowIO::FilePathDelimiter);
    return separator == std::string::npos ? path : path.substr(0, separator);
}

void SimplifyPath(std::string& path)
{
    if (path.size() < 3)
        return;
    // Only a whole "." part goes: the "./" inside "../" or "a./" belongs to its part.
    size_t at = 0;
    while ((at = path.find("./", at)) != std::string::npos)
    {
        if (at == 0 || path[at - 1] == CLowIO::FilePathDelimiter)
            path.erase(at, 2);
        else
            ++at;
    }
}

void AddPath(std::string& base, const std::string& addition)
{
    if (addition.empty())
        return;
    if (base.empty())
    {
        base = addition;
        return;
    }
    if (base.back() != CLowIO::FilePathDelimiter)
        base += CLowIO::FilePathDelimiter;
    base.append(addition, addition.front() == CLowIO::FilePathDelimiter ? 1 : 0);
}

std::vector<std::string> ParsePath(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size())
    {
        size_t end = path.find(CLowIO::FilePathDelimiter, start);
        if (end == std::string::npos)
            end = path.size();
        std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".")
            parts.push_back(std::move(part));
        start = end + 1;
    }
    return parts;
}

std::string GetRealPath(const std::string& path)
{
    // The empty name is the database library's temporary database: it has no place on disk.
    if (path.empty())
        return path;
    // A file that already lies where a read-only root maps it is used there; every other name, wherever it
    // points, gets its place under the writable root.
    for (const EPathDestination root : {EPathDestination::Bundle, EPathDestination::Override})
    {
        if (CMorvaWritable::realMorvaPath(path, root) == path && ItemExists(path))
            return path;
    }
    return CMorvaWritable::realMorvaPath(path, EPathDestination::Writable);
}

std::string getRealPath(const char* path)
{
    std::string real = GetRealPath(path ? path : "");
    real.push_back('\0');
    return real;
}
}  // namespace PAL::Filesystem
