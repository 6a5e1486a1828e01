/*
 * Asks the facade for POI tiles, POIs, icons and ids, and checks how it joins the answers of the
 * maps' own provider with those of test providers. Paris() describes a small POI file that Load
 * turns into a loaded map, and Tiles and PoisOf unwrap the futures into vectors. Test providers go
 * through Register into the content manager, which hands out the number that ids carry to name
 * their provider; 1 is the maps' own. That manager is a singleton, so a test that expects the
 * numbers 2 and 3 needs it to hold just the maps' own provider at the start.
 */
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MapContent/BasePoiProvider.h"
#include "MapReader/Source/MapReader/MapContent/MapContentManager.h"
#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"
#include "MapReader/Source/MapReader/MapObjects/LoadedMapVersion.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReader/Poi/Poi.h"
#include "MapReader/Source/MapReader/Poi/PoiTile.h"
#include "MapReader/Support/PoiKinds.h"
#include "MapWriter/Poi/QuadTreePoiFile.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Containers/CContainerEnumerator.h"
#include "Support/Library/EnumeratorItems.h"
#include "Support/Library/GeoPrinters.h"
#include "Support/MapFixtures/PoiMapFixture.h"
#include "Support/WriterFixtures/AreaMaps.h"
#include "Support/WriterFixtures/CountryMapFolder.h"
#include "Support/WriterFixtures/NameMapFolder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MapReader::CBasePoiProvider;
using MapReader::CMapContentManager;
using MapReader::CObjectId;
using MapReader::CPoi;
using MapReader::CPoiIconIdImpl;
using MapReader::CPoiIdImpl;
using MapReader::CPoiTileIdImpl;
using MapReader::CProviderIdentificator;
using MapReader::CRoadIdImpl;
using MapReader::CSDKMapReader;
using MapReader::EIdType;
using MapReader::EPoiAttribute;
using MapReader::EPoiGroup;
using MapReader::EPoiType;
using MapReader::ICanceler;
using MapReader::IMapManager;
using MapReader::IName;
using MapReader::IPoi;
using MapReader::IPoiContainer;
using MapReader::IPoiProvider;
using MapReader::IPoiTile;
using MapReader::ISDKMapReader;
using MapReader::IconImage;
using MapReader::Lod;
using MapWriter::KdNode;

using MapReaderTest::kBank;
using MapReaderTest::kMuseum;
// Meets every map; the country maps of CountryMapFolder lie in x 700000..800000, y 4700000..4750000.

CMapContentManager& Content()
{
    // Shared by the whole process: a provider registered or removed through it stays so until
    // something undoes it.
    return Root::CSingleton<CMapContentManager>::ref();
}

// A tile that only has an area, to tell the tiles of test providers apart.
class CMarkTile final : public IPoiTile
{
public:
    // Left and right are both the mark, so GetArea().lLeft gives it back.
    explicit CMarkTile(int32_t mark) : m_area(mark, 1, mark, 0) {}

    const Library::LONGRECT& GetArea() const override { return m_area; }
    const Library::CIso& GetIso() const override { return m_iso; }
    const CObjectId& GetId() const override { return m_id; }
    // Ready and empty, so a caller that waits for it goes on at once.
    Library::CFuture<Root::Enumerator<IPoi::Ptr>> GetData(const std::vector<EPoiType>&) override
    {
        return Library::MakeReadyFuture(Root::Enumerator<IPoi::Ptr>());
    }
    Library::CFuture<Root::Enumerator<IName::Ptr>> GetNameData(Root::Enumerator<IPoi::Ptr>&) override
    {
        return Library::MakeReadyFuture(Root::Enumerator<IName::Ptr>());
    }

private:
    Library::LONGRECT m_area;
    // This and the id keep their default values, since tests tell these tiles apart by area alone.
    Library::CIso m_iso;
    CObjectId m_id;
};

// Answers with the tiles and icons it is given, or fails every request.
class CTestProvider final : public CBasePoiProvider
{
public:
    // The tiles may include null pointers, which are handed on as they are. With fails set, tiles
    // and icons no longer matter, as every request gives a future that holds an exception.
    CTestProvider(std::vector<IPoiTile::Ptr> tiles, Icons icons, bool fails = false)
        : m_tiles(std::move(tiles)), m_icons(std::move(icons)), m_bFails(fails)
    {
    }

