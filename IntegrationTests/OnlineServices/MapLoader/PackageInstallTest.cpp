// Installing packages of the build's content: what arrives is the built maps' files, whole and checked, the map
// manager finds the maps, and the progress of each package, and of a country summed over its regions, grows to its
// size and reaches it once.
#include "OnlineServices/OnlineServices/Source/MapLoader/CCountrySplitProgress.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/MapPackageLookup.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/MapPackageState.h"
#include "Support/Content/ContentFixture.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Online/OnlineTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <numeric>

using Online::EMapPackageState;
using Online::InstallProgress;

namespace
{
uint64_t SizeOf(const Online::MapPackage& package)
{
    return std::accumulate(package.mFiles.begin(), package.mFiles.end(), uint64_t(0),
                           [](uint64_t sum, const Online::DownloadableFile& file) { return sum + file.mFileSize; });
}

std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class PackageInstallTest : public MorvaTest::ContentFixture
{
protected:
    // Installs the package and waits for every task it started; the completions by package id.
    std::map<std::string, Library::AsyncTaskStatus> Install(const Online::MapPackage& package)
    {
        Online::InstallTasks tasks;
        OnEngine([&] { tasks = Loader().InstallMapPackage(package); });
        std::map<std::string, Library::AsyncTaskStatus> ends;
        std::vector<std::unique_ptr<CCompletionProbe<const Online::InstallResult&>>> probes;
        OnEngine(
            [&]
            {
                for (const auto& [id, task] : tasks)
                {
                    task->SetProgressHandler([this](const InstallProgress& progress) { Record(progress); });
                    probes.push_back(std::make_unique<CCompletionProbe<const Online::InstallResult&>>());
                    task->RunWithCompletion(probes.back()->Handler(), Library::ECallbackContext::Dispatcher);
                }
            });
        for (const auto& probe : probes)
        {
            EXPECT_TRUE(probe->WaitFor(1, std::chrono::seconds(60)));
            for (const auto& [result, status] : probe->Completions())
                ends.emplace(result.mPackageId.GetBuffer(), status);
        }
        // A second completion would come on the engine thread: once it has run what was posted, none came.
        OnEngine([] {});
        return ends;
    }
    void Record(const InstallProgress& progress)
    {
        std::lock_guard lock(m_mutex);
        m_progress[progress.mPackageId.GetBuffer()].push_back(progress);
    }
    std::vector<InstallProgress> Progress(const std::string& id)
    {
        std::lock_guard lock(m_mutex);
        return m_progress[id];
    }
    EMapPackageState State(const Online::MapPackage& package)
    {
        EMapPackageState state = EMapPackageState::Unknown;
        OnEngine([&] { state = Online::MapPackageState(Loader(), *m_manager, package); });
        return state;
    }
    // The package's files where the loader put them are the content's, byte for byte.
    void ExpectTheContentsFiles(const Online::MapPackage& package)
    {
        for (const Online::DownloadableFile& file : package.mFiles)
        {
            SCOPED_TRACE(file.mFile.GetBuffer());
            const std::string installed = FileBytes(m_roots.Writable("maps") + "/" + file.mFile.GetBuffer());
            EXPECT_EQ(installed.size(), file.mFileSize);
            EXPECT_TRUE(installed == FileBytes(MorvaTest::ContentFolder() / "maps" / file.mFile.GetBuffer()));
        }
    }

    std::mutex m_mutex;
    std::map<std::string, std::vector<InstallProgress>> m_progress;
};

// Downloaded bytes never go down, and the total is reached once, by the last report.
void ExpectGrowingToItsSizeOnce(const std::vector<InstallProgress>& reports, uint64_t size)
{
    ASSERT_FALSE(reports.empty());
    size_t whole = 0;
    for (size_t i = 0; i < reports.size(); ++i)
    {
        SCOPED_TRACE(i);
        if (reports[i].mTotalSize == 0)
            continue;  // the first report, before the files are known
        EXPECT_EQ(reports[i].mTotalSize, size);
        if (i > 0)
            EXPECT_GE(reports[i].mDownloadedSize, reports[i - 1].mDownloadedSize);
        whole += reports[i].mDownloadedSize == size ? 1 : 0;
    }
    EXPECT_EQ(whole, 1u);
    EXPECT_EQ(reports.back().mDownloadedSize, size);
}

TEST_F(PackageInstallTest, AnInstalledPackageIsTheBuiltMapAndTheMapManagerFindsIt)
{
    const Online::MapPackages catalogue = Catalogue();
    ASSERT_TRUE(catalogue.contains("mco"));
    const Online::MapPackage& monaco = catalogue.at("mco");
    EXPECT_EQ(State(monaco), EMapPackageState::NotInstalled);

    const auto ends = Install(monaco);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends.at("mco").IsSuccess()) << ends.at("mco").GetMessage();
    ExpectTheContentsFiles(monaco);
    ExpectGrowingToItsSizeOnce(Progress("mco"), SizeOf(monaco));
    EXPECT_EQ(m_manager->GetAvailableOfflineMaps(Root::CFilePath()), std::vector{Library::CIso("mco")});
    EXPECT_EQ(State(monaco), EMapPackageState::Unloaded);

