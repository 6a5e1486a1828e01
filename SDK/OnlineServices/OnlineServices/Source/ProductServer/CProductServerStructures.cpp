#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServerStructures.h"

#include "OnlineServices/OnlineServices/Source/OnlineService/JsonAnswer.h"
#include "PAL/System/CLowString.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"

#include <optional>
#include <stdexcept>

namespace Online
{
namespace
{
// Countries in regions whose regions are split again; an answer nested deeper is taken as broken, which also keeps
// the parse's recursion shallow.
constexpr int kMaxGroupDepth = 4;

// Hexadecimal text with or without "0x"; a JSON number is read from its decimal digits as if they were hexadecimal.
uint32_t ReadChecksum(Root::CString text)
{
    if (text.Find("0x") == text.end())
        text = Root::CString("0x") + text;
    return text.StartsWith("0x") ? CLowString::HexToInt<uint32_t>(text.GetBuffer() + 2) : 0;
}

// Decimal, or hexadecimal after "0x"; 0 for text that is no number or out of range.
int64_t ReadSize(const Root::JSONObject* entry)
{
    return Root::CStringConversion::ToLongLong(JsonText(entry, "size"));
}

// A code of three characters, or five with a subdivision; none for any other text.
std::optional<Library::CIso> ReadIso(const Root::CString& text)
{
    if (text.GetBufferSize() != 3 && text.GetBufferSize() != 5)
        return std::nullopt;
    try
    {
        return Library::CIso(text.GetBuffer());
    }
    catch (const std::invalid_argument&)
    {
        return std::nullopt;
    }
}

bool ParsePackageAt(const Root::JSONObject* element, MapPackage& package, int depth);

bool ParseGroupAt(const Root::JSONObject* element, MapPackage& package, int depth)
{
    if (depth >= kMaxGroupDepth)
    {
        MORVA_LOG(Warn) << "Map regions nested too deep in map " << JsonText(element, "title");
        return false;
    }
    package.mId = JsonText(element, "id");
    package.mTitle = JsonText(element, "title");
    if (package.mId.IsEmpty() || package.mTitle.IsEmpty())
        return false;
    for (const auto& regionElement : JsonElements(JsonMember(element, "data")))
    {
        MapPackage region;
        if (!ParsePackageAt(regionElement.get(), region, depth + 1))
            return false;
        package.mFiles.insert(package.mFiles.end(), region.mFiles.begin(), region.mFiles.end());
        package.mSubPackages.push_back(std::move(region));
    }
    if (package.mSubPackages.empty())
        return false;
    // A valid code's first three characters are a valid code.
    package.mIso = *ReadIso(Root::CString(package.mSubPackages.front().mIso.GetText(), 3));
    for (MapPackage& region : package.mSubPackages)
    {
        region.mRegionIso = region.mIso;
        region.mIso = package.mIso;
    }
    return true;
}

bool ParsePackageAt(const Root::JSONObject* element, MapPackage& package, int depth)
{
    if (JsonText(element, "type").CompareNoCase("componentGroup") == 0)
        return ParseGroupAt(element, package, depth);
    if (!CProductServerStructures::ParseDownloadablePackage(element, package))
        return false;
    const Root::CString region = JsonText(element, "region");
    std::optional<Library::CIso> iso;
    if (!region.IsEmpty())
        iso = ReadIso(region);
    else if (!package.mFiles.empty())
        iso = ReadIso(package.mFiles.front().mFile.GetFileNameNoExt());
    if (iso)
        package.mIso = *iso;
    return !package.mIso.IsEmpty();
}
}  // namespace

bool CProductServerStructures::ParseMapGroup(const Root::JSONObject* element, MapGroup& group)
{
    if (element == nullptr)
        return false;
    group.mId = JsonText(element, "id");
    group.mTitle = JsonText(element, "title");
    if (!group.mId.IsEmpty() && !group.mTitle.IsEmpty())
        return true;
    MORVA_LOG(Warn) << "Invalid data in maps group, id: " << group.mId << ", title: " << group.mTitle
                    << ", json=" << element->ToCString();
    return false;
}

bool CProductServerStructures::ParseMapPackage(const Root::JSONObject* element, MapPackage& package)
{
    return ParsePackageAt(element, package, 0);
}

bool CProductServerStructures::ParseComponentGroup(const Root::JSONObject* element, MapPackage& package)
{
    return ParseGroupAt(element, package, 0);
}

bool CProductServerStructures::ParseDownloadablePackage(const Root::JSONObject* element, DownloadablePackage& package)
{
    if (element == nullptr)
        return false;
    package.mId = JsonText(element, "id");
    package.mTitle = JsonText(element, "title");
    package.mRequired = Root::CStringConversion::ToInt(JsonText(element, "required")) != 0;
    if (package.mId.IsEmpty() || package.mTitle.IsEmpty())
        return false;
    return ParseFilesInfo(element, package);
}

bool CProductServerStructures::ParseVoicePackage(const Root::JSONObject* element, VoicePackage& package)
{
    if (!ParseDownloadablePackage(element, package))
        return false;
    package.mLangCode = JsonText(JsonMember(JsonMember(element, "attributes"), "langCode"), "value");
    const Root::CString gender = JsonText(element, "gender");
    if (gender.CompareNoCase("male") == 0)
        package.mGender = VoicePackage::GenderMale;
    else if (gender.CompareNoCase("female") == 0)
        package.mGender = VoicePackage::GenderFemale;
    return true;
}

bool CProductServerStructures::ParseFilesInfo(const Root::JSONObject* element, DownloadablePackage& package)
{
    const Root::JSONObject* files = JsonMember(element, "files");
    if (files == nullptr)
    {
        MORVA_LOG(Warn) << "No files data in map " << package.mTitle;
        return false;
    }
    const Root::JSONObject::ElementList& entries = JsonElements(files);
    if (entries.empty())
    {
        MORVA_LOG(Warn) << "Map files array is empty " << package.mTitle;
        return false;
    }
    for (const auto& entry : entries)
    {
        const uint32_t checksum = ReadChecksum(JsonText(entry.get(), "crc"));
        const Root::CString path = JsonText(entry.get(), "path");
        const int64_t size = ReadSize(entry.get());
        if (path.IsEmpty() || checksum == 0 || size <= 0)
        {
            MORVA_LOG(Warn) << "Wrong file data in map " << package.mTitle;
            continue;
        }
        if (!DownloadableFile::IsPlainRelativePath(path))
        {
            MORVA_LOG(Warn) << "File path leaves its folder in map " << package.mTitle << ": " << path;
            return false;
        }
        package.mFiles.emplace_back(Root::CFilePath(path), uint64_t(size), checksum, std::vector<Root::CString>{});
    }
    return true;
}

bool CProductServerStructures::ParseFileArray(const Root::JSONObject* array, std::vector<DownloadableFile>& files,
                                              bool pathsOnly)
{
    if (array == nullptr)
        return false;
    for (const auto& entry : JsonElements(array))
    {
        const Root::CString path = JsonText(entry.get(), "path");
        if (!DownloadableFile::IsPlainRelativePath(path))
        {
            MORVA_LOG(Warn) << "File path leaves its folder in installation data: " << path;
            return false;
        }
        DownloadableFile& file = files.emplace_back();
        file.mFile = path;
        if (pathsOnly)
            continue;
        const int64_t size = ReadSize(entry.get());
        const Root::JSONObject* urls = JsonMember(entry.get(), "urls");
        if (size < 0 || urls == nullptr)
            return false;
        file.mFileSize = uint64_t(size);
        file.mChecksum = ReadChecksum(JsonText(entry.get(), "crc"));
        for (const auto& url : JsonElements(urls))
            file.mUrls.push_back(url->GetValueAsString());
    }
    return true;
}

bool CProductServerStructures::ParsePackageInstallData(const Root::JSONObject* element, CPackageInstallationData& data)
{
    if (element == nullptr)
        return false;
    data.mId = JsonText(element, "id");
    const Root::JSONObject* files = JsonMember(element, "files");
    const Root::JSONObject* deletions = JsonMember(element, "delete");
    return (files == nullptr || ParseFileArray(files, data.mFiles, /*pathsOnly=*/false)) &&
           (deletions == nullptr || ParseFileArray(deletions, data.mDeleteFiles, /*pathsOnly=*/true));
}
}  // namespace Online
