/*
 * Takes a small set of cafes through the life of a custom POI provider: data goes in once,
 * registration with the content manager gives provider and POIs their ids, and rectangles, single
 * POIs and icons are then requested through futures. Rectangle and icon requests run on the common
 * pool that the fixture sets up. The log is captured because bad input, such as repeated ids,
 * corrupted visibilities or unknown icons, is reported there while the rest of the data stays
 * usable. The last test unregisters the provider and goes on using what it handed out.
 */
#include "MapReader/Source/MapReader/CustomContent/CustomSparsePoiProvider.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/CustomContent/CustomSparsePoiContainer.h"
#include "MapReader/Source/MapReader/MapContent/MapContentManager.h"
#include "MapReader/Source/MapReader/MapObjects/CustomPoiObjectIdImpl.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/EnumeratorItems.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/PoolHold.h"
#include "Support/Library/ScopedCommonPool.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace MapReader;
using namespace MapReader::CustomSparsePoi;

using MorvaTest::kAustria;
using MorvaTest::kCzechia;
// Left, top, right, bottom; wide enough to hold all the cafes below.
const Library::LONGRECT kEurope(-1000000, 7000000, 4000000, 3500000);

// POIs handed over as they are.
class CListSource final : public ISparsePoiDataSource
{
public:
    explicit CListSource(std::vector<CCustomPoi> pois) : m_pois(std::move(pois)) {}

    // The second string turns up in the log message about repeated ids, which a test matches
    // literally.
    CProviderIdentificator GetIdentification() const override { return {"cafes", "Morva", "1.0"}; }
    CCustomPoi GetPoiAt(unsigned int index) const override { return m_pois.at(index); }
    unsigned int Count() const override { return static_cast<unsigned int>(m_pois.size()); }

private:
    std::vector<CCustomPoi> m_pois;
};

// By default a POI has an empty visibility, which shows it at every level tested here, no entry
// point of its own and an empty detail.
CCustomPoi Poi(int32_t id, const char* name, const Library::CIso& iso, Library::LONGPOSITION position,
               const char* icon = "cup")
{
    return CCustomPoi{.id = id,
                      .name = name,
                      .icon = icon,
                      .iso = iso,
                      .visibility = "",
                      .position = position,
                      .entryPoint = std::nullopt,
                      .detail = {}};
}

CPoiDetail PhoneDetail(const char* phone)
{
    CPoiDetail detail;
    detail.SetAttribute(EPoiAttribute::Phone, phone);
    return detail;
}

// Vienna, Brno and Prague cafes, one of them hidden below level 2, and a POI whose id repeats.
std::vector<CCustomPoi> Cafes()
{
    // The ids 7, 3, 5 are deliberately not ascending, so a lookup by id cannot succeed by
    // position.
    CCustomPoi vienna = Poi(7, "Sacher", kAustria, {1637000, 4820000});
    vienna.detail = PhoneDetail("+43 1 514");
    CCustomPoi brno = Poi(3, "Spolek", kCzechia, {1660800, 4919500});
    brno.visibility = "2-";
    brno.entryPoint = Library::LONGPOSITION(1660810, 4919490);
    CCustomPoi prague = Poi(5, "Slavia", kCzechia, {1441300, 5008100}, "star");
    // Differs from the first POI 5 in name, icon and detail, so a test can tell which of the two
    // was kept.
    CCustomPoi again = Poi(5, "Louvre", kCzechia, {1441900, 5008200});
    again.detail = PhoneDetail("+420 224");
    return {vienna, brno, prague, again};
}

std::string NameOf(const IPoi& poi)
{
    return poi.GetName().GetValue()->ToString().GetBuffer();
}

std::vector<std::string> NamesOf(const std::vector<IPoi::Ptr>& pois)
{
    std::vector<std::string> names;
    for (const auto& poi : pois)
        names.push_back(NameOf(*poi));
    return names;
}

std::vector<IPoiTile::Ptr> TilesOf(IPoiProvider& provider, const Library::LONGRECT& rect, int level)
{
    // RequestData returns the future together with an object that cancels it; only the future is
    // used here.
    auto tiles = provider.RequestData(rect, Lod(level)).first;
    return MorvaTest::Items(TakeInTime(tiles));
}

