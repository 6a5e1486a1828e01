/*
 * Turns an engine path into the one real path to use. Both read look-ups run through FindInRoots,
 * which maps the path onto the roots and lets FirstExisting pick in read order; they differ only
 * in whether the last candidate is checked. Writing is copy-on-write: a file found only in a
 * read-only root is first copied below the writable root, so the shipped one stays unchanged.
 */
#include "PAL/Filesystem/Internal/FileLookup.h"

#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/Filesystem/CScopedRootAbsence.h"

#include <array>
#include <filesystem>
#include <span>
#include <sys/stat.h>

namespace PAL::Filesystem
{
namespace
{
enum class ELastCandidate
{
    Asked,
    Unasked,  // taken as it is: the caller opens it, which finds out whether it exists
};

std::string FirstExisting(std::span<std::string> candidates, ELastCandidate last = ELastCandidate::Asked)
{
    std::array<std::string*, CMorvaWritable::kReadOrder.size()> left{};
    size_t count = 0;
    for (std::string& candidate : candidates)
    {
        if (!candidate.empty() && !CScopedRootAbsence::KnownAbsent(candidate))
            left.at(count++) = &candidate;
    }
    for (size_t index = 0; index < count; ++index)
    {
        // With the override mapping dropped and two left, the writable one is asked about and the
        // bundle one returned unasked; with one left, nothing is asked.
        const bool unasked = last == ELastCandidate::Unasked && index + 1 == count;
        if (unasked || ItemExists(*left[index]))
            return std::move(*left[index]);
    }
    return {};
}

std::string FindInRoots(std::string_view path, ELastCandidate last)
{
    std::array candidates = CMorvaWritable::realMorvaPathsForReading(path);
    return FirstExisting(candidates, last);
}
}  // namespace

bool ItemExists(const std::string& path)
{
    struct stat status = {};
    return !path.empty() && stat(path.c_str(), &status) == 0;
}

std::string FindForReading(std::string_view path)
{
    return FindInRoots(path, ELastCandidate::Asked);
}

std::string FindForOpening(std::string_view path)
{
    return FindInRoots(path, ELastCandidate::Unasked);
}

std::string FindForWriting(std::string_view path)
{
    const std::string writable = CMorvaWritable::realMorvaPath(path, EPathDestination::Writable);
    if (ItemExists(writable))
        return writable;

    std::array shippedCandidates{CMorvaWritable::realMorvaPath(path, EPathDestination::Override),
                                 CMorvaWritable::realMorvaPath(path, EPathDestination::Bundle)};
    const std::string shipped = FirstExisting(shippedCandidates);
    // Folders are made only once a source is known, so a name that exists nowhere leaves no empty
    // folders behind.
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
    // Judged by the outcome: a folder that was already there counts as success, and this call's
    // error overwrites the earlier one.
    return std::filesystem::is_directory(parent, error);
}
}  // namespace PAL::Filesystem
