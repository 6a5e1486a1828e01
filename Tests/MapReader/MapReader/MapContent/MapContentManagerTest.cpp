/*
 * Checks how the content manager numbers containers of points of interest and finds the provider
 * behind an object id. Register gives a container the next free id and calls its Init;
 * GetPoiProvider later reads the provider id out of an object id and returns the matching
 * provider. The containers used here note their Init and DeInit in a journal shared with the
 * fixture, which makes calls and their order visible. Id 1 belongs to the maps' own provider, so
 * registered containers start at 2.
 */
#include "MapReader/Source/MapReader/MapContent/MapContentManager.h"

#include "MapReader/Source/MapReader/MapContent/BasePoiProvider.h"
#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "Support/Library/CountryCodes.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using MapReader::CBasePoiProvider;
using MapReader::CMapContentManager;
using MapReader::CObjectId;
using MapReader::CPoiIconIdImpl;
using MapReader::CPoiIdImpl;
using MapReader::CProviderIdentificator;
using MapReader::CRoadIdImpl;
using MapReader::EIdType;
using MapReader::EPoiType;
using MapReader::ICanceler;
using MapReader::IPoi;
using MapReader::IPoiContainer;
using MapReader::IPoiProvider;
using MapReader::Lod;

using MorvaTest::kFrance;

// Answers nothing; a provider only has to be told apart by its id here.
class CSilentProvider final : public CBasePoiProvider
{
public:
    void DeInit() override {}
    CProviderIdentificator GetIdentification() override { return {"test", "vendor", "1"}; }
    std::pair<Library::CFuture<Tiles>, std::shared_ptr<ICanceler>> RequestData(const Library::LONGRECT&,
                                                                               const Lod&) override
    {
        return {Library::MakeReadyFuture(Tiles()), nullptr};
    }
    Library::CFuture<IPoi::Ptr> RequestPoi(CObjectId) override { return Library::MakeReadyFuture(IPoi::Ptr()); }
    Library::CFuture<Icons> RequestIcons(std::set<CObjectId>&&) override { return Library::MakeReadyFuture(Icons()); }
};

// Writes "init <id>" and "deinit <id>" into a shared journal.
class CJournalContainer final : public IPoiContainer
{
public:
    explicit CJournalContainer(std::shared_ptr<std::vector<std::string>> journal) : m_pJournal(std::move(journal)) {}

    bool Init(short providerId) override
    {
        // The provider has to learn its id before DeInit, which reads it back for the journal.
        m_provider.Init(providerId);
        m_pJournal->push_back("init " + std::to_string(providerId));
        // The manager registers the container in spite of this false, as the ids returned by
        // Register in the tests show.
        return false;
    }
    void DeInit() override { m_pJournal->push_back("deinit " + std::to_string(m_provider.GetProviderId())); }
    // The provider is a member of the container, so the pointer is good only as long as the
    // container lives.
    IPoiProvider* GetPoiProvider() override { return &m_provider; }

private:
    std::shared_ptr<std::vector<std::string>> m_pJournal;
    CSilentProvider m_provider;
};

CObjectId PoiOf(short providerId)
{
    return CPoiIdImpl::Create(providerId, kFrance, 1000, 40, false);
}

// Gives -1 for no provider. The cast is unchecked, so the provider must derive from
// CBasePoiProvider, as those of the journal containers do.
short ProviderIdOf(const std::shared_ptr<IPoiProvider>& provider)
{
    return provider ? static_cast<CBasePoiProvider&>(*provider).GetProviderId() : -1;
}

class MapContentManagerTest : public ::testing::Test
{
protected:
    // Init comes before any registration. A test that calls DeInit itself calls Init again, so
    // that TearDown finds an initialised manager.
    void SetUp() override { m_content.Init(); }
    void TearDown() override { m_content.DeInit(); }

    std::shared_ptr<IPoiContainer> Container() { return std::make_shared<CJournalContainer>(m_pJournal); }

    CMapContentManager m_content;
    std::shared_ptr<std::vector<std::string>> m_pJournal = std::make_shared<std::vector<std::string>>();
};