std::vector<IPoi::Ptr> PoisOf(IPoiTile& tile)
{
    // Asks for museums although these POIs report another category, so getting them at all shows
    // that the filter is ignored.
    return MorvaTest::Items(tile.GetData({EPoiType::Museum}).GetValue());
}

// Members are destroyed in reverse order: the content manager goes first, then the log, and the
// common pool last, after everything that may still use it.
class CustomSparsePoiProviderTest : public ::testing::Test
{
protected:
    // Rectangle and icon requests run on the common pool.
    const MorvaTest::ScopedCommonPool m_commonPool;

    void SetUp() override { m_content.Init(); }
    void TearDown() override { m_content.DeInit(); }

    // Registers the POIs; the provider stays reachable through the content manager only.
    short Register(std::vector<CCustomPoi> pois, CCustomSparsePoiProvider::IconRequest iconRequest = nullptr)
    {
        // The data has to be inserted before the container is registered, because the POIs get
        // their ids during registration.
        auto provider = std::make_unique<CCustomSparsePoiProvider>(std::move(iconRequest),
                                                                   Library::CThreadPoolManager::CommonThreadPool());
        provider->InsertData(CListSource(std::move(pois)));
        return m_content.Register(std::make_shared<CCustomSparsePoiContainer>(std::move(provider)));
    }

    std::shared_ptr<IPoiProvider> Provider(short providerId) const
    {
        // Only the provider's part of the id matters for this lookup; the cafes include no POI
        // with number 0.
        return m_content.GetPoiProvider(CSparsePoiIdImpl::Create(providerId, 0));
    }

    CLogCapture m_log;
    CMapContentManager m_content;
};

TEST_F(CustomSparsePoiProviderTest, ARectangleGivesOneTileOfVisiblePoisPerCountryInCodeOrder)
{
    const short id = Register(Cafes());
    const auto provider = Provider(id);
    ASSERT_TRUE(provider);

    const std::vector<IPoiTile::Ptr> detailed = TilesOf(*provider, kEurope, 0);
    ASSERT_EQ(detailed.size(), 2u);
    EXPECT_EQ(detailed[0]->GetIso(), kAustria);
    EXPECT_EQ(detailed[1]->GetIso(), kCzechia);
    // A tile covers the rectangle that was asked for, not the extent of its POIs.
    EXPECT_EQ(detailed[1]->GetArea(), kEurope);
    EXPECT_EQ(detailed[1]->GetId(), CSparsePoiTileIdImpl::Create(id, kEurope, Lod(0)));
    // A category filter does not apply: the set has no categories. The repeated id kept its first POI.
    EXPECT_EQ(NamesOf(PoisOf(*detailed[1])), (std::vector<std::string>{"Slavia"}));
    Root::Enumerator<IPoi::Ptr> unused;
    EXPECT_EQ(MorvaTest::Items(detailed[0]->GetNameData(unused).GetValue()).front()->ToString(), "Sacher");

    // At level 3 the visibility "2-" lets Brno in, and it comes before Prague as in the source.
    // The second POI with id 5 stays out here too.
    const std::vector<IPoiTile::Ptr> overview = TilesOf(*provider, kEurope, 3);
    ASSERT_EQ(overview.size(), 2u);
    EXPECT_EQ(NamesOf(PoisOf(*overview[1])), (std::vector<std::string>{"Spolek", "Slavia"}));

    // Around Prague only.
    const std::vector<IPoiTile::Ptr> prague = TilesOf(*provider, {1400000, 5100000, 1500000, 5000000}, 3);
    // Vienna and Brno lie outside, and a country without a POI in the rectangle gets no tile, not
    // an empty one.
    ASSERT_EQ(prague.size(), 1u);
    EXPECT_EQ(NamesOf(PoisOf(*prague[0])), (std::vector<std::string>{"Slavia"}));
    EXPECT_TRUE(TilesOf(*provider, {0, 100, 100, 0}, 0).empty());
    // One message after several requests: the repeat is reported when the data is taken, not when
    // it is walked.
    EXPECT_EQ(m_log.CountContaining("Custom poi from Morvawith id=5 is not unique. Poi will be ignored."), 1u);
}

