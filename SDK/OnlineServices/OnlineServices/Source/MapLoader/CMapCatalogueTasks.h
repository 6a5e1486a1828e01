#pragma once

// The map catalogue of the content server as request tasks: the map groups (continents), and the map packages of
// a group, their replies read by MapCatalogueReplies.h. Made by the online map loader; a caller starts them with
// RunWithCompletion.
//
//   auto task = Online::CMapPackagesRequestTask::Create(gate, "id=manage-maps&flat=1&recursive=1", parents);
//   task->RunWithCompletion([](std::vector<Online::MapPackage> maps, const Library::AsyncTaskStatus& status) { ... },
//                           Library::ECallbackContext::Dispatcher);

#include "Library/Source/Async/CAsyncTask.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/MapCatalogueReplies.h"
#include "OnlineServices/OnlineServices/Source/OnlineStructures.h"
#include "OnlineServices/OnlineServices/Source/ProductServer/CListRequestTask.h"

namespace Online
{
class CMapGroupsRequestTask : public CListRequestTask<MapGroup>
{
public:
    explicit CMapGroupsRequestTask(COnlineService* gate) : CListRequestTask(gate) {}

    // A prepared, unstarted task; gate may be null (the task then fails without sending).
    static Library::CAsyncTaskPtr<Records> Create(COnlineService* gate, const Root::CString& body);

private:
    void OnReply(const Root::JSONObject* data, const Root::CString& body) override;
};

class CMapPackagesRequestTask : public CListRequestTask<MapPackage>
{
public:
    CMapPackagesRequestTask(COnlineService* gate, MapPackages& parentPackages, EMapListFilter filter)
        : CListRequestTask(gate), m_parentPackages(parentPackages), m_eFilter(filter)
    {
    }

    // A prepared, unstarted task. Every country in regions that an answer lists replaces its entry in
    // parentPackages, which must outlive the task's request.
    static Library::CAsyncTaskPtr<Records> Create(COnlineService* gate, const Root::CString& body,
                                                  MapPackages& parentPackages,
                                                  EMapListFilter filter = EMapListFilter::AllPackages);

private:
    void OnReply(const Root::JSONObject* data, const Root::CString& body) override;

    MapPackages& m_parentPackages;
    const EMapListFilter m_eFilter;
};
}  // namespace Online
