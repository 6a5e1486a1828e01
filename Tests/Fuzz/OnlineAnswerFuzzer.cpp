// Feeds arbitrary text to the readers of the online services' answers the way an answer reaches them: as the token
// server's answer to a token request, and as a content server reply whose elements go through every content server
// parser. None may throw; a usable token answer holds two tokens, and every file path a parser accepts stays inside
// the folder it is joined to.
#include "OnlineServices/OnlineServices/Source/OnlineService/JsonAnswer.h"
#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServerStructures.h"
#include "OnlineServices/OnlineServices/Source/SSOSession/CTokenAnswer.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
void RequirePlainPaths(const std::vector<Online::DownloadableFile>& files)
{
    for (const Online::DownloadableFile& file : files)
    {
        if (!Online::DownloadableFile::IsPlainRelativePath(file.mFile))
            std::abort();
    }
}

void RequirePlainPaths(const Online::MapPackage& package)
{
    RequirePlainPaths(package.mFiles);
    for (const Online::MapPackage& region : package.mSubPackages)
        RequirePlainPaths(region);
}

void ParseElement(const Root::JSONObject* element)
{
    Online::MapGroup group;
    Online::CProductServerStructures::ParseMapGroup(element, group);
    Online::MapPackage map;
    if (Online::CProductServerStructures::ParseMapPackage(element, map))
    {
        if (map.mIso.IsEmpty())
            std::abort();
        RequirePlainPaths(map);
    }
    Online::VoicePackage voice;
    if (Online::CProductServerStructures::ParseVoicePackage(element, voice))
        RequirePlainPaths(voice.mFiles);
    Online::CPackageInstallationData installation;
    if (Online::CProductServerStructures::ParsePackageInstallData(element, installation))
    {
        RequirePlainPaths(installation.mFiles);
        RequirePlainPaths(installation.mDeleteFiles);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Root::CString body(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const Online::CTokenAnswer token(body);
    if (token.GetState() == Online::CTokenAnswer::Usable &&
        (token.AccessToken().IsEmpty() || token.RefreshToken().IsEmpty()))
        std::abort();

    const Library::CJsonResponse reply(body);
    const Root::JSONObject* replyData = Online::UsableReplyData(reply);
    ParseElement(replyData);
    // The lists' elements are in "list", an installation's in "data".
    for (const char* key : {"list", "data"})
    {
        for (const auto& element : Online::JsonElements(Online::JsonMember(replyData, key)))
            ParseElement(element.get());
    }
    return 0;
}