TEST_F(CustomSparsePoiProviderTest, ARequestCancelledBeforeItsWalkGivesNoTiles)
{
    const auto provider = Provider(Register(Cafes()));
    // Every worker of the common pool held, so that both requests wait in its queue.
    MorvaTest::PoolHold hold(Library::CThreadPoolManager::CommonThreadPool());
    ASSERT_TRUE(hold.Held());
    auto [cancelled, canceler] = provider->RequestData(kEurope, Lod(0));
    auto kept = provider->RequestData(kEurope, Lod(0)).first;
    // Both requests are still queued here, since no worker is free. Cancelling after the release
    // would race with the walk.
    canceler->Cancel();
    hold.Release();

    ASSERT_TRUE(ResolvesInTime(cancelled));
    // A cancelled request ends with an empty result, not with an exception, and the identical
    // request beside it still gets both tiles.
    EXPECT_TRUE(MorvaTest::Items(cancelled.GetValue()).empty());
    ASSERT_TRUE(ResolvesInTime(kept));
    EXPECT_EQ(MorvaTest::Items(kept.GetValue()).size(), 2u);
}

TEST_F(CustomSparsePoiProviderTest, PoisAreFoundByTheirIdsWhichTheyGetAtRegistration)
{
    auto provider =
        std::make_unique<CCustomSparsePoiProvider>(nullptr, Library::CThreadPoolManager::CommonThreadPool());
    provider->InsertData(CListSource(Cafes()));
    // Taken before registration and kept, to show below that the very same object receives its id
    // later.
    const IPoi::Ptr before = TilesOf(*provider, kEurope, 3).front()->GetData({}).GetValue()->GetNext();
    EXPECT_TRUE(before->GetId().IsEmpty());
    EXPECT_TRUE(before->IconId().IsEmpty());

    // The data is taken once.
    EXPECT_FALSE(provider->InsertData(CListSource({Poi(99, "Demel", kAustria, {1636700, 4820800})})));

    const short id = m_content.Register(std::make_shared<CCustomSparsePoiContainer>(std::move(provider)));
    // The id joins the number the manager gave the provider and the POI's own number, which is why
    // it cannot exist earlier.
    EXPECT_EQ(before->GetId(), CSparsePoiIdImpl::Create(id, 7));
    const auto registered = Provider(id);
    const IPoi::Ptr vienna = registered->RequestPoi(CSparsePoiIdImpl::Create(id, 7)).GetValue();
    ASSERT_TRUE(vienna);
    EXPECT_EQ(NameOf(*vienna), "Sacher");
    EXPECT_EQ(vienna->GetMapIso(), kAustria);
    EXPECT_EQ(vienna->GetPosition(), Library::LONGPOSITION(1637000, 4820000));
    // Without an entry point of its own a POI is reached at its position.
    EXPECT_EQ(vienna->GetEntryPoint(), vienna->GetPosition());
    // Category and group are the same fixed values whatever the POI; the source has no field for
    // them.
    EXPECT_EQ(vienna->GetCategory(), EPoiType::Police_Station);
    EXPECT_EQ(vienna->GetGroup(), EPoiGroup::Tourism);
    EXPECT_EQ(vienna->GetDetail().GetValue(), PhoneDetail("+43 1 514"));
    EXPECT_EQ(vienna->GetBrandName().GetValue()->ToString(), "");

    // Same icon name, same icon id; no detail, the empty detail.
    const IPoi::Ptr brno = registered->RequestPoi(CSparsePoiIdImpl::Create(id, 3)).GetValue();
    EXPECT_EQ(brno->IconId(), vienna->IconId());
    EXPECT_EQ(brno->GetEntryPoint(), Library::LONGPOSITION(1660810, 4919490));
    EXPECT_TRUE(brno->GetDetail().GetValue().IsEmpty());
    const IPoi::Ptr prague = registered->RequestPoi(CSparsePoiIdImpl::Create(id, 5)).GetValue();
    // The set uses two icon names, "cup" and "star", and the icon id holds a number for the name.
    // "star" has number 1.
    EXPECT_EQ(prague->IconId(), CSparsePoiIconIdImpl::Create(id, 1));

    // An unknown number, the id of another kind of object and an invalid id all resolve to null
    // without failing the future.
    for (const CObjectId& other :
         {CSparsePoiIdImpl::Create(id, 99), CRoadIdImpl::Create(kAustria, 100, Lod(0)), CObjectId()})
    {
        SCOPED_TRACE(other.IsValid() ? other.Dump().GetBuffer() : "invalid");
        EXPECT_FALSE(registered->RequestPoi(other).GetValue());
    }
}

