#include "PAL/Network/Internal/CCurlHttpDownload.h"

#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/Network/Internal/HttpText.h"

#include <filesystem>

namespace PalInternal
{
namespace
{
// Beside the destination, so that placing the finished file is one rename on one file system.
constexpr const char* kPartialSuffix = ".part";
constexpr const char* kValidatorSuffix = ".validator";

void RemoveFile(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}
}  // namespace

CCurlHttpDownload::CCurlHttpDownload(const std::string& url, const std::string& path, bool bPersistent)
    : m_bPersistent(bPersistent)
{
    m_strPath = CMorvaWritable::relativeMorvaPath(path);
    m_strUrl = url;
    if (ParsesAsUrl(url))
        m_url = url;
}

std::string CCurlHttpDownload::DestinationFile() const
{
    const std::string destination = CMorvaWritable::realMorvaPath(m_strPath, EPathDestination::Writable);
    // A path naming the root itself names no file.
    return destination == CMorvaWritable::rootPath(EPathDestination::Writable) ? std::string() : destination;
}

std::string CCurlHttpDownload::PartialFile() const
{
    const std::string destination = DestinationFile();
    return destination.empty() ? destination : destination + kPartialSuffix;
}

std::string CCurlHttpDownload::ValidatorFile() const
{
    const std::string partial = PartialFile();
    return partial.empty() ? partial : partial + kValidatorSuffix;
}

void CCurlHttpDownload::RemovePartial() const
{
    RemoveFile(PartialFile());
    RemoveFile(ValidatorFile());
}
}  // namespace PalInternal