    OnEngine([&] { m_manager->LoadMaps({Library::CIso("mco")}); });
    EXPECT_EQ(State(monaco), EMapPackageState::Loaded);
    // Installed and current: the loader starts nothing.
    OnEngine([&] { EXPECT_TRUE(Loader().InstallMapPackage(monaco).empty()); });
}

TEST_F(PackageInstallTest, ACountryInRegionsInstallsEachRegionAndItsProgressIsTheirSum)
{
    const Online::MapPackages catalogue = Catalogue();
    ASSERT_TRUE(catalogue.contains("deu"));
    const Online::MapPackage& germany = catalogue.at("deu");
    ASSERT_EQ(germany.mSubPackages.size(), 2u);
    const Online::MapPackage& west = germany.mSubPackages[0];
    const Online::MapPackage& east = germany.mSubPackages[1];

    // The country's progress after every report of a region, as the public map loader keeps it.
    Online::CCountrySplitProgress store;
    store.Prepare("deu", {}, /*bSplitCountry=*/true, SizeOf(germany));
    store.AddRegion("deu", west.mId, SizeOf(west));
    store.AddRegion("deu", east.mId, SizeOf(east));
    const auto ends = Install(germany);
    ASSERT_EQ(ends.size(), 2u);
    for (const Online::MapPackage* region : {&west, &east})
    {
        SCOPED_TRACE(region->mId.GetBuffer());
        EXPECT_TRUE(ends.at(region->mId.GetBuffer()).IsSuccess());
        ExpectTheContentsFiles(*region);
        ExpectGrowingToItsSizeOnce(Progress(region->mId.GetBuffer()), SizeOf(*region));
    }
    std::vector<InstallProgress> country;
    std::vector<InstallProgress> all = Progress(west.mId.GetBuffer());
    const std::vector<InstallProgress> eastReports = Progress(east.mId.GetBuffer());
    all.insert(all.end(), eastReports.begin(), eastReports.end());
    for (const InstallProgress& report : all)
    {
        if (report.mTotalSize != 0)
            country.push_back(*store.Report(report, "deu"));
    }
    EXPECT_EQ(country.back().mTotalSize, SizeOf(germany));
    EXPECT_EQ(country.back().mDownloadedSize, SizeOf(germany));

    // The regions are maps of Germany, found beside each other in the country's folder.
    EXPECT_EQ(m_manager->GetAvailableOfflineMaps(Root::CFilePath()).size(), 2u);
    OnEngine([&] { m_manager->LoadMaps({Library::CIso("deu01")}); });
    EXPECT_EQ(m_manager->GetRegionCountryIso(Library::CIso("deu01")), Library::CIso("deu"));
    const Online::MapPackages& installed = Loader().CachedMapPackagesData();
    OnEngine(
        [&]
        {
            EXPECT_EQ(Online::MapPackageState(Loader(), *m_manager, germany), EMapPackageState::Unloaded);
            EXPECT_EQ(Online::CountryOfSameState(Loader(), *m_manager, installed, west), nullptr);
            m_manager->LoadMaps({Library::CIso("deu02")});
            EXPECT_EQ(Online::MapPackageState(Loader(), *m_manager, germany), EMapPackageState::Loaded);
            const Online::MapPackage* reported = Online::CountryOfSameState(Loader(), *m_manager, installed, east);
            EXPECT_EQ(reported ? reported->mId : Root::CString(), Root::CString("deu"));
        });
}
}  // namespace
