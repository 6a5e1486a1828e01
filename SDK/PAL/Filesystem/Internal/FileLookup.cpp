#include "PAL/Filesystem/Internal/FileLookup.h"

#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/Filesystem/CScopedRootAbsence.h"

#include <filesystem>
#include <sys/stat.h>

namespace PAL::Filesystem
{
namespace
{
std::string FirstExisting(std::initializer_list<std::string> candidates)
{
    for (const std::string& candidate : candidates)
    {
        if (!CScopedRootAbsence::KnownAbsent(candidate) && ItemExists(candidate))
            return candidate;
    }
    return {};
}
}  // namespace

bool ItemExists(const std::string& path)
{
    struct stat status = {};
    return !path.empty() && stat(path.c_str(), &status) == 0;
}

std::string FindForReading(std::string_view path)
{
    return FirstExisting({CMorvaWritable::realMorvaPath(path, EPathDestination::Override),
                          CMorvaWritable::realMorvaPath(path, EPathDestination::Writable),
                          CMorvaWritable::realMorvaPath(path, EPathDestination::Bundle)});
}

std::string FindForWriting(std::string_view path)
{
    const std::string writable = CMorvaWritable::realMorvaPath(path, EPathDestination::Writable);
    if (ItemExists(writable))
        return writable;

    const std::string shipped = FirstExisting({CMorvaWritable::realMorvaPath(path, EPathDestination::Override),
                                               CMorvaWritable::realMorvaPath(path, EPathDestination::Bundle)});
    if (shipped.empty() || writable.empty() || !CreateParentFolders(writable))
        return {};
    std::error_code error;
    std::filesystem::copy_file(shipped, writable, error);
    return error ? std::string{} : writable;
}

bool CreateParentFolders(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty())
        return true;
    std::error_code error;
    std::filesystem::create_directories(parent, error);
    return std::filesystem::is_directory(parent, error);
}
}  // namespace PAL::Filesystem
