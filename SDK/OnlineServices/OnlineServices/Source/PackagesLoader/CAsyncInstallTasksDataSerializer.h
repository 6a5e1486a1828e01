#pragma once

// The installations under way, kept in "installtasks.xml" in the caches folder so that an installation cut short
// by the end of the application is taken up again at the next start (CAsyncInstallTask::LoadPendingInstallationTasks).
// One record per install task in its download phase; a record is matched to its task by pointer, never by package
// id, so records read from the file belong to no task until the resume rebuilds them. One process-wide instance,
// used on the engine thread, except that a task's last owner may be on another (the interface's main thread): the
// list is guarded.
//
//   auto& tasks = Root::CSingleton<Online::CAsyncInstallTasksDataSerializer>::ref();
//   tasks.AddTask(task.get(), /*save=*/true);  // download phase starts
//   tasks.RemoveTask(task.get(), true);        // confirmed or cancelled
//
// The file: <Root><object name="Online::CAsyncInstallTasksDataSerializer"><tasks_data size="1"><data><package_id value="deu"/><download_group value="3"/>
//   <files size="1"><data>...a DownloadableFile...</data></files>
//   <type value="Library::CStorageFolders::EPathType::PathMaps"/></data></tasks_data></object></Root>

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Http/HttpDownloader/HttpDownloadTypes.h"
#include "OnlineServices/OnlineServices/Source/OnlineStructures.h"
#include "Root/Source/Base/CBaseObject.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace Online
{
class CAsyncInstallTask;

// One installation under way.
class CAsyncInstallTaskData : public Root::CBaseObject
{
    DECLARE_CLASS(Online::CAsyncInstallTaskData)

public:
    CAsyncInstallTaskData() = default;
    // The task's install id, download group, files and destination at this moment.
    explicit CAsyncInstallTaskData(const CAsyncInstallTask* task);

    Root::CString m_strPackageId;
    Library::HttpDownloadGroup m_downloadGroup = 0;
    std::vector<DownloadableFile> m_arrFiles;
    // The live task; null in records read from the file.
    const CAsyncInstallTask* m_pTask = nullptr;
    Library::CStorageFolders::EPathType m_eType = Library::CStorageFolders::PathMaps;
};

class CAsyncInstallTasksDataSerializer : public Root::CBaseObject
{
    DECLARE_CLASS(Online::CAsyncInstallTasksDataSerializer)

public:
    // Refreshes the task's record in place, or appends one.
    void AddTask(const CAsyncInstallTask* task, bool save);
    // Drops the task's record; saves only when there was one.
    void RemoveTask(const CAsyncInstallTask* task, bool save);
    // Unbinds the task's record, which stays for the resume after a restart.
    void ForgetTask(const CAsyncInstallTask* task);
    // Drops every record of the destination kind and saves, always.
    void Clear(Library::CStorageFolders::EPathType type);
    void SaveTasksData();
    // Replaces the list, live records included, by the file's; a missing or broken file leaves what it gave.
    std::vector<CAsyncInstallTaskData> LoadTasksData();

    static Root::CFilePath TasksFile();

private:
    std::vector<CAsyncInstallTaskData>::iterator Find(const CAsyncInstallTask* task);
    void Save();

    std::mutex m_mutex;
    std::vector<CAsyncInstallTaskData> m_arrTasksData;
};
}  // namespace Online
