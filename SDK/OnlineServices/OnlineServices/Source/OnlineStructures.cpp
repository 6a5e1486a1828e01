/*
 * Decides whether a file path from a server stays inside the folder it is joined to, and registers
 * the package records for storage. The registered keys are what stored files carry, so changing
 * one cuts off records already written.
 */
#include "OnlineServices/OnlineServices/Source/OnlineStructures.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace Online
{
DownloadableFile::DownloadableFile(const Root::CFilePath& file, uint64_t fileSize, uint32_t checksum,
                                   std::vector<Root::CString> urls)
    : mFile(file), mFileSize(fileSize), mChecksum(checksum), mUrls(std::move(urls))
{
}

bool DownloadableFile::IsPlainRelativePath(const Root::CString& path)
{
    // The length is passed along, so a NUL inside the path is refused as a control character
    // instead of ending the text.
    const std::string_view text(path.GetBuffer(), path.GetBufferSize());
    const bool bPlainCharacters = std::none_of(text.begin(), text.end(), [](unsigned char c)
                                               { return c < 0x20 || c == 0x7F || c == '\\'; });
    if (text.empty() || !bPlainCharacters)
        return false;
    // Every item, the first and the last included, between the separators.
    for (size_t start = 0; start <= text.size();)
    {
        // Without a further "/" find gives npos, which min cuts to the length. "a/b" has its items
        // at 0 and 2, then start is 4 and the loop ends; "a/" still yields an empty last item at 2
        // and is refused.
        const size_t end = std::min(text.find('/', start), text.size());
        const std::string_view item = text.substr(start, end - start);
        if (item.empty() || item == "." || item == "..")
            return false;
        start = end + 1;
    }
    return true;
}
}  // namespace Online

BEGIN_REGISTER_CLASS(Online::DownloadableFile, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(mFile, "file", Root::MfSer)
REGISTER_MEMBER_ALIAS(mFileSize, "size", Root::MfSer)
REGISTER_MEMBER_ALIAS(mChecksum, "checksum", Root::MfSer)
REGISTER_MEMBER_ALIAS(mUrls, "urls", Root::MfSer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Online::MapPackage, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(mId, "id", Root::MfSer)
REGISTER_MEMBER_ALIAS(mTitle, "title", Root::MfSer)
REGISTER_MEMBER_ALIAS(mIso, "iso", Root::MfSer)
REGISTER_MEMBER_ALIAS(mRegionIso, "regioniso", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mFiles, "files", Root::MfSer)
REGISTER_MEMBER_ALIAS(mSubPackages, "subpackages", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Online::VoicePackage, Root::CBaseObject)
END_REGISTER_CLASS()
