#pragma once

// What every package task shares: the storage folder kind its package lives in, and the removal of the files a
// server answer lists for deletion, remembering whose files went so that the confirmation can name them. Only
// plain relative paths (DownloadableFile::IsPlainRelativePath) are removed: nothing outside the storage folder.
//
//   Online::CPackageInstallTask files(Library::CStorageFolders::PathMaps);
//   files.DeletePackage(installData);  // removes maps/<path> of each "delete" entry
//   files.DeletedPackageIds();         // {installData.mId}
//   Online::CPackageInstallTask::PackageInstallationStatus(package, Library::CStorageFolders::PathMaps);

#include "Library/Source/App/CStorageFolders.h"
#include "OnlineServices/OnlineServices/Source/OnlineStructures.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Online
{
enum class EPackageInstallationStatus : uint32_t
{
    NotInstalled = 0,
    Installing = 1,
    Uninstalling = 2,
    Installed = 3,
    // Some files missing or of another size, or a map file missing while its country map is loaded offline.
    UpdateAvailable = 4,
};

class CPackageInstallTask
{
public:
    explicit CPackageInstallTask(Library::CStorageFolders::EPathType destination) : m_eDestination(destination) {}
    virtual ~CPackageInstallTask() = default;

    // Removes the files of the data's "delete" list that exist; false, changing nothing, when the list is empty.
    // A file that cannot be removed is logged, and the others are still removed.
    bool DeletePackage(const CPackageInstallationData& data);

    Library::CStorageFolders::EPathType DestinationType() const { return m_eDestination; }
    const std::vector<Root::CString>& DeletedPackageIds() const { return m_arrDeletedPackageIds; }

    // From the install tasks of this process and the package's files in the storage folder of the kind.
    static EPackageInstallationStatus PackageInstallationStatus(const DownloadablePackage& package,
                                                                Library::CStorageFolders::EPathType kind);

    // The place of a package file in the storage folder; none for a path that would leave it.
    static std::optional<Root::CFilePath> StoragePath(Library::CStorageFolders::EPathType destination,
                                                      const Root::CFilePath& file);

private:
    std::vector<Root::CString> m_arrDeletedPackageIds;
    const Library::CStorageFolders::EPathType m_eDestination;
};
}  // namespace Online
