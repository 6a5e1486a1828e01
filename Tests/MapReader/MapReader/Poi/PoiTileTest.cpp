/*
 * Checks how a CPoiTile turns a tile's category table and its blocks of records into POIs, names
 * and ids. Most tests start from MuseumsAndBanks, change it where they need to, and call Load,
 * which writes the map and fills m_poi with the offsets that Tile and Record use. Read then runs
 * the whole way from tile to comparable values, with Value waiting for the future and Seen walking
 * the enumerator. The later tests give the table false counts, offsets or lengths and expect an
 * error or a logged omission.
 */
#include "MapReader/Source/MapReader/Poi/PoiTile.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MapObjects/LoadedMapVersion.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Source/MapReader/Poi/Poi.h"
#include "MapReader/Support/PoiKinds.h"
#include "Support/Library/EnumeratorItems.h"
#include "Support/Library/GeoPrinters.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/PoiMapFixture.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MapReader::CPoi;
using MapReader::CPoiIconIdImpl;
using MapReader::CPoiIdImpl;
using MapReader::CPoiTile;
using MapReader::CPoiTileIdImpl;
using MapReader::EPoiType;
using MapReader::IMapManager;
using MapReader::IName;
using MapReader::IPoi;
using MapWriter::PoiEntry;
using MorvaTest::PoiBlock;
using MorvaTest::PoiRecord;
using MorvaTest::PoiTileOf;

// The order is left, top, right, bottom, with the top being the larger y.
const Library::LONGRECT kPoiTileArea(0, 1000000, 1000000, 0);
using MapReaderTest::kMuseum;
constexpr auto kCastle = static_cast<uint16_t>(EPoiType::Castle);
using MapReaderTest::kBank;

// One read POI as the tests compare it.
struct TSeen
{
    EPoiType category;
    Library::LONGPOSITION position;
    Library::LONGPOSITION entryPoint;
    int offset;

    bool operator==(const TSeen&) const = default;
    friend void PrintTo(const TSeen& seen, std::ostream* out)
    {
        *out << static_cast<int>(seen.category) << " at " << seen.position.lX << "," << seen.position.lY << " entry "
             << seen.entryPoint.lX << "," << seen.entryPoint.lY << " offset " << seen.offset;
    }
};

// Walks the enumerator and keeps its order, so comparisons check the sequence of the POIs too. The
// reference cast throws if a POI is no CPoi.
std::vector<TSeen> Seen(const Root::Enumerator<IPoi::Ptr>& pois)
{
    std::vector<TSeen> seen;
    for (const IPoi::Ptr& poi : MorvaTest::Items(pois))
    {
        const auto& map = dynamic_cast<const CPoi&>(*poi);
        seen.push_back({map.GetCategory(), map.GetPosition(), map.GetEntryPoint(), map.GetOffset()});
    }
    return seen;
}

class PoiTileTest : public MorvaTest::PoiMapFixture
{
protected:
    // One tile: a Museum block holding a museum and a castle, and a Bank block with one bank.
    static MapWriter::PoiFile MuseumsAndBanks()
    {
        PoiEntry louvre = PoiRecord(kMuseum, 500, 700, "Louvre");
        // The deltas are subtracted from the stored point: 500 - 10 = 490 and 700 - (-20) = 720
        // give the entry point.
        louvre.dx = 10;
        louvre.dy = -20;
        PoiEntry bank = PoiRecord(kBank, 3, 4, "BNP");
        bank.brandName = "BNP Paribas";
        MapWriter::PoiFile file;
        // The castle lies inside the Museum block and has no block of its own category, which is
        // what separates the block's category from the record's in the filter test.
        file.tiles.push_back(
            PoiTileOf({PoiBlock(kMuseum, {louvre, PoiRecord(kCastle, 1, 2)}), PoiBlock(kBank, {bank})}));
        return file;
    }

