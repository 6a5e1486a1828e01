#include "OnlineServices/OnlineServices/Source/MapLoader/MapCatalogueReplies.h"

#include "OnlineServices/OnlineServices/Source/OnlineService/JsonAnswer.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CPackageInstallTask.h"
#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServerStructures.h"
#include "Root/Source/Log/Log.h"

#include <unordered_set>

namespace Online
{
namespace
{
using Library::AsyncTaskStatus;

const char* const kUnusableReply = "Could not parse continents response or result is invalid";

// The elements of a catalogue reply: the "list" of its data, or the data itself.
const Root::JSONObject::ElementList& CatalogueElements(const Root::JSONObject* data)
{
    const Root::JSONObject* list = JsonMember(data, "list");
    return JsonElements(list ? list : data);
}

void LogUnusableReply(const Root::CString& body)
{
    MORVA_LOG(Error) << kUnusableReply << ":\r\n" << (body.IsEmpty() ? Root::CString("nullptr") : body);
}

bool HasUpdate(const MapPackage& package)
{
    return CPackageInstallTask::PackageInstallationStatus(package, Library::CStorageFolders::PathMaps) ==
           EPackageInstallationStatus::UpdateAvailable;
}

// Appends the package, or with UpdatesOnly what of it has an update, and notes the appended ids.
void Append(MapPackage&& package, EMapListFilter filter, std::vector<MapPackage>& packages,
            std::unordered_set<Root::CString>& seenIds)
{
    if (filter == EMapListFilter::UpdatesOnly && !HasUpdate(package))
        return;
    if (filter == EMapListFilter::AllPackages || package.mSubPackages.empty())
    {
        seenIds.insert(package.mId);
        packages.push_back(std::move(package));
        return;
    }
    for (MapPackage& region : package.mSubPackages)
    {
        if (HasUpdate(region))
        {
            seenIds.insert(region.mId);
            packages.push_back(std::move(region));
        }
    }
}
}  // namespace

std::pair<std::vector<MapGroup>, AsyncTaskStatus> ReadMapGroupsReply(const Root::JSONObject* data,
                                                                     const Root::CString& body)
{
    if (data == nullptr)
    {
        LogUnusableReply(body);
        return {{}, AsyncTaskStatus(AsyncTaskStatus::HttpResponseError)};
    }
    std::vector<MapGroup> groups;
    for (const auto& element : CatalogueElements(data))
    {
        MapGroup group;
        if (CProductServerStructures::ParseMapGroup(element.get(), group))
            groups.push_back(std::move(group));
    }
    return {std::move(groups), AsyncTaskStatus(AsyncTaskStatus::Success)};
}

std::pair<std::vector<MapPackage>, AsyncTaskStatus> ReadMapPackagesReply(const Root::JSONObject* data,
                                                                         const Root::CString& body,
                                                                         MapPackages& parentPackages,
                                                                         EMapListFilter filter)
{
    if (data == nullptr)
    {
        LogUnusableReply(body);
        return {{}, AsyncTaskStatus(AsyncTaskStatus::HttpResponseError, kUnusableReply)};
    }
    const Root::JSONObject::ElementList& elements = CatalogueElements(data);
    if (elements.empty())
        return {{}, AsyncTaskStatus(AsyncTaskStatus::HttpResponseError, "Error parsing continents response data")};
    std::vector<MapPackage> packages;
    std::unordered_set<Root::CString> seenIds;
    for (const auto& element : elements)
    {
        MapPackage package;
        if (!CProductServerStructures::ParseMapPackage(element.get(), package))
        {
            MORVA_LOG(Error) << "Invalid data in maps response:\r\n" << body;
            continue;
        }
        if (!package.mSubPackages.empty())
            parentPackages.insert_or_assign(package.mId, package);
        if (seenIds.contains(package.mId))
        {
            MORVA_LOG(Warn) << "Product server returned multiple maps with id:" << package.mId << ", iso:[iso="
                            << package.mIso.GetText() << "] in single response.";
            continue;
        }
        Append(std::move(package), filter, packages, seenIds);
    }
    return {std::move(packages), AsyncTaskStatus(AsyncTaskStatus::Success)};
}
}  // namespace Online
