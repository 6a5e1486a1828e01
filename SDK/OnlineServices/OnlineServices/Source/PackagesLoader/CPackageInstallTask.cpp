#include "OnlineServices/OnlineServices/Source/PackagesLoader/CPackageInstallTask.h"

#include "Library/Source/File/CFile.h"
#include "Root/Source/Log/Log.h"

namespace Online
{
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