    // Takes the tile's offset from m_poi, so Load has to come first; without a tile, at(0) throws.
    // The 5 is the provider the ids are checked against.
    CPoiTile Tile(bool entryPointAsMainPosition = false) const
    {
        return CPoiTile(m_manager, 5, m_iso, kPoiTileArea, static_cast<int>(m_poi.tiles.at(0).offset),
                        entryPointAsMainPosition);
    }
    // Offset of a record in the file, which is also the offset a POI reports for itself.
    uint32_t Record(size_t block, size_t record) const { return m_poi.tiles.at(0).recordOffsets.at(block).at(record); }
    int RecordAt(size_t block, size_t record) const { return static_cast<int>(Record(block, record)); }

    std::vector<TSeen> Read(const std::vector<EPoiType>& filter, bool entryPointAsMainPosition = false)
    {
        return Seen(Value(Tile(entryPointAsMainPosition).GetData(filter)));
    }
};

TEST_F(PoiTileTest, FilterPicksCategoryBlocksAndKeepsEachRecordsOwnCategory)
{
    Load(MuseumsAndBanks());
    const TSeen louvre{EPoiType::Museum, {500, 700}, {490, 720}, RecordAt(0, 0)};
    const TSeen castle{EPoiType::Castle, {1, 2}, {1, 2}, RecordAt(0, 1)};
    const TSeen bank{EPoiType::Bank, {3, 4}, {3, 4}, RecordAt(1, 0)};
    // The filter is compared with the category of a block, not of a record. Museum therefore
    // brings the castle along, still marked as Castle, while Castle alone finds no block and
    // yields nothing. Unknown takes all blocks, also next to another category, and an empty filter
    // takes none.
    const struct
    {
        const char* name;
        std::vector<EPoiType> filter;
        std::vector<TSeen> pois;
    } cases[] = {
        {"all", {EPoiType::Unknown}, {louvre, castle, bank}},
        {"all with another", {EPoiType::Unknown, EPoiType::Museum}, {louvre, castle, bank}},
        {"none", {}, {}},
        {"museums", {EPoiType::Museum}, {louvre, castle}},
        {"castles have no block", {EPoiType::Castle}, {}},
        {"banks", {EPoiType::Bank}, {bank}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.filter), c.pois);
    }
}

TEST_F(PoiTileTest, StoredPointIsThePositionOrTheEntryPointByTheFlag)
{
    Load(MuseumsAndBanks());
    EXPECT_EQ(Read({EPoiType::Museum}, false).at(0), (TSeen{EPoiType::Museum, {500, 700}, {490, 720}, RecordAt(0, 0)}));
    // With the flag set, the stored point (500, 700) becomes the entry point and the deltas are
    // added to get the position: 500 + 10 = 510 and 700 - 20 = 680.
    EXPECT_EQ(Read({EPoiType::Museum}, true).at(0), (TSeen{EPoiType::Museum, {510, 680}, {500, 700}, RecordAt(0, 0)}));
    EXPECT_TRUE(Tile(true).GetEntryPointAsMainPosition());
}

TEST_F(PoiTileTest, PoisAndTileCarryTheirIds)
{
    // The third record of a block lies 52 bytes into it.
    MapWriter::PoiFile file = MuseumsAndBanks();
    // A third record tells the record size apart from other steps: two records of 26 bytes lie
    // before it.
    file.tiles[0].blocks[0].pois.push_back(PoiRecord(kMuseum, 9, 9));
    Load(file);
    EXPECT_EQ(Record(0, 2), Record(0, 0) + 52);

    const std::vector<IPoi::Ptr> pois = MorvaTest::Items(Value(Tile().GetData({EPoiType::Museum})));
    ASSERT_EQ(pois.size(), 3u);
    // A POI's id carries the offset of the category table, while the tile's id below carries the
    // offset of the tile itself.
    const auto tableOffset = static_cast<int32_t>(m_poi.tiles[0].tableOffset);
    EXPECT_EQ(pois[2]->GetId(), CPoiIdImpl::Create(5, m_iso, RecordAt(0, 2), tableOffset, false));
    EXPECT_EQ(pois[2]->IconId(), CPoiIconIdImpl::Create(5, EPoiType::Museum));
    EXPECT_EQ(Tile().GetId(), CPoiTileIdImpl::Create(5, m_iso, static_cast<int32_t>(m_poi.tiles[0].offset),
                                                     LoadedMapVersion(*m_manager, m_iso)));
}

