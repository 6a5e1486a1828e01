#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "Support/BuiltMaps/LongWays.h"
#include "Support/BuiltMaps/PictureMap.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/MapManagerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using MorvaTest::BuiltMaps::LongWaysMap;

// What a block-compressed file cut after 40 bytes is refused for.
constexpr const char* kCutHeader = "has a header that puts its block table outside the file or gives it too few entries";

// Maps built by the map builder, one file of each damaged. The map loads; its load status says which file was
// refused and why, and a query that needs the file fails with the same words instead of answering empty.
class RefusedMapFilesTest : public MorvaTest::MapManagerFixture
{
protected:
    // The map of the code, written with its file of that extension cut after 40 bytes, or removed.
    LongWaysMap WriteDamaged(const std::string& code, const std::string& extension, bool remove)
    {
        LongWaysMap map = MorvaTest::BuiltMaps::BuildLongWaysMap(code);
        Write(map.build.folder);
        const std::filesystem::path file =
            m_roots.Writable("maps/" + MapWriter::MapFolderName(map.build.folder) + "/" + code + extension);
        if (remove)
            std::filesystem::remove(file);
        else
            std::filesystem::resize_file(file, 40);
        return map;
    }

    template <class T> static std::string FailureOf(Library::CFuture<T> query)
    {
        AwaitInTime(query);
        return query.HasException() ? MessageOf(query.GetException()) : "no failure";
    }

    MapReader::CSDKMapReader& Reader() const { return m_manager->Facade(); }
};

TEST_F(RefusedMapFilesTest, TheLoadSaysWhichFilesWereRefusedAndQueriesOnThemFailWithTheReason)
{
    WriteDamaged("deu", ".lv1", false);
    const LongWaysMap austria = WriteDamaged("aut", ".cof", false);
    WriteDamaged("che", ".nam", true);

    ASSERT_TRUE(m_manager->LoadMaps({Library::CIso("deu"), Library::CIso("aut"), Library::CIso("che")}));

    const std::vector<std::string> lines = m_recorder.Take();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "failed: wcl NotFound");
    const std::string refusals[] = {
        std::string("FileRefused deu: the level-1 road file (.lv1) ") + kCutHeader,
        std::string("FileRefused aut: the road side-data file (.cof) ") + kCutHeader,
        "FileRefused che: no names file (.nam)",
    };
    for (const std::string& refusal : refusals)
        EXPECT_NE(lines[2].find(refusal), std::string::npos) << refusal << "\nnot in: " << lines[2];

    const Library::LONGRECT world(-18000000, 9000000, 18000000, -9000000);
    EXPECT_EQ(FailureOf(Reader().GetRoads(world, MapReader::Lod(1), MapReader::TElementType::Railway)),
              std::string("deu: the level-1 road file (.lv1) ") + kCutHeader);
    const MapReader::CObjectId track = MapReader::CRoadIdImpl::Create(
        Library::CIso("aut"), austria.build.roadOffsets[austria.track], MapReader::Lod(0));
    EXPECT_EQ(FailureOf(Reader().GetExtendedRoad(track)),
              std::string("aut: the road side-data file (.cof) ") + kCutHeader);
}
// Maps whose files point into one that is missing: the load says which one (the search index's house numbers
// point into the address-point file), the queries that need it fail with the same words, and a file no other
// points into (a map may come without its address ranges) fails its queries alike.
//
//   A-----------------B      "Rue Longue": 2 and 4 on its north side
TEST_F(RefusedMapFilesTest, AMissingFileThatOthersPointIntoIsReportedAndItsQueriesFailWithTheReason)
{
    const MorvaTest::BuiltMaps::MapPicture street{
        .picture = "A-----------------B",
        .names = {{"AB", "Rue Longue"}},
        .houses = {{"AB", "2", 0.3}, {"AB", "4", 0.6}},
    };
    const auto write = [this, &street](const std::string& code, const std::vector<std::string>& removed)
    {
        const MorvaTest::BuiltMaps::PictureMap map = MorvaTest::BuiltMaps::BuildPictureMap(street, code);
        Write(map.build.folder);
        for (const std::string& extension : removed)
            std::filesystem::remove(
                m_roots.Writable("maps/" + MapWriter::MapFolderName(map.build.folder) + "/" + code + extension));
        return map;
    };
    write("deu", {".fts"});
    write("aut", {".nhn", ".ar2"});
    const MorvaTest::BuiltMaps::PictureMap swiss = write("che", {".adr"});
    const MorvaTest::BuiltMaps::PictureMap french = write("fra", {".g0"});
    write("ita", {".anh"});
    ASSERT_TRUE(m_manager->LoadMaps({Library::CIso("deu"), Library::CIso("aut"), Library::CIso("che"),
                                     Library::CIso("fra"), Library::CIso("ita")}));

    const std::vector<std::string> lines = m_recorder.Take();
    ASSERT_EQ(lines.size(), 3u);
    const std::string refusals[] = {
        "FileRefused aut: no name-hierarchy file (.nhn); FileRefused aut: no level-2 area file (.ar2)",
        "FileRefused deu: no search index file (.fts)",
        "FileRefused ita: no address-point file (.anh)",
    };
    EXPECT_TRUE(lines[2].starts_with("status: Loaded; ")) << lines[2];
    EXPECT_EQ(std::count(lines[2].begin(), lines[2].end(), ';'), 4) << lines[2];
    for (const std::string& refusal : refusals)
        EXPECT_NE(lines[2].find(refusal), std::string::npos) << refusal << "\nnot in: " << lines[2];

    const Library::LONGRECT world(-18000000, 9000000, 18000000, -9000000);
    EXPECT_EQ(FailureOf(Reader().GetAddressPoints(world, MapReader::Lod::FromNew(0))),
              "aut: no level-2 area file (.ar2)");
    const auto road = [](const MorvaTest::BuiltMaps::PictureMap& map, const char* code)
    { return MapReader::CRoadIdImpl::Create(Library::CIso(code), map.RoadId("AB"), MapReader::Lod(0)); };
    EXPECT_EQ(FailureOf(Reader().GetExtendedRoad(road(french, "fra"))), "fra: no level-0 graph file (.g0)");
    auto read = Reader().GetExtendedRoad(road(swiss, "che"));
    AwaitInTime(read);
    ASSERT_FALSE(read.HasException()) << MessageOf(read.GetException());
    EXPECT_EQ(FailureOf(read.GetValue()->GetAddresses()), "che: no address-range file (.adr)");
}

}  // namespace
