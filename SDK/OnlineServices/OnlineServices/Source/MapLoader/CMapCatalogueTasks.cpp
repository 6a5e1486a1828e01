#include "OnlineServices/OnlineServices/Source/MapLoader/CMapCatalogueTasks.h"

#include "OnlineServices/OnlineServices/Source/PackagesLoader/CPackageInstallTask.h"
#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServerStructures.h"
#include "Root/Source/Log/Log.h"

#include <unordered_set>

namespace Online
{
namespace
{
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
}  // namespace

Library::CAsyncTaskPtr<CMapGroupsRequestTask::Records> CMapGroupsRequestTask::Create(COnlineService* gate,
                                                                                    const Root::CString& body)
{
    auto task = std::make_shared<CMapGroupsRequestTask>(gate);
    task->PrepareListRequest(body);
    return task;
}

void CMapGroupsRequestTask::OnReply(const Root::JSONObject* data, const Root::CString& body)
{
    if (data == nullptr)
    {
        LogUnusableReply(body);
        return Completed({}, Library::AsyncTaskStatus(Library::AsyncTaskStatus::HttpResponseError));
    }
    Records groups;
    for (const auto& element : CatalogueElements(data))
    {
        MapGroup group;
        if (CProductServerStructures::ParseMapGroup(element.get(), group))
            groups.push_back(std::move(group));
    }
    Completed(std::move(groups), Library::AsyncTaskStatus(Library::AsyncTaskStatus::Success));
}

Library::CAsyncTaskPtr<CMapPackagesRequestTask::Records> CMapPackagesRequestTask::Create(COnlineService* gate,
                                                                                        const Root::CString& body,
                                                                                        MapPackages& parentPackages,
                                                                                        EFilter filter)
{
    auto task = std::make_shared<CMapPackagesRequestTask>(gate, parentPackages, filter);
    task->PrepareListRequest(body);
    return task;
}

void CMapPackagesRequestTask::OnReply(const Root::JSONObject* data, const Root::CString& body)
{
    if (data == nullptr)
    {
        LogUnusableReply(body);
        return Completed({}, Library::AsyncTaskStatus(Library::AsyncTaskStatus::HttpResponseError, kUnusableReply));
    }
    const Root::JSONObject::ElementList& elements = CatalogueElements(data);
    if (elements.empty())
        return Completed({}, Library::AsyncTaskStatus(Library::AsyncTaskStatus::HttpResponseError,
                                                      "Error parsing continents response data"));
    Records packages;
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
            m_parentPackages.insert_or_assign(package.mId, package);
        if (seenIds.contains(package.mId))
        {
            MORVA_LOG(Warn) << "Product server returned multiple maps with id:" << package.mId << ", iso:[iso="
                            << package.mIso.GetText() << "] in single response.";
            continue;
        }
        Append(std::move(package), packages, seenIds);
    }
    Completed(std::move(packages), Library::AsyncTaskStatus(Library::AsyncTaskStatus::Success));
}

void CMapPackagesRequestTask::Append(MapPackage&& package, Records& packages,
                                     std::unordered_set<Root::CString>& seenIds) const
{
    const auto hasUpdate = [](const MapPackage& candidate)
    {
        return CPackageInstallTask::PackageInstallationStatus(candidate, Library::CStorageFolders::PathMaps) ==
               EPackageInstallationStatus::UpdateAvailable;
    };
    if (m_eFilter == UpdatesOnly && !hasUpdate(package))
        return;
    if (m_eFilter == AllPackages || package.mSubPackages.empty())
    {
        seenIds.insert(package.mId);
        packages.push_back(std::move(package));
        return;
    }
    for (MapPackage& region : package.mSubPackages)
    {
        if (hasUpdate(region))
        {
            seenIds.insert(region.mId);
            packages.push_back(std::move(region));
        }
    }
}
}  // namespace Online