TEST_F(PoiTileTest, NamesComeOnePerPoiWithEmptyNamesForPoisWithoutOne)
{
    Load(MuseumsAndBanks());
    Root::Enumerator<IPoi::Ptr> pois = Value(Tile().GetData({EPoiType::Unknown}));
    // Moves the enumerator past the Louvre on purpose. All three names still come back, so
    // GetNameData has to start from the first POI and not from where the caller stopped.
    pois->GetNext();
    std::vector<std::string> names;
    for (const IName::Ptr& name : MorvaTest::Items(Value(Tile().GetNameData(pois))))
        names.push_back(name->ToString().GetBuffer());
    EXPECT_EQ(names, (std::vector<std::string>{"Louvre", "", "BNP"}));
    // The walk of the names leaves the POIs at their end, where a caller resets them.
    EXPECT_EQ(pois->GetNext(), nullptr);
    pois->Reset();
    EXPECT_EQ(pois->GetNext()->GetCategory(), EPoiType::Museum);

    // The brand name is a separate text: the same record gives "BNP" as its name.
    const IPoi::Ptr bank = MorvaTest::Items(Value(Tile().GetData({EPoiType::Bank}))).at(0);
    EXPECT_EQ(std::string(Value(bank->GetBrandName())->ToString().GetBuffer()), "BNP Paribas");
}

// The POIs of a tile and their names are made together; one kept alone stays whole when the lists and the others
// are gone.
TEST_F(PoiTileTest, APoiAndANameKeptAloneOutliveTheirLists)
{
    Load(MuseumsAndBanks());
    IPoi::Ptr louvre;
    IName::Ptr bankName;
    {
        Root::Enumerator<IPoi::Ptr> pois = Value(Tile().GetData({EPoiType::Unknown}));
        Root::Enumerator<IName::Ptr> names = Value(Tile().GetNameData(pois));
        // Making the names has left the POIs at their end, so without the reset GetNext would give
        // null instead of the Louvre.
        pois->Reset();
        louvre = pois->GetNext();
        // Two names are passed over, the Louvre's and the castle's empty one, so that the third is
        // the bank's.
        names->GetNext();
        names->GetNext();
        bankName = names->GetNext();
    }
    // Both enumerators are destroyed by now; what the two kept pointers refer to has to be still
    // alive for these reads, and the name of the POI is even read now.
    EXPECT_EQ(louvre->GetPosition(), Library::LONGPOSITION(500, 700));
    EXPECT_EQ(louvre->GetCategory(), EPoiType::Museum);
    EXPECT_EQ(std::string(Value(louvre->GetName())->ToString().GetBuffer()), "Louvre");
    EXPECT_EQ(std::string(bankName->ToString().GetBuffer()), "BNP");
    EXPECT_EQ(bankName->GetLangIso(), m_iso);
}

TEST_F(PoiTileTest, ABlockThatEndsWhereItStartsIsLoggedAndLeftOut)
{
    MapWriter::PoiFile file = MuseumsAndBanks();
    // Both entries name the bank block: the museum entry's length is 0.
    file.tiles[0].blocks[0].blockOffset = MapWriter::EncodePoiFile(file).tiles[0].recordOffsets[1][0];
    Load(file);

    CLogCapture log;
    // The empty block does not fail the tile: the bank is still read, and the loss of the museums
    // shows in the log alone.
    EXPECT_EQ(Read({EPoiType::Unknown}), (std::vector<TSeen>{{EPoiType::Bank, {3, 4}, {3, 4}, RecordAt(1, 0)}}));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"E Invalid poi category block size: 0iso: fra"}));
}

