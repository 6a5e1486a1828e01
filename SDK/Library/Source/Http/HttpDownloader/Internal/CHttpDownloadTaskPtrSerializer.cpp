#include "Library/Source/Http/HttpDownloader/Internal/CHttpDownloadTaskPtrSerializer.h"

#include "Library/Source/Http/HttpDownloader/CHttpDownloadTask.h"
#include "Library/Source/Http/HttpDownloader/CHttpDownloader.h"
#include "Root/Source/Base/CType.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/String/CStringConversion.h"

#include <charconv>
#include <optional>
#include <string>

IMPLEMENT_CUSTOM_TYPE(Library::CHttpDownloadTaskPtr)

namespace Library
{
namespace
{
using Root::CString;
using Root::Serialize::StringTree::ISerializerRepository;

const CString kGroupId = "DownloadGroupId";
const CString kDestinationFile = "DownloadDestinationFile";
const CString kUrl = "DownloadUrl";
const CString kSize = "DownloadSize";

// A whole decimal number of the type, nothing else.
template <class T> std::optional<T> LoadNumber(const ISerializerRepository& repository, const CString& key)
{
    CString text;
    if (!repository.Load(key, text))
        return std::nullopt;
    const char* begin = text.GetBuffer();
    const char* end = begin + std::char_traits<char>::length(begin);
    T value{};
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (begin == end || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}
}  // namespace

CString CHttpDownloadTaskPtrSerializer::GetTypeName() const
{
    static const CString s_name =
        CBaseTypeSerializer::GetTypeName(&Root::CCustomRegistration<CHttpDownloadTaskPtr>::m_customType);
    return s_name;
}

bool CHttpDownloadTaskPtrSerializer::StoreValue(void const* value, ISerializerRepository& repository) const
{
    const CHttpDownloadTaskPtr& task = *static_cast<const CHttpDownloadTaskPtr*>(value);
    return task && repository.Store(kGroupId, Root::CStringConversion::ToString(task->GroupId())) &&
           repository.Store(kDestinationFile, task->DestinationFile()) && repository.Store(kUrl, task->Url()) &&
           repository.Store(kSize, Root::CStringConversion::ToString(task->DownloadSizeInBytes()));
}

bool CHttpDownloadTaskPtrSerializer::LoadValue(void* value, ISerializerRepository& repository) const
{
    const auto groupId = LoadNumber<HttpDownloadGroup>(repository, kGroupId);
    const auto size = LoadNumber<uint64_t>(repository, kSize);
    CString destination;
    CString url;
    if (!groupId || *groupId == CHttpDownloader::InvalidDownloadGroup || !size ||
        !repository.Load(kDestinationFile, destination) || !repository.Load(kUrl, url))
        return false;
    CHttpDownloadTaskPtr task = CHttpDownloadTask::Create(url, Root::CFilePath(destination), *groupId, /*resume=*/true);
    task->SetDownloadSize(*size);
    *static_cast<CHttpDownloadTaskPtr*>(value) = std::move(task);
    return true;
}
}  // namespace Library