    void DeInit() override {}
    CProviderIdentificator GetIdentification() override { return {"test", "", ""}; }
    // Ignores the rectangle and the level of detail, so the tiles appear whatever place a test
    // asks for.
    std::pair<Library::CFuture<Tiles>, std::shared_ptr<ICanceler>> RequestData(const Library::LONGRECT&,
                                                                               const Lod&) override
    {
        return {Answer(Tiles(std::make_unique<Root::CContainerEnumerator<std::vector<IPoiTile::Ptr>>>(m_tiles))),
                nullptr};
    }
    Library::CFuture<IPoi::Ptr> RequestPoi(CObjectId) override { return Answer(IPoi::Ptr()); }
    // Notes which ids were asked for, then answers with all its icons, including ones nobody asked
    // for. The test of provider order needs this to see which of two answers for one id is kept.
    Library::CFuture<Icons> RequestIcons(std::set<CObjectId>&& iconIds) override
    {
        m_asked.push_back(iconIds);
        return Answer(Icons(m_icons));
    }

    // One set for each RequestIcons call, in call order. A failing provider records its calls too.
    std::vector<std::set<CObjectId>> m_asked;

private:
    // The single place that decides between success and failure. The error travels inside the
    // future and is not thrown at the caller of the request.
    template <class T> Library::CFuture<T> Answer(T value) const
    {
        if (m_bFails)
            return Library::MakeExceptionalFuture<T>(std::make_exception_ptr(std::runtime_error("provider failed")));
        return Library::MakeReadyFuture(std::move(value));
    }

    std::vector<IPoiTile::Ptr> m_tiles;
    Icons m_icons;
    bool m_bFails;
};

// Shares ownership of the provider with the test, which can therefore still read m_asked after the
// registration.
class CTestContainer final : public IPoiContainer
{
public:
    explicit CTestContainer(std::shared_ptr<CTestProvider> provider) : m_pProvider(std::move(provider)) {}

    bool Init(short providerId) override { return m_pProvider->Init(providerId); }
    void DeInit() override {}
    // The raw pointer stays valid as long as this container lives, because the container holds a
    // share of the provider.
    IPoiProvider* GetPoiProvider() override { return m_pProvider.get(); }

private:
    std::shared_ptr<CTestProvider> m_pProvider;
};

class PoiQueriesTest : public MorvaTest::PoiMapFixture
{
protected:
    // Two tiles of "fra" split at x 750000: a museum and a bank west, a bank east; the global tree holds the east.
    static MapWriter::PoiFile Paris(uint8_t features = 0)
    {
        MapWriter::PoiEntry louvre = MorvaTest::PoiRecord(kMuseum, 720000, 4720000, "Louvre");
        louvre.dx = 10;
        louvre.dy = -20;
        // Key 13 is read back as EPoiAttribute::Phone by the first test.
        louvre.detail = {{13, "+33 1 40 20 50 50"}};
        MapWriter::PoiFile file;
        file.chunk.features = features;
        file.localRect = {700000, 4750000, 800000, 4700000};
        file.globalRect = file.localRect;
        // The trees below name tiles by their place in this list, 0 for the west and 1 for the
        // east, so a change of order needs a change of the leaves.
        file.tiles = {
            MorvaTest::PoiTileOf({MorvaTest::PoiBlock(kMuseum, {louvre}),
                                  MorvaTest::PoiBlock(kBank, {MorvaTest::PoiRecord(kBank, 730000, 4710000)})}),
            MorvaTest::PoiTileOf({MorvaTest::PoiBlock(kBank, {MorvaTest::PoiRecord(kBank, 780000, 4740000)})})};
        // The museum at x 720000 lies below the split at 750000 and belongs to leaf 0; the bank at
        // 780000 lies above it and belongs to leaf 1.
        file.localTree = KdNode::Split(false, 750000, false, KdNode::Leaf(0), KdNode::Leaf(1));
        // Naming just one tile makes the trees tell themselves apart: a query of the whole world
        // gives two tiles from the local tree and one from this.
        file.globalTree = KdNode::Leaf(1);
        return file;
    }

    std::vector<IPoiTile::Ptr> Tiles(const Library::LONGRECT& rect, int lod = 0)
    {
        return MorvaTest::Items(Value(m_manager->Facade().GetPois(rect, Lod(lod))));
    }
    // EPoiType::Unknown does not narrow the answer to one type; the museum and the banks come
    // through it alike.
    std::vector<IPoi::Ptr> PoisOf(const IPoiTile::Ptr& tile)
    {
        return MorvaTest::Items(Value(tile->GetData({EPoiType::Unknown})));
    }
    // Returns the number the content manager gave the provider, which icon and POI ids must carry
    // to reach it.
    short Register(std::shared_ptr<CTestProvider> provider)
    {
        return Content().Register(std::make_shared<CTestContainer>(std::move(provider)));
    }
};

