/*
 * Records the public map loader's signals and lets tests wait for them. Each handler appends what
 * it was told to a list and notes whether it ran on the main thread; the waiting methods run the
 * main queue until those lists hold the awaited answer or the time is up. Requests are matched to
 * answers by operation id, as the lists keep growing through a test. The loader is made last and
 * dropped first, since it works on the engine and the main queue that the fixture sets up before
 * it.
 */
#include "PublicMapLoaderFixture.h"

namespace InterfaceTest
{
void CMapLoaderHeard::Connect(Morva::MapLoader::MapLoaderSignals& signals)
{
    signals.OnMapGroupsLoaded.connect(this, &CMapLoaderHeard::Groups);
    signals.OnMapPackagesLoaded.connect(this, &CMapLoaderHeard::Listed);
    // Update checks land in the same list as the packages of a group, so a test that waits for
    // that list to grow has to tell the two apart by the operation id.
    signals.OnMapDataUpdateChecked.connect(this, &CMapLoaderHeard::Listed);
    signals.OnInstallProgress.connect(this, &CMapLoaderHeard::Progressed);
    signals.OnInstallFinished.connect(this, &CMapLoaderHeard::Installed);
    signals.OnUninstallFinished.connect(this, &CMapLoaderHeard::Uninstalled);
    signals.OnMapPackageLoaded.connect(this, &CMapLoaderHeard::Loaded);
    signals.OnMapPackageUnloaded.connect(this, &CMapLoaderHeard::Unloaded);
    signals.OnUpdateRequestFinished.connect(this, &CMapLoaderHeard::Updated);
    signals.OnRunningInstallationsAttached.connect(this, &CMapLoaderHeard::Attached);
}

void CMapLoaderHeard::Groups(const OperationId id, const std::vector<Morva::MapLoader::MapGroup>& answer,
                             const OperationStatus&)
{
    groups.emplace_back(id, answer);
    Heard();
}

void CMapLoaderHeard::Listed(const OperationId id, const MapPackages& packages, const OperationStatus& status)
{
    lists.push_back({id, packages, status});
    Heard();
}

void CMapLoaderHeard::Progressed(const OperationId id, const Morva::MapLoader::MapPackageInstallProgress& sizes)
{
    progress.push_back({id, sizes.package->packageId, sizes.totalSize, sizes.downloadedSize});
    Heard();
}

void CMapLoaderHeard::Installed(const OperationId id, const std::shared_ptr<MapPackage>& package,
                                const OperationStatus& status)
{
    installed.push_back({id, {package}, status});
    Heard();
}

void CMapLoaderHeard::Uninstalled(const OperationId id, const std::shared_ptr<MapPackage>& package,
                                  const OperationStatus& status)
{
    uninstalled.push_back({id, {package}, status});
    Heard();
}

void CMapLoaderHeard::Loaded(const std::shared_ptr<MapPackage>& package, const EMapLoadStatus status)
{
    loaded.push_back({package->packageId, status});
    Heard();
}

void CMapLoaderHeard::Unloaded(const std::shared_ptr<MapPackage>& package, const EMapLoadStatus status)
{
    unloaded.push_back({package->packageId, status});
    Heard();
}

void CMapLoaderHeard::Updated(const OperationId id, const MapPackageOperations& answer, const OperationStatus& status)
{
    updates.push_back({id, answer, status});
    Heard();
}

void CMapLoaderHeard::Attached(const OperationId id, const MapPackageOperations& answer)
{
    // This signal carries no status, so the entry's status is a default one and says nothing of
    // the outcome.
    attached.push_back({id, answer, {}});
    Heard();
}

void PublicMapLoaderFixture::SetUp()
{
    ContentFixture::SetUp();
    m_ui.emplace();
    MakeMapLoader();
}

void PublicMapLoaderFixture::TearDown()
{
    DropMapLoader();
    m_ui.reset();
    ContentFixture::TearDown();
}

void PublicMapLoaderFixture::MakeMapLoader()
{
    m_maps = std::make_shared<Morva::MapLoader::MapLoaderImp>(
        Morva::MapLoader::MapLoaderServices{*m_manager, Loader(), m_engine->Dispatcher()});
    m_heard.Connect(*m_maps);
}

void PublicMapLoaderFixture::DropMapLoader()
{
    OnEngine(
        [this]
        {
            // The operations manager is shared and outlives this loader, so its operations are
            // removed before the loader goes; otherwise the next loader would find them there.
            // Both steps run on the engine's thread, in one task, so no other engine work comes
            // between them.
            Morva::Operations::OperationsManagerImpl::SharedOperationsManager().RemoveAllOperations();
            m_maps.reset();
        });
}

void PublicMapLoaderFixture::RestartAll()
{
    DropMapLoader();
    Restart();
    // Made only after the restart, so that the new loader takes the map manager, online loader and
    // dispatcher of the new engine.
    MakeMapLoader();
}

MapPackages PublicMapLoaderFixture::Group(const std::string& groupId)
{
    const size_t before = m_heard.lists.size();
    const OperationId id = m_maps->GetMapPackagesForGroup(groupId);
    if (!RunMainQueueUntil([&] { return m_heard.lists.size() > before; }))
    {
        ADD_FAILURE() << "no package list of " << groupId;
        return {};
    }
    EXPECT_EQ(m_heard.lists.back().id, id);
    EXPECT_EQ(m_heard.lists.back().status.kind, OperationStatus::Success) << m_heard.lists.back().status.message;
    return m_heard.lists.back().packages;
}

std::shared_ptr<MapPackage> PublicMapLoaderFixture::Find(const MapPackages& packages, const std::string& id)
{
    for (const std::shared_ptr<MapPackage>& package : packages)
    {
        if (package->packageId == id)
            return package;
    }
    // Callers get null along with the failure, so they must check the result before they use it.
    ADD_FAILURE() << "no package " << id;
    return nullptr;
}

void PublicMapLoaderFixture::WaitForEnds(const MapPackageOperations& operations, std::chrono::seconds timeout)
{
    const auto ended = [&](OperationId id)
    {
        for (const auto* ends : {&m_heard.installed, &m_heard.uninstalled})
        {
            for (const CMapLoaderHeard::Answer& end : *ends)
            {
                if (end.id == id)
                    return true;
            }
        }
        return false;
    };
    // Both lists are searched for each id, and the order of the ends does not matter. With no
    // operations the condition holds at once.
    EXPECT_TRUE(RunMainQueueUntil(
        [&]
        {
            for (const auto& [id, package] : operations)
            {
                if (!ended(id))
                    return false;
            }
            return true;
        },
        timeout));
    // A second end would have been queued by now: the engine thread has run what came before.
    OnEngine([] {});
    // A condition that is never true with a time-out of zero runs what is already queued and does
    // not wait for more, so EndOf can see a second end.
    RunMainQueueUntil([] { return false; }, std::chrono::milliseconds(0));
}

CMapLoaderHeard::Answer PublicMapLoaderFixture::EndOf(OperationId id) const
{
    std::vector<CMapLoaderHeard::Answer> ends;
    for (const auto* heard : {&m_heard.installed, &m_heard.uninstalled})
    {
        for (const CMapLoaderHeard::Answer& end : *heard)
        {
            if (end.id == id)
                ends.push_back(end);
        }
    }
    // Exactly one end is right: none means the operation was not waited for or hangs, two that it
    // was reported twice.
    EXPECT_EQ(ends.size(), 1u) << "ends of operation " << id;
    return ends.empty() ? CMapLoaderHeard::Answer() : ends.front();
}

void PublicMapLoaderFixture::ExpectNoPartialFiles() const
{
    // The extension is the last one of the name, so "mco.l2g.partial" is found. The walk throws if
    // the maps folder does not exist.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_roots.Writable("maps")))
        EXPECT_NE(entry.path().extension(), ".partial") << entry.path();
}

void ExpectGrowingToItsSizeOnce(const std::vector<CMapLoaderHeard::Progress>& progress, const std::string& packageId,
                                uint64_t size)
{
    std::vector<CMapLoaderHeard::Progress> reports;
    for (const CMapLoaderHeard::Progress& report : progress)
    {
        if (report.packageId == packageId)
            reports.push_back(report);
    }
    SCOPED_TRACE(packageId);
    ASSERT_FALSE(reports.empty());
    size_t whole = 0;
    // For a size of 100, reports of 40, 40, 100 pass, as equal neighbours are allowed. With 40,
    // 100, 100 the whole size is counted twice, and 40, 100, 70 both falls and ends short.
    for (size_t i = 0; i < reports.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(reports[i].total, size);
        if (i > 0)
            EXPECT_GE(reports[i].downloaded, reports[i - 1].downloaded);
        whole += reports[i].downloaded == size ? 1 : 0;
    }
    EXPECT_EQ(whole, 1u);
    EXPECT_EQ(reports.back().downloaded, size);
}
}  // namespace InterfaceTest
