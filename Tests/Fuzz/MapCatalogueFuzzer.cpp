// Feeds arbitrary text to the map loader as the content server's reply to a catalogue list, read as the map groups
// and as the map packages of a list, all of them and the updates only, then looks the packages up and asks each, its
// regions too, its installation status from the files it names, as the public map loader does. Nothing may throw; a
// list that is not usable is empty; every package read has an id and a code, a list holds no id twice, each region
// carries its country's code and a region code of its own, and the countries in regions kept for later lookups are
// countries with regions.
#include "Fuzz/Support/FuzzSettings.h"

#include "OnlineServices/OnlineServices/Source/MapLoader/MapCatalogueReplies.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/MapPackageLookup.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/JsonAnswer.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CPackageInstallTask.h"

#include <cstdint>
#include <cstdlib>
#include <unordered_set>

namespace
{
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void RequireWhole(const Online::MapPackage& package)
{
    Require(!package.mId.IsEmpty() && !package.mIso.IsEmpty());
    for (const Online::MapPackage& region : package.mSubPackages)
    {
        RequireWhole(region);
        Require(region.mIso == package.mIso && !region.mRegionIso.IsEmpty());
    }
}

void LookUp(const Online::MapPackages& records, const Online::MapPackage& package)
{
    Online::CPackageInstallTask::PackageInstallationStatus(package, Library::CStorageFolders::PathMaps);
    for (const Online::MapPackage& region : package.mSubPackages)
        Online::CPackageInstallTask::PackageInstallationStatus(region, Library::CStorageFolders::PathMaps);
    const Online::MapPackage* found = Online::FindMapPackage(records, package.mId);
    Require(found == nullptr || found->mId == package.mId);
    Online::ParentMapPackageId(records, package.mId);
    for (const Library::CIso& code : Online::MapCodesOf(package))
    {
        Require(!code.IsEmpty());
        Online::FindMapPackageOfCode(records, code);
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    MorvaFuzz::StartSettings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Root::CString body(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const Library::CJsonResponse reply(body);
    const Root::JSONObject* replyData = Online::UsableReplyData(reply);

    const auto [groups, groupsStatus] = Online::ReadMapGroupsReply(replyData, body);
    Require(groupsStatus.IsSuccess() || groups.empty());
    for (const Online::MapGroup& group : groups)
        Require(!group.mId.IsEmpty() && !group.mTitle.IsEmpty());

    for (const Online::EMapListFilter filter : {Online::EMapListFilter::AllPackages, Online::EMapListFilter::UpdatesOnly})
    {
        Online::MapPackages parents;
        const auto [packages, status] = Online::ReadMapPackagesReply(replyData, body, parents, filter);
        Require(status.IsSuccess() || packages.empty());
        std::unordered_set<Root::CString> ids;
        for (const Online::MapPackage& package : packages)
        {
            RequireWhole(package);
            Require(ids.insert(package.mId).second);
            LookUp(parents, package);
        }
        for (const auto& [id, country] : parents)
            Require(id == country.mId && !country.mSubPackages.empty());
    }
    return 0;
}