TEST_F(CustomSparsePoiProviderTest, NamesAndVisibilitiesAreHeldOnceAndACorruptedVisibilityShowsEverywhere)
{
    std::vector<CCustomPoi> pois;
    for (int32_t id = 1; id <= 4; ++id)
        pois.push_back(Poi(id, "Cafe", kAustria, {1637000 + id, 4820000}));
    // Two POIs are visible at level 3 only and two have a list with an empty element. At level 0
    // the first pair is hidden, while the corrupted pair falls back to being visible.
    pois[0].visibility = pois[1].visibility = "3";
    pois[2].visibility = pois[3].visibility = "1,,2";
    const short id = Register(pois);

    const std::vector<IPoiTile::Ptr> tiles = TilesOf(*Provider(id), kEurope, 0);
    ASSERT_EQ(tiles.size(), 1u);
    const std::vector<IPoi::Ptr> shown = PoisOf(*tiles[0]);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->GetId(), CSparsePoiIdImpl::Create(id, 3));
    // Equal names share one name id, so the text is stored once for both POIs.
    EXPECT_EQ(static_cast<const CCustomSparsePoi&>(*shown[0]).GetNameId(),
              static_cast<const CCustomSparsePoi&>(*shown[1]).GetNameId());
    // The message comes once per POI, even though both carry the same corrupted text.
    EXPECT_EQ(m_log.CountContaining("Custom poi: corrupted visibility id="), 2u);
    EXPECT_EQ(m_log.CountContaining("Custom poi: corrupted visibility id=3 visibility=1,,2"), 1u);
}

// An application that loads the icons it is asked for, on a thread of its own, and one name nobody asked for.
class CIconFactory
{
public:
    // The returned callback keeps a pointer to this factory, so the factory has to outlive the
    // requests made with it.
    CCustomSparsePoiProvider::IconRequest Request()
    {
        return [this](const std::set<Root::CString>& names, std::shared_ptr<IImageProvider> images)
        {
            ++m_nRequests;
            IconImages loaded;
            for (const auto& name : names)
                loaded.emplace(name, std::make_shared<IconImage>(IconImage{2, 1, {}}));
            loaded.emplace("unasked", std::make_shared<IconImage>());
            // The images are copied into the thread, as the callback returns before they are
            // delivered. The callback may run only once per factory: assigning to a std::thread
            // that is still joinable terminates the program.
            m_thread = std::thread([images, loaded] { images->ApplyImage(loaded); });
            return true;
        };
    }
    ~CIconFactory()
    {
        // Destroying a joinable std::thread would terminate the program as well.
        if (m_thread.joinable())
            m_thread.join();
    }

    std::atomic<int> m_nRequests{0};

private:
    std::thread m_thread;
};

TEST_F(CustomSparsePoiProviderTest, IconsComeFromTheApplicationUnderTheirIconIds)
{
    CIconFactory factory;
    const short id = Register(Cafes(), factory.Request());
    const auto provider = Provider(id);

    // Number 1 exists, 9 is past the two icons, and a road id is no icon id at all. The two bad
    // ones are logged and skipped while the good one is still served.
    auto icons = provider->RequestIcons({CSparsePoiIconIdImpl::Create(id, 1), CSparsePoiIconIdImpl::Create(id, 9),
                                         CRoadIdImpl::Create(kAustria, 100, Lod(0))});
    ASSERT_TRUE(ResolvesInTime(icons));
    const IPoiProvider::Icons delivered = icons.GetValue();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered.begin()->first, CSparsePoiIconIdImpl::Create(id, 1));
    // A width of 2 is what the factory set for asked names, so this is its image and not the
    // default one for "unasked".
    EXPECT_EQ(delivered.begin()->second->m_nWidth, 2u);
    EXPECT_EQ(m_log.CountContaining("Custom poi: corrupted icon identifier id="), 2u);
    EXPECT_EQ(m_log.CountContaining("Custom poi: cannot translate id=unasked"), 1u);

    // Nothing valid to ask for: the application is not asked.
    for (std::set<CObjectId> ids : {std::set<CObjectId>{}, std::set{CSparsePoiIconIdImpl::Create(id, -1)}})
    {
        auto none = provider->RequestIcons(std::move(ids));
        ASSERT_TRUE(ResolvesInTime(none));
        EXPECT_TRUE(none.GetValue().empty());
    }
    // The mixed request above is the one that reached the application.
    EXPECT_EQ(factory.m_nRequests, 1);
}