TEST_F(PoiTileTest, TablesAndBlocksThatLieFailTheTile)
{
    // Each case writes its file under another country. A count is refused when it is below 1 or
    // when its table would not fit into the file. The extra byte of the last case makes 26 + 1 =
    // 27 bytes, which is no whole number of records, and the read fails instead of dropping the
    // odd byte.
    const struct
    {
        const char* map;
        void (*lie)(MapWriter::PoiFile&);
        std::string error;
    } cases[] = {
        // no categories, a negative count, a table longer than the file
        {"fra", [](MapWriter::PoiFile& file) { file.tiles[0].categoryCount = 0; }, "POI category count bad value"},
        {"deu", [](MapWriter::PoiFile& file) { file.tiles[0].categoryCount = -3; }, "POI category count bad value"},
        {"ita", [](MapWriter::PoiFile& file) { file.tiles[0].categoryCount = 30000; }, "POI category count bad value"},
        // a block of 27 bytes
        {"esp", [](MapWriter::PoiFile& file) { file.tiles[0].blocks[1].trailing = {0}; },
         "RangeLoop: unaligned buffer size"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.map);
        MapWriter::PoiFile file = MuseumsAndBanks();
        c.lie(file);
        Load(file, Library::CIso(c.map));
        // The tile is a temporary that is gone at the end of this statement, so the pending read
        // must not depend on it.
        Library::CFuture<Root::Enumerator<IPoi::Ptr>> read = Tile().GetData({EPoiType::Unknown});
        ASSERT_TRUE(ResolvesInTime(read));
        // A try block is used because the message is compared, which EXPECT_THROW does not do; the
        // ADD_FAILURE is reached if nothing was thrown.
        try
        {
            read.GetValue();
            ADD_FAILURE() << "no failure";
        }
        catch (const std::exception& error)
        {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
    }
}

TEST_F(PoiTileTest, ATableNamingOneRangeManyTimesFailsBeforeReadingIt)
{
    // Forty entries alternate between the start and the end of one block of four records: every other length is
    // negative and skipped, the others read the same 104 bytes twenty times, more than the whole file.
    MapWriter::PoiFile file;
    // Four records of 26 bytes make the block 104 bytes long.
    file.tiles.push_back(PoiTileOf({PoiBlock(kMuseum, std::vector<PoiEntry>(4, PoiRecord(kMuseum, 0, 0)))}));
    const uint32_t start = MapWriter::EncodePoiFile(file).tiles[0].recordOffsets[0][0];
    for (uint32_t entry = 1; entry < 40; ++entry)
    {
        file.tiles[0].blocks.push_back(PoiBlock(kMuseum, {}));
        // Even entries name the start and odd ones the end, so the lengths run 104, -104, 104 and
        // so on.
        file.tiles[0].blocks.back().blockOffset = start + (entry % 2) * 104;
    }
    Load(file);
    // The premise of the test: the twenty ranges add up to 2080 bytes, and the file must be
    // shorter than that for the sum to be impossible without repeats.
    ASSERT_LT(m_poi.content.size(), 20u * 104);

    // Captures what is logged during the read; the test makes no claim about the lines.
    CLogCapture log;
    EXPECT_THROW(Read({EPoiType::Unknown}), Library::CFile::read_error);
}

TEST_F(PoiTileTest, MissingMapOrFileFails)
{
    // Loads a sound map of another country first, so the failures below concern "deu" alone. Its
    // two checks depend on their order: no_map can be seen only until LoadMaps has loaded it.
    // Offset 64 is never read, as both calls fail earlier.
    Load(MuseumsAndBanks());
    EXPECT_THROW(
        Value(CPoiTile(m_manager, 5, Library::CIso("deu"), kPoiTileArea, 64, false).GetData({EPoiType::Unknown})),
        IMapManager::no_map);
    Write(MorvaTest::CountryMapFolder("deu"));
    ASSERT_TRUE(m_manager->LoadMaps({Library::CIso("deu")}));
    EXPECT_THROW(
        Value(CPoiTile(m_manager, 5, Library::CIso("deu"), kPoiTileArea, 64, false).GetData({EPoiType::Unknown})),
        IMapManager::no_file_handle);
}
}  // namespace