TEST_F(MapContentManagerTest, ContainersGetIdsAfterTheMapsOwnProviderAndNeverTheSameTwice)
{
    EXPECT_EQ(m_content.GetInternalPoisProvider(), 1);
    EXPECT_EQ(m_content.Register(Container()), 2);
    EXPECT_EQ(m_content.Register(Container()), 3);
    m_content.Unregister(2);
    // An id that was never given out is ignored and leaves no trace in the journal. The next
    // registration gets 4, not the freed 2, so an old object id cannot reach a newer provider.
    m_content.Unregister(7);
    EXPECT_EQ(m_content.Register(Container()), 4);

    EXPECT_EQ(*m_pJournal, (std::vector<std::string>{"init 2", "init 3", "deinit 2", "init 4"}));
    EXPECT_EQ(ProviderIdOf(m_content.GetPoiProvider(PoiOf(3))), 3);
    EXPECT_EQ(m_content.GetPoiProvider(PoiOf(2)), nullptr);
    // The maps' own provider, 3 and 4.
    EXPECT_EQ(m_content.GetContainers().size(), 3u);
}

TEST_F(MapContentManagerTest, OnlyProviderScopedIdsFindAProvider)
{
    m_content.Register(Container());
    // Provider 2 is registered, and the road id also carries a 2, yet it must find nothing because
    // road ids name no provider. The others are an empty id, a default one, a negative provider
    // and one never registered.
    const CObjectId ids[] = {CRoadIdImpl::Create(kFrance, 2, Lod(0)), CreateEmptyId(EIdType::Poi), CObjectId(),
                             PoiOf(-1), PoiOf(9)};
    for (std::size_t at = 0; at < std::size(ids); ++at)
    {
        SCOPED_TRACE(at);
        EXPECT_EQ(m_content.GetPoiProvider(ids[at]), nullptr);
    }
    EXPECT_EQ(ProviderIdOf(m_content.GetPoiProvider(CPoiIconIdImpl::Create(2, EPoiType::Museum))), 2);
}

TEST_F(MapContentManagerTest, DeInitEndsEveryContainerInIdOrderAndInitCountsFromOneAgain)
{
    m_content.Register(Container());
    m_content.Register(Container());
    m_content.DeInit();

    EXPECT_EQ(*m_pJournal, (std::vector<std::string>{"init 2", "init 3", "deinit 2", "deinit 3"}));
    EXPECT_EQ(m_content.GetPoiProvider(PoiOf(2)), nullptr);
    // The maps' own provider is gone as well. Init brings it back with id 1, which is why the next
    // container gets 2 again.
    EXPECT_TRUE(m_content.GetContainers().empty());
    m_content.Init();
    EXPECT_EQ(m_content.Register(Container()), 2);
}

TEST_F(MapContentManagerTest, AProviderHandedOutOutlivesItsUnregistering)
{
    m_content.Register(Container());
    // The shared pointer has to keep the container's provider usable, since Unregister drops the
    // manager's hold on it.
    const std::shared_ptr<IPoiProvider> provider = m_content.GetPoiProvider(PoiOf(2));
    m_content.Unregister(2);
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(ProviderIdOf(provider), 2);
}

TEST_F(MapContentManagerTest, RegistrationStopsBeforeIdsWrapIntoNegatives)
{
    const auto container = Container();
    short last = 0;
    // One container is registered 32766 times, taking ids 2 to 32767, the largest value of a
    // 16-bit short. Repeated registration of the same object is accepted.
    for (int registered = 2; registered <= 32767; ++registered)
        last = m_content.Register(container);
    EXPECT_EQ(last, 32767);
    // Emptied so that the refused registration alone could write here: it must return -1 without
    // calling Init.
    m_pJournal->clear();
    EXPECT_EQ(m_content.Register(container), -1);
    EXPECT_TRUE(m_pJournal->empty());
}

TEST_F(MapContentManagerTest, NoContainerIsNotRegistered)
{
    EXPECT_EQ(m_content.Register(nullptr), -1);
    // The refused null used up no id, so the first real container still gets 2.
    EXPECT_EQ(m_content.Register(Container()), 2);
}

TEST(ProviderIdentificatorTest, PrintsAllThreeFields)
{
    std::ostringstream text;
    text << CProviderIdentificator{"cafes", "ACME", "2.1"};
    EXPECT_EQ(text.str(), "[pkg_name=cafes, vendor=ACME, version=2.1]");
}
}  // namespace
