#pragma once

// What every package task shares: the storage folder kind its package lives in, and the removal of the files a
// server answer lists for deletion, remembering whose files went so that the confirmation can name them. Only
// plain relative paths (DownloadableFile::IsPlainRelativePath) are removed: nothing outside the storage folder.
//
//   Online::CPackageInstallTask files(Library::CStorageFolders::PathMaps);
//   files.DeletePackage(installData);  // removes maps/<path> of each "delete" entry
//   files.DeletedPackageIds();         // {installData.mId}

#include "Library/Source/App/CStorageFolders.h"
#include "OnlineServices/OnlineServices/Source/OnlineStructures.h"

#include <optional>
#include <vector>

namespace Online
{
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

    // The place of a package file in the storage folder; none for a path that would leave it.
    static std::optional<Root::CFilePath> StoragePath(Library::CStorageFolders::EPathType destination,
                                                      const Root::CFilePath& file);

private:
    std::vector<Root::CString> m_arrDeletedPackageIds;
    const Library::CStorageFolders::EPathType m_eDestination;
};
}  // namespace Online