TEST_F(PoiQueriesTest, MapPoisComeFromTheMapsOwnProviderByLevelOfDetail)
{
    Load(Paris());
    const std::vector<IPoiTile::Ptr> tiles = Tiles(Library::LONGRECT::World);
    ASSERT_EQ(tiles.size(), 2u);
    // A tile's id is made of the provider number 1, the country, the tile's offset in the written
    // file and the version of the loaded map.
    EXPECT_EQ(tiles[0]->GetId(), CPoiTileIdImpl::Create(1, m_iso, static_cast<int32_t>(m_poi.tiles[0].offset),
                                                        LoadedMapVersion(*m_manager, m_iso)));
    // East of the split, so one tile. The rectangle holds no POI, the east bank being at x 780000,
    // which shows that tiles are chosen by the tree's regions and not by their POIs.
    EXPECT_EQ(Tiles({760000, 4745000, 770000, 4741000}).size(), 1u);
    // Level 2 is answered from the global tree, which has the east tile alone.
    EXPECT_EQ(Tiles(Library::LONGRECT::World, 2).size(), 1u);
    // A rectangle beside the map asks nothing of it.
    EXPECT_TRUE(Tiles({0, 10, 10, 0}).empty());

    // The west tile comes first, and its museum block stands before its bank block, so the first
    // POI is the Louvre.
    const IPoi::Ptr louvre = PoisOf(tiles[0]).at(0);
    EXPECT_EQ(std::string(Value(louvre->GetName())->ToString().GetBuffer()), "Louvre");
    EXPECT_EQ(Value(louvre->GetDetail()).GetAttribute(EPoiAttribute::Phone),
              (std::vector<Root::CString>{"+33 1 40 20 50 50"}));
    EXPECT_EQ(m_manager->Facade().GetPoiCategoryGroup(louvre->GetCategory()), EPoiGroup::Tourism);
}

TEST_F(PoiQueriesTest, TilesComeGroupedByMapInTheOrderOfLoadedMaps)
{
    Load(Paris(), Library::CIso("fra"));
    Load(Paris(), Library::CIso("deu"));
    std::vector<std::string> maps;
    for (const IPoiTile::Ptr& tile : Tiles(Library::LONGRECT::World))
        maps.emplace_back(tile->GetIso().GetText());
    std::vector<std::string> expected;
    // Paris() has two tiles, so each country is expected twice in a row. The order is taken from
    // GetLoadedMaps() and not from the order of the Load calls.
    for (const Library::CIso& iso : m_manager->GetLoadedMaps())
        expected.insert(expected.end(), 2, iso.GetText());
    EXPECT_EQ(maps, expected);
}

TEST_F(PoiQueriesTest, APoiByIdEqualsThePoiOfItsTile)
{
    // Runs the same comparison on two variants of the file that differ in the feature bits of the
    // chunk and in the country.
    for (const uint8_t features : {0, 2})
    {
        SCOPED_TRACE(int{features});
        Load(Paris(features), Library::CIso(features == 0 ? "fra" : "deu"));
        // The last check in the loop builds an id for m_iso, so the first tile has to belong to
        // that map.
        for (const IPoi::Ptr& poi : PoisOf(Tiles(Library::LONGRECT::World).at(0)))
        {
            const IPoi::Ptr again = Value(m_manager->Facade().GetPoi(poi->GetId()));
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->GetId(), poi->GetId());
            EXPECT_EQ(again->GetPosition(), poi->GetPosition());
            EXPECT_EQ(again->GetEntryPoint(), poi->GetEntryPoint());
            EXPECT_EQ(again->GetCategory(), poi->GetCategory());

            // The offset is read through the concrete class; a POI of another class would make the
            // cast throw std::bad_cast and fail the test.
            const auto& record = dynamic_cast<const CPoi&>(*poi);
            // Country and record offset are enough to build the id again, and it must equal the
            // one the tile gave.
            EXPECT_EQ(Value(m_manager->Facade().MakePoiId(m_iso, static_cast<unsigned int>(record.GetOffset()))),
                      poi->GetId());
        }
    }
}