TEST_F(CustomSparsePoiProviderTest, AnIconRequestTheApplicationCannotServeEndsTheFuture)
{
    // Refusing with false counts as an answer and gives an empty result. Accepting with true and
    // then dropping the image receiver ends the future with an exception, as does having no
    // callback.
    const struct
    {
        const char* what;
        CCustomSparsePoiProvider::IconRequest request;
        bool fails;
    } cases[] = {
        {"refused", [](const auto&, auto) { return false; }, false},
        {"images never delivered", [](const auto&, auto) { return true; }, true},
        {"no callback", nullptr, true},
    };
    // Every case registers a provider of its own, since the callback is fixed when the provider is
    // created.
    for (const auto& [what, request, fails] : cases)
    {
        SCOPED_TRACE(what);
        const short id = Register(Cafes(), request);
        auto icons = Provider(id)->RequestIcons({CSparsePoiIconIdImpl::Create(id, 0)});
        ASSERT_TRUE(ResolvesInTime(icons));
        EXPECT_EQ(icons.GetException() != nullptr, fails);
        if (!fails)
        {
            EXPECT_TRUE(icons.GetValue().empty());
        }
    }
}

TEST_F(CustomSparsePoiProviderTest, PoisAndTilesKeptAfterUnregisteringStillAnswer)
{
    const short id = Register(Cafes(), [](const auto&, auto) { return false; });
    std::shared_ptr<IPoiProvider> provider = Provider(id);
    const std::vector<IPoiTile::Ptr> tiles = TilesOf(*provider, kEurope, 0);
    const IPoi::Ptr vienna = provider->RequestPoi(CSparsePoiIdImpl::Create(id, 7)).GetValue();
    // Left open on purpose: the walk may run before or after the unregistering below.
    auto pending = provider->RequestData(kEurope, Lod(3)).first;

    // The deinitialised provider answers empty, icons aside.
    m_content.Unregister(id);
    EXPECT_FALSE(provider->RequestPoi(CSparsePoiIdImpl::Create(id, 7)).GetValue());
    EXPECT_TRUE(TilesOf(*provider, kEurope, 0).empty());
    auto icons = provider->RequestIcons({CSparsePoiIconIdImpl::Create(id, 0)});
    // The future has to end, but whether with a value or an exception is left open; the log line
    // shows that the request got no further.
    ASSERT_TRUE(ResolvesInTime(icons));
    EXPECT_EQ(m_log.CountContaining("Custom poi: cannot create request to image factory"), 1u);

    // Then the provider is gone, and what it handed out still answers.
    provider.reset();
    ASSERT_TRUE(ResolvesInTime(pending));
    // How many tiles arrive depends on that race, so they are only walked through and not counted.
    MorvaTest::Items(pending.GetValue());
    EXPECT_EQ(NameOf(*vienna), "Sacher");
    EXPECT_EQ(vienna->GetDetail().GetValue(), PhoneDetail("+43 1 514"));
    EXPECT_EQ(vienna->GetBrandName().GetValue()->ToString(), "");
    // POIs and tiles must hold their names, details and visibility themselves or share them. A
    // plain pointer back to the provider would dangle from here on.
    EXPECT_TRUE(static_cast<const CCustomSparsePoi&>(*vienna).IsVisible(Lod(0)));
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(NamesOf(PoisOf(*tiles[1])), (std::vector<std::string>{"Slavia"}));
    Root::Enumerator<IPoi::Ptr> unused;
    EXPECT_EQ(MorvaTest::Items(tiles[1]->GetNameData(unused).GetValue()).size(), 1u);
}
}  // namespace
