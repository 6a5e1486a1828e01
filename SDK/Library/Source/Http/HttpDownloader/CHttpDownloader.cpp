#include "Library/Source/Http/HttpDownloader/CHttpDownloader.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Base/CSerializeXml.h"
#include "Library/Source/Http/HttpDownloader/CHttpDownloadTask.h"
#include "Library/Source/Http/HttpDownloader/Internal/CHttpDownloadTaskPtrSerializer.h"
#include "PAL/Network/CLowHttp.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <utility>

namespace Library
{
namespace
{
const Root::CString kSection = "Downloader";
}  // namespace

CHttpDownloader::CHttpDownloader() = default;

CHttpDownloader::~CHttpDownloader()
{
    // First, and outside the lock: a size notification may be on its way in.
    disconnect_all();
    std::lock_guard lock(m_mutex);
    for (const CHttpDownloadTaskPtr& task : m_arrDownloads)
        task->m_pDownloader = nullptr;
}

Root::CFilePath CHttpDownloader::StateFile()
{
    return CStorageFolders::GetPath(CStorageFolders::PathCaches, DOWNLOADER_FILE);
}

void CHttpDownloader::Initialize()
{
    CLowHttp::HttpDownloadInitialize([this] { AttachRunningSystemDownloads(); });
}

void CHttpDownloader::Deinitialize()
{
    CLowHttp::HttpDownloadDeinitialize();
    std::vector<CHttpDownloadTaskPtr> dropped;
    {
        std::lock_guard lock(m_mutex);
        SaveGroupsQueue();
        dropped.swap(m_arrDownloads);
        for (const CHttpDownloadTaskPtr& task : dropped)
            task->m_pDownloader = nullptr;
        m_bAttached = false;
    }
    // The tasks go outside the lock: their signals wait for emissions that may need it.
}

void CHttpDownloader::AttachRunningSystemDownloads()
{
    std::vector<CHttpDownloadTaskPtr> loaded;
    {
        std::lock_guard lock(m_mutex);
        if (m_bAttached)
        {
            MORVA_LOG(Error) << "Downloader AttachRunningSystemDownloads can be called only once!";
            return;
        }
        // Attached and loaded in one step: a size learnt in between would write the file over the downloads it
        // records before they were read.
        m_bAttached = true;
        LoadLocked(loaded);
    }
    for (const CHttpDownloadTaskPtr& task : loaded)
        ListenForSize(task);
}

bool CHttpDownloader::LoadGroupsQueue()
{
    std::vector<CHttpDownloadTaskPtr> loaded;
    bool bLoaded = false;
    {
        std::lock_guard lock(m_mutex);
        bLoaded = LoadLocked(loaded);
    }
    for (const CHttpDownloadTaskPtr& task : loaded)
        ListenForSize(task);
    return bLoaded;
}

bool CHttpDownloader::LoadLocked(std::vector<CHttpDownloadTaskPtr>& loaded)
{
    std::vector<CHttpDownloadTaskPtr> keptDownloads = std::exchange(m_arrDownloads, {});
    const std::unordered_set<unsigned int> keptGroups = std::exchange(m_setDownloadGroups, {});
    const bool bLoaded = CSerializeXml::SimpleLoad(StateFile(), {kSection}, *this);
    const bool bCreatedBefore = !keptDownloads.empty();
    loaded = MergeAfterLoad(std::move(keptDownloads), keptGroups);
    // Downloads created before the load were not written yet.
    if (bCreatedBefore)
        SaveGroupsQueue();
    return bLoaded;
}

std::vector<CHttpDownloadTaskPtr> CHttpDownloader::MergeAfterLoad(std::vector<CHttpDownloadTaskPtr>&& keptDownloads,
                                                                  const std::unordered_set<unsigned int>& keptGroups)
{
    std::vector<CHttpDownloadTaskPtr> loaded = std::exchange(m_arrDownloads, {});
    for (const CHttpDownloadTaskPtr& task : loaded)
        List(task);
    for (CHttpDownloadTaskPtr& task : keptDownloads)
    {
        if (!IsListed(task.get()))
            m_arrDownloads.push_back(std::move(task));
    }
    m_setDownloadGroups.insert(keptGroups.begin(), keptGroups.end());
    // A list that broke off part way still names groups its file did not get to: they are in use.
    for (const CHttpDownloadTaskPtr& task : m_arrDownloads)
        m_setDownloadGroups.insert(task->GroupId());
    return loaded;
}

bool CHttpDownloader::SaveGroupsQueue()
{
    std::lock_guard lock(m_mutex);
    // Before the file was loaded, writing would drop the downloads it records.
    if (!m_bAttached)
        return false;
    return CSerializeXml::SimpleSave(StateFile(), {kSection}, *this);
}

CHttpDownloadTaskPtr CHttpDownloader::CreateDownload(const Root::CString& url, const Root::CFilePath& destination,
                                                     HttpDownloadGroup groupId)
{
    CHttpDownloadTaskPtr task = CHttpDownloadTask::Create(url, destination, groupId, /*resume=*/false);
    if (groupId == InvalidDownloadGroup)
        return task;
    ListenForSize(task);
    std::lock_guard lock(m_mutex);
    if (!m_bAttached)
        MORVA_LOG(Error) << "AttachRunningSystemDownloads should be called before creating any downloads, otherwise "
                            "group id conflicts can occur!";
    List(task);
    SaveGroupsQueue();
    return task;
}

void CHttpDownloader::List(const CHttpDownloadTaskPtr& task)
{
    task->m_pDownloader = this;
    m_arrDownloads.push_back(task);
}

void CHttpDownloader::ListenForSize(const CHttpDownloadTaskPtr& task)
{
    task->m_contentLengthReceived.connect(this, &CHttpDownloader::OnDownloadContentLengthReceived);
}

HttpDownloadGroup CHttpDownloader::CreateDownloadGroup()
{
    std::lock_guard lock(m_mutex);
    do
        ++m_nGroupCounter;
    while (m_nGroupCounter == InvalidDownloadGroup || m_setDownloadGroups.contains(m_nGroupCounter));
    m_setDownloadGroups.insert(m_nGroupCounter);
    return m_nGroupCounter;
}

void CHttpDownloader::RemoveDownload(CHttpDownloadTask* task)
{
    if (!task || task->GroupId() == InvalidDownloadGroup)
        return;
    // Released after the lock: the list may hold the last reference.
    CHttpDownloadTaskPtr removed;
    std::lock_guard lock(m_mutex);
    const auto found = std::find_if(m_arrDownloads.begin(), m_arrDownloads.end(),
                                    [task](const CHttpDownloadTaskPtr& listed) { return listed.get() == task; });
    // Twice, or a task of another run: its group may still have listed tasks.
    if (found == m_arrDownloads.end())
        return;
    const auto groupTasks =
        std::count_if(m_arrDownloads.begin(), m_arrDownloads.end(),
                      [task](const CHttpDownloadTaskPtr& listed) { return listed->GroupId() == task->GroupId(); });
    removed = std::move(*found);
    m_arrDownloads.erase(found);
    task->m_pDownloader = nullptr;
    if (groupTasks < 2)
        m_setDownloadGroups.erase(task->GroupId());
    SaveGroupsQueue();
}

void CHttpDownloader::GetRunningGroupDownloads(HttpDownloadGroup groupId, std::vector<CHttpDownloadTaskPtr>& out) const
{
    std::lock_guard lock(m_mutex);
    std::copy_if(m_arrDownloads.begin(), m_arrDownloads.end(), std::back_inserter(out),
                 [groupId](const CHttpDownloadTaskPtr& task) { return task->GroupId() == groupId; });
}

void CHttpDownloader::OnDownloadContentLengthReceived(const CHttpDownloadTask* task, unsigned long long /*size*/)
{
    std::lock_guard lock(m_mutex);
    if (IsListed(task))
        SaveGroupsQueue();
}

bool CHttpDownloader::IsListed(const CHttpDownloadTask* task) const
{
    return std::any_of(m_arrDownloads.begin(), m_arrDownloads.end(),
                       [task](const CHttpDownloadTaskPtr& listed) { return listed.get() == task; });
}
}  // namespace Library

using Library::CHttpDownloader;

BEGIN_REGISTER_CLASS(CHttpDownloader, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_arrDownloads, "downloads", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_setDownloadGroups, "groups", Root::MfSer)
END_REGISTER_CLASS()
