#pragma once

// The keeper of background downloads that belong to download groups. Every grouped download is recorded in
// "downloader.xml" (in the caches folder), so that after a restart its task is made again and attached to
// the platform download that still runs, or continues the bytes the platform kept. One process-wide
// instance, reached through Root::CSingleton<CHttpDownloader>::ref().
//
//   auto& downloader = Root::CSingleton<Library::CHttpDownloader>::ref();
//   downloader.Initialize();  // loads "downloader.xml" once the platform's downloads are ready
//   Library::HttpDownloadGroup group = downloader.CreateDownloadGroup();
//   Library::CHttpDownloadTaskPtr task = downloader.CreateDownload(url, "maps/at.map", group);
//   ...after a restart:
//   std::vector<Library::CHttpDownloadTaskPtr> tasks;
//   downloader.GetRunningGroupDownloads(group, tasks);

#include "Library/Source/Http/HttpDownloader/HttpDownloadTypes.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CFilePath.h"

#include <mutex>
#include <unordered_set>
#include <vector>

namespace Library
{
class CHttpDownloader : public Root::CBaseObject, public sigslot::has_slots<sigslot::multi_threaded_local>
{
    DECLARE_CLASS(CHttpDownloader)

public:
    static constexpr HttpDownloadGroup InvalidDownloadGroup = 0;
    static constexpr const char* DOWNLOADER_FILE = "downloader.xml";

    // Process-wide use goes through the singleton; a second instance is a second run of the program.
    CHttpDownloader();
    ~CHttpDownloader() override;
    CHttpDownloader(const CHttpDownloader&) = delete;
    CHttpDownloader& operator=(const CHttpDownloader&) = delete;

    // Attaches the recorded downloads once the platform's downloads are ready.
    void Initialize();
    // Closes the platform's downloads, writes the state file and drops the tasks (not the groups).
    void Deinitialize();
    // Loads the state file, once; later calls are logged and ignored.
    void AttachRunningSystemDownloads();
    // Tasks already listed stay, after the loaded ones. False when the file is missing or broken, leaving the
    // list and the groups as they were, or when one of its entries is; the entries before it stay.
    bool LoadGroupsQueue();
    // Only once attached: until the file was loaded, writing it would drop the downloads it records.
    bool SaveGroupsQueue();

    // Not started. A grouped download is listed and recorded (created before the state file was loaded, with
    // the load); one of InvalidDownloadGroup is neither.
    CHttpDownloadTaskPtr CreateDownload(const Root::CString& url, const Root::CFilePath& destination,
                                        HttpDownloadGroup groupId);
    // A group id not in use, from 1 up. Recorded with the next change of the list.
    HttpDownloadGroup CreateDownloadGroup();
    // Unlists the task (its group goes with the last of its tasks) and records the change.
    void RemoveDownload(CHttpDownloadTask* task);
    // Appends the listed tasks of the group, in creation order.
    void GetRunningGroupDownloads(HttpDownloadGroup groupId, std::vector<CHttpDownloadTaskPtr>& out) const;
    // Records a size learnt by a listed task.
    void OnDownloadContentLengthReceived(const CHttpDownloadTask* task, unsigned long long size);

private:
    static Root::CFilePath StateFile();
    // Under the lock.
    void List(const CHttpDownloadTaskPtr& task);
    // Never under the lock: a task announces its size holding its signal's lock and then takes the manager's,
    // so the manager's lock is never held while a signal's is taken.
    void ListenForSize(const CHttpDownloadTaskPtr& task);
    // Under the lock: loads the file into the list, giving the loaded tasks; false as LoadGroupsQueue.
    bool LoadLocked(std::vector<CHttpDownloadTaskPtr>& loaded);
    // Gives the loaded tasks, now listed.
    std::vector<CHttpDownloadTaskPtr> MergeAfterLoad(std::vector<CHttpDownloadTaskPtr>&& keptDownloads,
                                                     const std::unordered_set<unsigned int>& keptGroups);
    bool IsListed(const CHttpDownloadTask* task) const;

    std::vector<CHttpDownloadTaskPtr> m_arrDownloads;
    std::unordered_set<unsigned int> m_setDownloadGroups;
    HttpDownloadGroup m_nGroupCounter = InvalidDownloadGroup;
    bool m_bAttached = false;
    // Sizes learnt by the size requests come on the engine thread while callers may use the manager elsewhere.
    mutable std::recursive_mutex m_mutex;
};
}  // namespace Library