TEST_F(PoiQueriesTest, IdsThatNoProviderOwnsGiveNoPoiWithoutAThrow)
{
    Load(Paris());
    // In turn: an unset id, an empty POI id, an id of another kind (a road), and a POI id of
    // provider 9, which is not registered.
    const CObjectId ids[] = {CObjectId(), CreateEmptyId(EIdType::Poi), CRoadIdImpl::Create(m_iso, 2, Lod(0)),
                             CPoiIdImpl::Create(9, m_iso, 100, 0, false)};
    for (std::size_t at = 0; at < std::size(ids); ++at)
    {
        SCOPED_TRACE(at);
        Library::CFuture<IPoi::Ptr> poi = m_manager->Facade().GetPoi(ids[at]);
        // No reading is needed to turn these ids down, so the answer must be there without a wait.
        ASSERT_TRUE(poi.IsReady());
        EXPECT_EQ(poi.GetValue(), nullptr);
    }
    // A set cannot order an unset id beside others; alone it is asked for nothing.
    EXPECT_TRUE(Value(m_manager->Facade().GetIcons({CObjectId()})).empty());
    // Number 1 leads to the maps' own provider, which has no icon to give, so the answer is empty
    // and not an error.
    EXPECT_TRUE(Value(m_manager->Facade().GetIcons({CPoiIconIdImpl::Create(1, EPoiType::Museum)})).empty());
}

TEST_F(PoiQueriesTest, ReadsThatFailReachTheFuture)
{
    Load(Paris());
    // A record past the end of the file, and a map that is not loaded.
    EXPECT_THROW(Value(m_manager->Facade().GetPoi(CPoiIdImpl::Create(1, m_iso, 1 << 20, 0, false))),
                 Library::CFile::read_error);
    // A map that is not loaded gives a different exception for each call: no_map from GetPoi,
    // no_file_handle from MakePoiId.
    EXPECT_THROW(Value(m_manager->Facade().GetPoi(CPoiIdImpl::Create(1, Library::CIso("ita"), 64, 0, false))),
                 IMapManager::no_map);
    EXPECT_THROW(Value(m_manager->Facade().MakePoiId(Library::CIso("ita"), 64)), IMapManager::no_file_handle);
}

// A map whose chunk header is not the current format's is read by the quad-tree reader, tiles and ids alike.
TEST_F(PoiQueriesTest, MapsOfTheOlderFormatAnswerThroughTheQuadTreeReader)
{
    // The smallest such file: one cell of 1000 by 1000 and one block, whose single museum lies at
    // (500, 600).
    MapWriter::QuadTreePoiFile older;
    older.cellWidth = 1000;
    older.cellHeight = 1000;
    MapWriter::QuadTreePoiRecord museum;
    museum.category = kMuseum;
    museum.x = 500;
    museum.y = 600;
    older.blocks = {{{}, {museum}, std::nullopt}};
    // The leaf points to block 0, the only one, and serves both the local and the global roots
    // below.
    const MapWriter::QuadTreePoiNode leaf{MapWriter::QuadTreePoiNode::EKind::Leaf, {{0, false}}, {}, false};
    older.roots = {leaf};
    older.globalRoots = {leaf};
    const MapWriter::WrittenQuadTreePoiFile written = MapWriter::EncodeQuadTreePoiFile(older);
    MapWriter::MapFolder folder = MorvaTest::CountryMapFolder("deu");
    // Stored under the same file kind as the current format, so the kind does not tell the reader
    // which format it has.
    folder.files.files[MapWriter::EMapFileKind::PoiTree] = MorvaTest::BlockCompressedMapFile(written.content);
    Write(folder);
    ASSERT_TRUE(m_manager->LoadMaps({Library::CIso("deu")}));

    const std::vector<IPoiTile::Ptr> tiles = Tiles(Library::LONGRECT::World);
    ASSERT_EQ(tiles.size(), 1u);
    const std::vector<IPoi::Ptr> pois = PoisOf(tiles[0]);
    ASSERT_EQ(pois.size(), 1u);
    EXPECT_EQ(pois[0]->GetPosition(), Library::LONGPOSITION(500, 600));
    // The writer reports where it put each record; [0][0] is the first record of the first block,
    // the museum.
    const CObjectId id = Value(m_manager->Facade().MakePoiId(Library::CIso("deu"), written.recordOffsets[0][0]));
    EXPECT_EQ(id, pois[0]->GetId());
    EXPECT_EQ(Value(m_manager->Facade().GetPoi(id))->GetPosition(), Library::LONGPOSITION(500, 600));
}

