/*
 * Keeps the records of running installations in one vector and writes or reads them as XML through
 * the members registered at the end. Methods that change or load the list take the mutex first,
 * then use Find and Save, which expect it to be held. Records are matched by task pointer, and
 * that pointer is not registered, so a loaded record carries none.
 */
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncInstallTasksDataSerializer.h"

#include "Library/Source/Base/CSerializeXml.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncInstallTask.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>

namespace Online
{
CAsyncInstallTaskData::CAsyncInstallTaskData(const CAsyncInstallTask* task)
    : m_strPackageId(task->InstallPackageId()),
      m_downloadGroup(task->DownloadGroupId()),
      m_arrFiles(task->FilesToDownload()),
      m_pTask(task),
      m_eType(task->DestinationType())
{
}

// The iterator is good only while the mutex stays locked. A null task would match the first
// forgotten or loaded record.
std::vector<CAsyncInstallTaskData>::iterator CAsyncInstallTasksDataSerializer::Find(const CAsyncInstallTask* task)
{
    return std::find_if(m_arrTasksData.begin(), m_arrTasksData.end(),
                        [task](const CAsyncInstallTaskData& data) { return data.m_pTask == task; });
}

void CAsyncInstallTasksDataSerializer::AddTask(const CAsyncInstallTask* task, bool save)
{
    const std::lock_guard lock(m_mutex);
    const auto found = Find(task);
    if (found != m_arrTasksData.end())
        *found = CAsyncInstallTaskData(task);
    else
        m_arrTasksData.emplace_back(task);
    if (save)
        Save();
}

void CAsyncInstallTasksDataSerializer::RemoveTask(const CAsyncInstallTask* task, bool save)
{
    const std::lock_guard lock(m_mutex);
    const auto found = Find(task);
    if (found == m_arrTasksData.end())
        return;
    m_arrTasksData.erase(found);
    if (save)
        Save();
}

// Without the reset, a later task allocated at the same address would match this record. Nothing
// is saved, since the pointer is not part of the file.
void CAsyncInstallTasksDataSerializer::ForgetTask(const CAsyncInstallTask* task)
{
    const std::lock_guard lock(m_mutex);
    const auto found = Find(task);
    if (found != m_arrTasksData.end())
        found->m_pTask = nullptr;
}

void CAsyncInstallTasksDataSerializer::Clear(Library::CStorageFolders::EPathType type)
{
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_arrTasksData, [type](const CAsyncInstallTaskData& data) { return data.m_eType == type; });
    Save();
}

void CAsyncInstallTasksDataSerializer::SaveTasksData()
{
    const std::lock_guard lock(m_mutex);
    Save();
}

// Takes no lock itself: the callers hold m_mutex, and one thread must not lock a std::mutex twice.
void CAsyncInstallTasksDataSerializer::Save()
{
    Library::CSerializeXml::SimpleSave(TasksFile(), {}, *this);
}

std::vector<CAsyncInstallTaskData> CAsyncInstallTasksDataSerializer::LoadTasksData()
{
    const std::lock_guard lock(m_mutex);
    m_arrTasksData.clear();
    Library::CSerializeXml::SimpleLoad(TasksFile(), {}, *this);
    // A copy, so the caller can walk it unlocked while AddTask and RemoveTask change the list.
    return m_arrTasksData;
}

Root::CFilePath CAsyncInstallTasksDataSerializer::TasksFile()
{
    return Library::CStorageFolders::GetPath(Library::CStorageFolders::PathCaches, Root::CFilePath("installtasks.xml"));
}
}  // namespace Online

BEGIN_REGISTER_CLASS(Online::CAsyncInstallTaskData, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_strPackageId, "package_id", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_downloadGroup, "download_group", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_arrFiles, "files", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_eType, "type", Root::MfSer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Online::CAsyncInstallTasksDataSerializer, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_arrTasksData, "tasks_data", Root::MfSer)
END_REGISTER_CLASS()
