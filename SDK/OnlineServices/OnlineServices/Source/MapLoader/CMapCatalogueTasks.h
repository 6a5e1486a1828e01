#pragma once

// The map catalogue of the content server as request tasks: the map groups (continents), and the map packages of
// a group. Made by the online map loader; a caller starts them with RunWithCompletion.
//
//   auto task = Online::CMapPackagesRequestTask::Create(gate, "id=manage-maps&flat=1&recursive=1", parents);
//   task->RunWithCompletion([](std::vector<Online::MapPackage> maps, const Library::AsyncTaskStatus& status) { ... },
//                           Library::ECallbackContext::Dispatcher);

#include "Library/Source/Async/CAsyncTask.h"
#include "OnlineServices/OnlineServices/Source/OnlineStructures.h"
#include "OnlineServices/OnlineServices/Source/ProductServer/CListRequestTask.h"

#include <unordered_map>
#include <unordered_set>

namespace Online
{
// Packages by id.
using MapPackages = std::unordered_map<Root::CString, MapPackage>;

class CMapGroupsRequestTask : public CListRequestTask<MapGroup>
{
public:
    explicit CMapGroupsRequestTask(COnlineService* gate) : CListRequestTask(gate) {}

    // A prepared, unstarted task; gate may be null (the task then fails without sending).
    static Library::CAsyncTaskPtr<Records> Create(COnlineService* gate, const Root::CString& body);

private:
    // Groups that do not parse are left out.
    void OnReply(const Root::JSONObject* data, const Root::CString& body) override;
};

class CMapPackagesRequestTask : public CListRequestTask<MapPackage>
{
public:
    enum EFilter
    {
        AllPackages,
        // Packages whose status is UpdateAvailable; of a country in regions, its regions that have an update.
        UpdatesOnly,
    };

    CMapPackagesRequestTask(COnlineService* gate, MapPackages& parentPackages, EFilter filter)
        : CListRequestTask(gate), m_parentPackages(parentPackages), m_eFilter(filter)
    {
    }

    // A prepared, unstarted task. Every country in regions that an answer lists replaces its entry in
    // parentPackages, which must outlive the task's request.
    static Library::CAsyncTaskPtr<Records> Create(COnlineService* gate, const Root::CString& body,
                                                  MapPackages& parentPackages, EFilter filter = AllPackages);

private:
    // Packages that do not parse and repeated ids are left out; a reply without any element is unusable.
    void OnReply(const Root::JSONObject* data, const Root::CString& body) override;

    // Appends the package, or with UpdatesOnly what of it has an update, and notes the appended ids.
    void Append(MapPackage&& package, Records& packages, std::unordered_set<Root::CString>& seenIds) const;

    MapPackages& m_parentPackages;
    const EFilter m_eFilter;
};
}  // namespace Online