TEST_F(PoiQueriesTest, WithoutTheMapsOwnProviderMapPoisAreGone)
{
    Load(Paris());
    // The id is taken while the provider is still registered, as no tile can supply it afterwards.
    const CObjectId louvre = PoisOf(Tiles(Library::LONGRECT::World).at(0)).at(0)->GetId();
    // This changes the shared content manager, and tests that run later in the same process need
    // this provider again.
    Content().Unregister(Content().GetInternalPoisProvider());
    EXPECT_TRUE(Tiles(Library::LONGRECT::World).empty());
    // With no provider under number 1 the id has no owner, so the answer is null and not an
    // exception, although the map is still loaded.
    EXPECT_EQ(Value(m_manager->Facade().GetPoi(louvre)), nullptr);
    EXPECT_TRUE(Value(m_manager->Facade().GetIcons({})).empty());
}

TEST_F(PoiQueriesTest, MapsWithoutPoisAndTheWorldMapAreLeftOut)
{
    Write(MorvaTest::CountryMapFolder("deu"));
    // The world map does get a POI file, with the two tiles of Paris(), so the empty answer below
    // comes from leaving that map out and not from a lack of data.
    Write(MorvaTest::AreaMaps::Folder(
        "wcl", {{MapWriter::EMapFileKind::PoiTree, MapWriter::EncodePoiFile(Paris()).content}}, true));
    ASSERT_TRUE(m_manager->LoadMaps({Library::CIso("deu"), Library::CIso("wcl")}));
    EXPECT_TRUE(Tiles(Library::LONGRECT::World).empty());
}

TEST_F(PoiQueriesTest, ProvidersAnswerInIdOrderAndOneFailureFailsAll)
{
    Load(Paris());
    // The first argument names the provider that owns the icon: the museum belongs to 2, the bank
    // to 3.
    const CObjectId museum = CPoiIconIdImpl::Create(2, EPoiType::Museum);
    const CObjectId bank = CPoiIconIdImpl::Create(3, EPoiType::Bank);
    const auto museumIcon = std::make_shared<IconImage>();
    // Two separate objects, so that comparing the pointers shows which provider an icon came from.
    const auto bankIcon = std::make_shared<IconImage>();
    // The null pointer ends this provider's tiles early, so mark 21 must not appear. It also
    // offers a picture for the bank, which belongs to the other provider.
    const auto second = std::make_shared<CTestProvider>(
        std::vector<IPoiTile::Ptr>{std::make_shared<CMarkTile>(20), nullptr, std::make_shared<CMarkTile>(21)},
        IPoiProvider::Icons{{museum, museumIcon}, {bank, museumIcon}});
    const auto third = std::make_shared<CTestProvider>(std::vector<IPoiTile::Ptr>{std::make_shared<CMarkTile>(30)},
                                                       IPoiProvider::Icons{{bank, bankIcon}});
    // The icon ids above were built with 2 and 3, so the test makes sense only if the providers
    // get exactly these numbers.
    ASSERT_EQ(Register(second), 2);
    ASSERT_EQ(Register(third), 3);

    std::vector<int32_t> marks;
    // The rectangle lies beside the map, which starts at x 700000, so none of the map's own tiles
    // mix with the marks.
    for (const IPoiTile::Ptr& tile : Tiles({0, 10, 10, 0}))
        marks.push_back(tile->GetArea().lLeft);
    // The tiles after a null one are not taken.
    EXPECT_EQ(marks, (std::vector<int32_t>{20, 30}));

    // The third id names provider 7, which is not registered; it is dropped without failing the
    // others.
    const ISDKMapReader::PoiIcons icons =
        Value(m_manager->Facade().GetIcons({museum, bank, CPoiIconIdImpl::Create(7, EPoiType::Bank)}));
    // Both providers answer for the bank. Provider 2 comes first and its picture is kept; the
    // later bankIcon does not replace it.
    EXPECT_EQ(icons, (ISDKMapReader::PoiIcons{{museum, museumIcon}, {bank, museumIcon}}));
    // Each provider is asked once, and just for the ids that carry its own number.
    EXPECT_EQ(second->m_asked, (std::vector<std::set<CObjectId>>{{museum}}));
    EXPECT_EQ(third->m_asked, (std::vector<std::set<CObjectId>>{{bank}}));

    // The two providers registered before still answer, yet the error of this one becomes the
    // result of the whole query.
    Register(std::make_shared<CTestProvider>(std::vector<IPoiTile::Ptr>{}, IPoiProvider::Icons{}, /*fails=*/true));
    EXPECT_THROW(Tiles({0, 10, 10, 0}), std::runtime_error);
}
}  // namespace
