#include "OnlineServices/OnlineServices/Source/PackagesLoader/CPackageInstallTask.h"

#include "Library/Source/File/CFile.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncInstallTask.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncUninstallTask.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/OfflineMapUnload.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/PackageFileCheck.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace Online
{
namespace
{
// A file of a map folder "{code}.{provider}.{YYYY}.{MM}" whose country map is loaded from the maps folder: the
// loaded map reads a file that is gone.
bool IsMissingFromLoadedOfflineMap(const Root::CFilePath& file)
{
    const Root::CFilePath folder = file.GetPath();
    const std::string_view name(folder.GetBuffer(), folder.GetBufferSize());
    if (std::count(name.begin(), name.end(), '.') != 3)
        return false;
    const std::optional<Library::CIso> code = MapCodeOf(name.substr(0, name.find('.')));
    return code && IsOfflineMapLoaded(*code);
}
}  // namespace

EPackageInstallationStatus CPackageInstallTask::PackageInstallationStatus(const DownloadablePackage& package,
                                                                          Library::CStorageFolders::EPathType kind)
{
    if (CAsyncInstallTask::IsInstallingPackage(package.mId))
        return EPackageInstallationStatus::Installing;
    if (CAsyncUninstallTask::IsUninstallingPackage(package.mId))
        return EPackageInstallationStatus::Uninstalling;
    bool bAllPresent = true;
    bool bAnyPresent = false;
    bool bMismatch = false;
    for (const DownloadableFile& file : package.mFiles)
    {
        const std::optional<Root::CFilePath> path = StoragePath(kind, file.mFile);
        const std::optional<uint64_t> size = path ? FileSize(*path) : std::nullopt;
        bAnyPresent = bAnyPresent || size.has_value();
        bAllPresent = bAllPresent && size.has_value();
        bMismatch = bMismatch || (size && *size != file.mFileSize) ||
                    (!size && kind == Library::CStorageFolders::PathMaps && IsMissingFromLoadedOfflineMap(file.mFile));
    }
    if (bMismatch || (bAnyPresent && !bAllPresent))
        return EPackageInstallationStatus::UpdateAvailable;
    return bAllPresent ? EPackageInstallationStatus::Installed : EPackageInstallationStatus::NotInstalled;
}

bool CPackageInstallTask::DeletePackage(const CPackageInstallationData& data)
{
    if (data.mDeleteFiles.empty())
        return false;
    m_arrDeletedPackageIds.push_back(data.mId);
    for (const DownloadableFile& file : data.mDeleteFiles)
    {
        const std::optional<Root::CFilePath> path = StoragePath(m_eDestination, file.mFile);
        if (!path)
        {
            MORVA_LOG(Error) << "Refusing to delete a file outside the storage folder: " << file.mFile;
            continue;
        }
        if (Library::CFile::Exists(*path) && !Library::CFile::Remove(*path))
            MORVA_LOG(Error) << "Map uninstall failed - unable to delete file " << *path;
    }
    return true;
}

std::optional<Root::CFilePath> CPackageInstallTask::StoragePath(Library::CStorageFolders::EPathType destination,
                                                                const Root::CFilePath& file)
{
    if (!DownloadableFile::IsPlainRelativePath(file))
        return std::nullopt;
    return Library::CStorageFolders::GetPath(destination, file);
}
}  // namespace Online
