/*
 * Checks PoiReader::GetPoiNames, which takes an enumerator of POIs from one map and gives back
 * their names. SetUp loads a map with two named museums; the tests build POIs that point into its
 * table by hand with PoiOf, and Names runs the batch against m_iso and collects the strings. The
 * deprecated flag chooses between two name sources, the table in the POI file and a separate POI
 * name file.
 */
#include "MapReader/Source/MapReader/PoiReader/PoiNames.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Poi/PoiList.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapReader/Support/NameIndex.h"
#include "MapReader/Support/PoiKinds.h"
#include "MapWriter/Names/NameFile.h"
#include "Root/Source/Containers/CContainerEnumerator.h"
#include "Support/Library/EnumeratorItems.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/PoiMapFixture.h"
#include "Support/WriterFixtures/NameMapFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using MapReader::CPoi;
using MapReader::EPoiType;
using MapReader::IMapManager;
using MapReader::IName;
using MapReader::IPoi;
namespace PoiReader = MapReader::PoiReader;
using Pois = std::vector<IPoi::Ptr>;

using MapReaderTest::kMuseum;
using MapReaderTest::kPoiNameIndex;

Root::Enumerator<IPoi::Ptr> Enumerate(Pois pois)
{
    return std::make_unique<Root::CContainerEnumerator<Pois>>(std::move(pois));
}

IPoi::Ptr PoiOf(const Library::CIso& iso, int tableOffset, int nameOffset, bool deprecated)
{
    // What nameOffset means depends on the format. In the current one it is kPoiNameIndex combined
    // with the name's position in the table, so | 1 is "Orsay"; in the deprecated one it is a
    // record's offset in the POI name file. In the current format -1 stands for no name.
    return MapReader::MakeSharedPoi(
        MapReader::TPoiSource{MapReader::CSDKMapReader::Services(), iso, tableOffset, 1, deprecated},
        Library::LONGPOSITION(), Library::LONGPOSITION(), EPoiType::Museum, 100, nameOffset, -1, 0);
}

class PoiNamesTest : public MorvaTest::PoiMapFixture
{
protected:
    // A tile of two museums named "Louvre" and "Orsay".
    void SetUp() override
    {
        // The base class goes first, because Load needs the map manager it prepares.
        PoiMapFixture::SetUp();
        MapWriter::PoiFile file;
        file.tiles.push_back(MorvaTest::PoiTileOf({MorvaTest::PoiBlock(
            kMuseum, {MorvaTest::PoiRecord(kMuseum, 0, 0, "Louvre"), MorvaTest::PoiRecord(kMuseum, 0, 0, "Orsay")})}));
        Load(file);
    }

    std::vector<std::string> Names(Pois pois, bool deprecated = false)
    {
        Root::Enumerator<IPoi::Ptr> enumerator = Enumerate(std::move(pois));
        std::vector<std::string> names;
        for (const IName::Ptr& name :
             MorvaTest::Items(Value(PoiReader::GetPoiNames(m_manager, enumerator, m_iso, deprecated))))
            names.push_back(name->ToString().GetBuffer());
        return names;
    }
    int Table() const { return static_cast<int>(m_poi.tiles[0].tableOffset); }
};

TEST_F(PoiNamesTest, OneNamePerPoiInOrder)
{
    // The POIs are asked for in reverse table order, so the result must follow the request. The
    // nameless one keeps its place as an empty string, which lets callers match names to POIs by
    // index.
    EXPECT_EQ(Names({PoiOf(m_iso, Table(), kPoiNameIndex | 1, false), PoiOf(m_iso, Table(), -1, false),
                     PoiOf(m_iso, Table(), kPoiNameIndex | 0, false)}),
              (std::vector<std::string>{"Orsay", "", "Louvre"}));
    EXPECT_TRUE(Names({}).empty());
    // An enumerator with nothing behind it counts as an empty batch.
    Root::Enumerator<IPoi::Ptr> none;
    EXPECT_TRUE(MorvaTest::Items(Value(PoiReader::GetPoiNames(m_manager, none, m_iso, false))).empty());
}

TEST_F(PoiNamesTest, PoisOfTwoTablesFailTheBatch)
{
    CLogCapture log;
    // The first two POIs share a table and could be named, but the third, with table 72, makes the
    // whole batch throw without a partial result.
    EXPECT_THROW(Names({PoiOf(m_iso, Table(), kPoiNameIndex | 0, false),
                        PoiOf(m_iso, Table(), kPoiNameIndex | 1, false), PoiOf(m_iso, 72, kPoiNameIndex | 0, false)}),
                 IMapManager::multilang_mismatch);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"E (Poi Reader) Multilang table offset mismatch : [iso=fra]"}));
}

TEST_F(PoiNamesTest, OlderFormatReadsThePoiNameFileWithoutComparingTables)
{
    MapWriter::NameFile names;
    names.records = {{7, "Pantheon", {}}, {7, "Opera", {}}};
    MapWriter::WrittenNameFile mapNames;
    MapWriter::MapFolder folder = MorvaTest::NameMapFolder("deu", names, mapNames);
    // Encoded here to learn the record offsets, which the POIs below carry as their name offsets.
    const MapWriter::WrittenNameFile written = MapWriter::EncodeNameFile(names);
    folder.files.files[MapWriter::EMapFileKind::PoiName] = MorvaTest::BlockCompressedMapFile(written.content);
    Write(folder);
    const Library::CIso germany("deu");
    ASSERT_TRUE(m_manager->LoadMaps({germany}));
    // Set by hand, since this map was written with Write and not through Load.
    m_iso = germany;

    const auto at = [&written](size_t record) { return static_cast<int>(written.recordOffsets[record]); };
    // Tables 40 and 72 differ, which would be a mismatch in the current format.
    EXPECT_EQ(Names({PoiOf(germany, 40, at(1), true), PoiOf(germany, 72, at(0), true)}, true),
              (std::vector<std::string>{"Opera", "Pantheon"}));
    // Each format needs its own file.
    EXPECT_THROW(Names({PoiOf(germany, 40, at(1), false)}), IMapManager::no_file_handle);
    // The map from SetUp has the POI file but no POI name file, the reverse of the German one.
    m_iso = Library::CIso("fra");
    EXPECT_THROW(Names({PoiOf(m_iso, Table(), kPoiNameIndex, true)}, true), IMapManager::no_file_handle);
}

TEST_F(PoiNamesTest, AMapThatIsNotLoadedFails)
{
    m_iso = Library::CIso("ita");
    EXPECT_THROW(Names({PoiOf(m_iso, 40, 12, false)}), IMapManager::no_map);
}
}  // namespace
