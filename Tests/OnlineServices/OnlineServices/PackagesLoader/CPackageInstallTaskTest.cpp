/*
 * Checks how a package's installation status follows from the files in the storage folder, from an
 * install or uninstall task under way and from the country maps that are loaded. Each test lists
 * paths in a package, sets up one of these sources and compares the status before and after it
 * changes, or across a table of cases. The status is asked for on the dispatcher, where the tasks
 * are created and the maps loaded as well.
 */
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CPackageInstallTask.h"

#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/MapManagerLocator.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncInstallTask.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncUninstallTask.h"
#include "Support/Online/OnlineTestSupport.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <gtest/gtest.h>

using Online::CPackageInstallTask;
using Online::EPackageInstallationStatus;

namespace
{
class CPackageInstallTaskTest : public COnlineTest
{
protected:
    // An empty file path makes GetPath yield the folder itself; the "data/" prefix places it below
    // the test's root folder.
    static std::string MapsFolder()
    {
        return "data/" +
               std::string(Library::CStorageFolders::GetPath(Library::CStorageFolders::PathMaps, Root::CFilePath())
                               .GetBuffer());
    }
    // The content is mere filler: the tests vary only whether a file exists and how long it is.
    void WriteMapsFile(const std::string& relative, size_t size) const
    {
        m_roots.Folder().WriteFile(MapsFolder() + "/" + relative, std::string(size, 'x'));
    }
    // A package of these files, each listed with 100 bytes.
    static Online::DownloadablePackage Package(const std::vector<std::string>& files)
    {
        Online::DownloadablePackage package;
        package.mId = "deu";
        for (const std::string& file : files)
            package.mFiles.emplace_back(Root::CFilePath(file.c_str()), 100, 1, std::vector<Root::CString>{});
        return package;
    }
    // The result is written through a reference to a local, so OnDispatcher has to finish the
    // lambda before this returns.
    static EPackageInstallationStatus Status(const Online::DownloadablePackage& package)
    {
        EPackageInstallationStatus status{};
        OnDispatcher([&] { status = CPackageInstallTask::PackageInstallationStatus(package, Library::CStorageFolders::PathMaps); });
        return status;
    }
};

TEST_F(CPackageInstallTaskTest, StatusFollowsTheFilesInTheStorageFolder)
{
    WriteMapsFile("deu/a.map", 100);
    WriteMapsFile("deu/short.map", 99);
    struct TCase
    {
        std::vector<std::string> files;
        EPackageInstallationStatus status;
    };
    // Each file is listed with 100 bytes, so a.map matches and short.map, with 99, is outdated.
    // One file present and one absent make an update, and only a package with none of its files is
    // not installed. An empty list misses nothing and so counts as installed.
    const TCase cases[] = {
        {{"deu/a.map", "deu/absent.map"}, EPackageInstallationStatus::UpdateAvailable},
        {{"deu/short.map"}, EPackageInstallationStatus::UpdateAvailable},
        {{"deu/a.map"}, EPackageInstallationStatus::Installed},
        {{}, EPackageInstallationStatus::Installed},
        {{"deu/absent.map"}, EPackageInstallationStatus::NotInstalled},
        // A path that leaves the folder names no file of the package.
        {{"../deu/a.map"}, EPackageInstallationStatus::NotInstalled},
    };
    for (const TCase& test : cases)
    {
        // Calling back() on an empty vector is undefined, so the case without files gets its own
        // name.
        SCOPED_TRACE(test.files.empty() ? std::string("no file") : test.files.back());
        EXPECT_EQ(Status(Package(test.files)), test.status);
    }
}

// The one file is complete on disk, so the folder alone would give Installed; a pending task takes
// precedence over it.
TEST_F(CPackageInstallTaskTest, PackageWithATaskUnderWayIsInstallingOrUninstalling)
{
    WriteMapsFile("deu/a.map", 100);
    const Online::DownloadablePackage package = Package({"deu/a.map"});
    OnDispatcher(
        [&]
        {
            // Creating the task is enough to mark the package, and as it is never run here, it
            // gets by with a null server.
            auto task = Online::CAsyncInstallTask::CreateInstallTask(nullptr, package,
                                                                     Library::CStorageFolders::PathMaps, Dispatcher());
            EXPECT_EQ(CPackageInstallTask::PackageInstallationStatus(package, Library::CStorageFolders::PathMaps),
                      EPackageInstallationStatus::Installing);
            // Cancelling takes the mark away at once, so the removal created next is the only task
            // pending for the package.
            task->Cancel();
            auto removal = Online::CAsyncUninstallTask::CreateUninstallTask(nullptr, package,
                                                                           Library::CStorageFolders::PathMaps);
            EXPECT_EQ(CPackageInstallTask::PackageInstallationStatus(package, Library::CStorageFolders::PathMaps),
                      EPackageInstallationStatus::Uninstalling);
            removal->Cancel();
        });
    // With both tasks cancelled, the files decide again.
    EXPECT_EQ(Status(package), EPackageInstallationStatus::Installed);
}

// A map file gone from the folder of a country map loaded offline: the loaded map misses it.
TEST_F(CPackageInstallTaskTest, MissingFileOfALoadedOfflineMapIsAnUpdate)
{
    MapWriter::WriteMapFolder(m_roots.Folder().Path() + "/" + MapsFolder(), MorvaTest::CountryMapFolder("deu"));
    MapWriter::WriteMapFolder(m_roots.Folder().Path() + "/" + MapsFolder(), MorvaTest::CountryMapFolder("deu05"));
    const auto manager = MapReader::MapManagerImpl::Create();
    OnDispatcher([&] { manager->Initialize(); });
    Online::MapManagerLocator::Provide(*manager);
    // The same package is asked about before and after LoadMaps. The folder doesn't change in
    // between, so the step from NotInstalled to UpdateAvailable comes from the loaded map alone.
    EXPECT_EQ(Status(Package({"deu.x.2018.06/deu.gone"})), EPackageInstallationStatus::NotInstalled);
    OnDispatcher([&] { EXPECT_TRUE(manager->LoadMaps({Library::CIso("deu")})); });
    EXPECT_EQ(Status(Package({"deu.x.2018.06/deu.gone"})), EPackageInstallationStatus::UpdateAvailable);
    // This folder name has three parts, not the four of "deu.x.2018.06", so it isn't matched to
    // the loaded map.
    EXPECT_EQ(Status(Package({"deu.x.2018/deu.gone"})), EPackageInstallationStatus::NotInstalled);
    // A folder of four parts whose first names no country, as a hostile list may give.
    EXPECT_EQ(Status(Package({"de$.x.2018.06/deu.gone"})), EPackageInstallationStatus::NotInstalled);
    // A code longer than a region's whose first five characters name a loaded region names no map.
    OnDispatcher([&] { EXPECT_TRUE(manager->LoadMaps({Library::CIso("deu05")})); });
    EXPECT_EQ(Status(Package({"deu05.x.2018.06/deu05.gone"})), EPackageInstallationStatus::UpdateAvailable);
    EXPECT_EQ(Status(Package({"deu0517.x.2018.06/deu05.gone"})), EPackageInstallationStatus::NotInstalled);
    // The locator was given a reference to the manager, so it is reset before the manager is
    // deinitialized and destroyed.
    Online::MapManagerLocator::Reset();
    OnDispatcher([&] { manager->Deinitialize(); });
}
}  // namespace
