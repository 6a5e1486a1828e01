#include "OnlineServices/OnlineServices/Source/VoiceLoader/CSDKOnlineVoiceLoader.h"

#include "Library/Source/Ini/CIniFile.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncInstallTask.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncUninstallTask.h"
#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServer.h"
#include "OnlineServices/OnlineServices/Source/VoiceLoader/CVoiceListRequestTask.h"

#include <algorithm>

#include <optional>
#include <utility>

namespace Online
{
Library::CAsyncTaskPtr<std::vector<VoicePackage>> CSDKOnlineVoiceLoader::GetVoiceList()
{
    // Without a list id in the settings the task fails without sending.
    const std::optional<Root::CString> listId =
        m_pProductServer ? m_pProductServer->FindListId(CProductServer::AllVoices) : std::nullopt;
    return CVoiceListRequestTask::Create(listId ? m_pProductServer : nullptr, listId.value_or(""));
}

Library::CAsyncTaskPtr<const InstallResult&, const InstallProgress&> CSDKOnlineVoiceLoader::InstallVoicePackage(
    const VoicePackage& package)
{
    return CAsyncInstallTask::CreateInstallTask(m_pProductServer, package, Library::CStorageFolders::PathVoices,
                                                m_engine);
}

Library::CAsyncTaskPtr<const InstallResult&> CSDKOnlineVoiceLoader::UninstallVoicePackage(const VoicePackage& package)
{
    return CAsyncUninstallTask::CreateUninstallTask(m_pProductServer, package, Library::CStorageFolders::PathVoices);
}

std::vector<Library::CAsyncTaskPtr<const InstallResult&, const InstallProgress&>>
CSDKOnlineVoiceLoader::LoadPendingInstallationTasks()
{
    if (std::exchange(m_bPendingTasksLoaded, true))
        return {};
    const auto resumed = CAsyncInstallTask::LoadPendingInstallationTasks(
        m_pProductServer, Library::CStorageFolders::PathVoices, m_engine);
    return {resumed.begin(), resumed.end()};
}

EPackageInstallationStatus CSDKOnlineVoiceLoader::VoicePackagesStatus(const VoicePackage& package) const
{
    const EPackageInstallationStatus status =
        CPackageInstallTask::PackageInstallationStatus(package, Library::CStorageFolders::PathVoices);
    const auto description = std::find_if(package.mFiles.begin(), package.mFiles.end(), [](const DownloadableFile& file)
                                          { return file.mFile.GetFileName() == Root::CFilePath("info2.ini"); });
    if (status != EPackageInstallationStatus::Installed || description == package.mFiles.end())
        return status;
    const std::optional<Root::CFilePath> path =
        CPackageInstallTask::StoragePath(Library::CStorageFolders::PathVoices, description->mFile);
    Library::CIniFile ini;
    if (!path || !ini.IniOpen(*path, Library::CFile::EAccessMode::Read, false))
        return EPackageInstallationStatus::NotInstalled;
    ini.IniClose(false);
    return EPackageInstallationStatus::Installed;
}
}  // namespace Online
