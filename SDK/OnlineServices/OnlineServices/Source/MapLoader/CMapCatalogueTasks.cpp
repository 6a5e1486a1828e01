#include "OnlineServices/OnlineServices/Source/MapLoader/CMapCatalogueTasks.h"

namespace Online
{
Library::CAsyncTaskPtr<CMapGroupsRequestTask::Records> CMapGroupsRequestTask::Create(COnlineService* gate,
                                                                                    const Root::CString& body)
{
    auto task = std::make_shared<CMapGroupsRequestTask>(gate);
    task->PrepareListRequest(body);
    return task;
}

void CMapGroupsRequestTask::OnReply(const Root::JSONObject* data, const Root::CString& body)
{
    auto [groups, status] = ReadMapGroupsReply(data, body);
    Completed(std::move(groups), status);
}

Library::CAsyncTaskPtr<CMapPackagesRequestTask::Records> CMapPackagesRequestTask::Create(COnlineService* gate,
                                                                                        const Root::CString& body,
                                                                                        MapPackages& parentPackages,
                                                                                        EMapListFilter filter)
{
    auto task = std::make_shared<CMapPackagesRequestTask>(gate, parentPackages, filter);
    task->PrepareListRequest(body);
    return task;
}

void CMapPackagesRequestTask::OnReply(const Root::JSONObject* data, const Root::CString& body)
{
    auto [packages, status] = ReadMapPackagesReply(data, body, m_parentPackages, m_eFilter);
    Completed(std::move(packages), status);
}
}  // namespace Online
