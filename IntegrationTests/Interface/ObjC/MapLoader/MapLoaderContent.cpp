/*
 * Keeps the public map loader's test fixture alive as an ordinary object, so that code which is no
 * such test can use it. Making the State sets the fixture up and then puts its loader in the
 * service locator; destroying it does the reverse. Listed and Install pass through to that loader
 * and do nothing without one.
 */
#include "Interface/ObjC/MapLoader/MapLoaderContent.h"

#include "Interface/Core/MapLoader/PublicMapLoaderFixture.h"

#include "Core/MapLoader/MapLoaderServiceLocator.h"

namespace InterfaceTest
{
// The public map loader's fixture made and ended by this object instead of by a test of its own.
struct CMapLoaderContent::State : PublicMapLoaderFixture
{
    State()
    {
        SetUp();
        Morva::MapLoader::ProvideMapLoader(m_maps);
    }
    ~State() override
    {
        // Withdrawn before the tear-down, so the locator does not hand out a loader whose fixture
        // is ending.
        Morva::MapLoader::ProvideMapLoader(nullptr);
        TearDown();
    }
    void TestBody() override {}

    void Restarted()
    {
        Morva::MapLoader::ProvideMapLoader(nullptr);
        RestartAll();
        // The restart makes a new loader, so the locator has to be given m_maps again.
        Morva::MapLoader::ProvideMapLoader(m_maps);
    }

    using PublicMapLoaderFixture::Find;
    using PublicMapLoaderFixture::Group;
    using PublicMapLoaderFixture::m_heard;
    using PublicMapLoaderFixture::m_maps;
    using PublicMapLoaderFixture::OnEngine;
    using PublicMapLoaderFixture::RunMainQueueUntil;
    using PublicMapLoaderFixture::WaitForEnds;
};

CMapLoaderContent::CMapLoaderContent() : m_state(std::make_unique<State>()) {}

CMapLoaderContent::~CMapLoaderContent() = default;

std::shared_ptr<Morva::MapLoader::MapPackage> CMapLoaderContent::Listed(const std::string& groupId,
                                                                         const std::string& packageId)
{
    return m_state->m_maps ? State::Find(m_state->Group(groupId), packageId) : nullptr;
}

void CMapLoaderContent::Install(const std::shared_ptr<Morva::MapLoader::MapPackage>& package)
{
    if (m_state->m_maps)
        m_state->WaitForEnds(m_state->m_maps->InstallMapPackage(package));
}

bool CMapLoaderContent::WaitForInstalls(size_t count)
{
    // The count is a total: with one installation already ended, waiting for the next takes 2.
    return m_state->RunMainQueueUntil([&] { return m_state->m_heard.installed.size() >= count; },
                                      std::chrono::seconds(60));
}

void CMapLoaderContent::Restart()
{
    m_state->Restarted();
}

void CMapLoaderContent::Settle()
{
    // The engine goes first, because its handlers may queue work that the main queue then has to
    // run.
    m_state->OnEngine([] {});
    m_state->RunMainQueueUntil([] { return false; }, std::chrono::milliseconds(0));
}
}  // namespace InterfaceTest
