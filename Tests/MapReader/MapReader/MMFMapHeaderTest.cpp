/*
 * Checks what a map takes over from its encoded header and which headers it refuses. A test
 * changes a valid header in a few fields, encodes it with the writer and offers the bytes as a
 * ".header" file, inside the level file or directly as online bytes. The map is then asked for the
 * values, or for the error and the defaults that must remain. Files have to be written before the
 * header is loaded, because the choice of source depends on what the folder holds.
 */
#include "MapReader/Source/MapReader/MMFMap.h"

#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapWriter/Header/MapHeader.h"
#include "Support/Environment/ScopedTimeZone.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/MapFolderFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using MapWriter::MapHeader;

// 2001-01-01 00:00 UTC is 0; the zone is pinned to UTC.
constexpr uint32_t kJune2018 = 549504000;
// Fourteen days of 86400 seconds after the first of June: 549504000 + 1209600 = 550713600.
constexpr uint32_t kJune15th2018 = 550713600;

// A header the map accepts as it stands. Tests alter single fields of it, so a refusal or a
// changed value can be traced to that alteration.
MapHeader GermanHeader()
{
    MapHeader header;
    header.text.country = "deu";
    header.x = 100;
    header.y = 200;
    header.width = 10;
    header.height = 20;
    return header;
}

// Built from the iterator range, so zero bytes inside the record are kept and do not end the
// string.
std::string Encoded(const MapHeader& header)
{
    const MapWriter::Bytes bytes = MapWriter::EncodeMapHeader(header);
    return std::string(bytes.begin(), bytes.end());
}

// Each Load writes the files again and returns a newly bound map, so one test can load several
// headers in turn without values carried over from an earlier map. The overload with an error
// parameter is for tests that expect a refusal; the other one counts any error as a test failure
// but still returns the map.
class MapHeaderTest : public MorvaTest::MapFolderFixture
{
protected:
    // Binds deu with the header as its ".header" file and a level-2 file.
    std::shared_ptr<MapReader::CMMFMap> Load(const MapHeader& header, EMapHeaderError& error)
    {
        WriteMapFile("deu.l2g", "level 2");
        WriteMapFile("deu.header", Encoded(header));
        auto map = Bind("deu.l2g");
        error = map->LoadMapHeader();
        return map;
    }

    std::shared_ptr<MapReader::CMMFMap> Load(const MapHeader& header)
    {
        EMapHeaderError error = EMapHeaderError::None;
        auto map = Load(header, error);
        EXPECT_EQ(error, EMapHeaderError::None) << DescribeMapHeaderError(error);
        return map;
    }

    // As a member it is in force before the test body runs, so the dates expected as seconds do
    // not depend on the zone of the host.
    MorvaTest::ScopedTimeZone m_zone{"UTC"};
};

TEST_F(MapHeaderTest, TokensSetTheMapsValues)
{
    MapHeader header = GermanHeader();
    // The tokens are taken in order, separated by semicolons. "1806" comes back as the release
    // text "2018.06" and as the first of June, and "180615" as the parse date.
    header.rawText = "deu;L;K;N;x;os;y;1806;1,2;taxi,logistic;dsc;z;180615;s;a;b";
    auto map = Load(header);
    EXPECT_EQ(map->GetIso(), Library::CIso("deu"));
    EXPECT_EQ(map->GetDrivingSide(), 1u);
    EXPECT_EQ(map->GetSpeedUnits(), 0u);
    EXPECT_TRUE(map->HasExtendNMH());
    EXPECT_TRUE(map->IsOsmProvider());
    Root::CString release;
    EXPECT_TRUE(map->GetReleaseDate(release));
    EXPECT_STREQ(release.GetBuffer(), "2018.06");
    EXPECT_EQ(map->GetMapReleaseDate(), kJune2018);
    EXPECT_EQ(map->GetMapParseDate(), kJune15th2018);
    // For the list "1,2" a number it contains gives 2, and one it lacks, such as 9, gives 1. The
    // answer 0 belongs to a header without such a list, as in the test with missing tokens.
    EXPECT_EQ(map->IsKeybInMap(2), 2);
    EXPECT_EQ(map->IsKeybInMap(9), 1);
    EXPECT_TRUE(map->HasTaxi());
    // The header does name logistic, but no deu.lat exists in the folder, and without that file
    // the feature stays off.
    EXPECT_FALSE(map->HasLogistic());
    EXPECT_FALSE(map->HasEmergency());
    EXPECT_TRUE(map->HasDscFlag());
    EXPECT_EQ(map->GetAdministrativeUnit(), 0u);
    // The corners follow from position and size: 200 + 20 = 220 is the second value, 100 + 10 =
    // 110 the third, and the last is y itself.
    EXPECT_EQ(map->GetMapRectangle(), Library::LONGRECT(100, 220, 110, 200));
    EXPECT_EQ(map->GetMapHeader()->m_dwVersion, 1u);
    EXPECT_FALSE(map->UseDst());
}

TEST_F(MapHeaderTest, DaylightSavingIsTheFirstTokenOfTheDaylightText)
{
    MapHeader header = GermanHeader();
    // The semicolon ends the token after the second bracketed group. The group behind it is left
    // out, so the count is 2 and not 3.
    header.daylightText = "[(h8){h2}]+[(z32){Z82}];[(h0){h1}]";
    auto map = Load(header);
    EXPECT_TRUE(map->UseDst());
    EXPECT_EQ(map->GetDaylightTime().GetIntervalsCount(), 2);
}

TEST_F(MapHeaderTest, MissingTokensLeaveDefaultsAndTheLastTokenRepeats)
{
    MapHeader header = GermanHeader();
    // After the third token the reader keeps returning "K". The provider therefore becomes "K",
    // while the feature and keyboard fields find nothing they know in it and stay at false and 0.
    header.rawText = "deu;L;K";
    auto map = Load(header);
    EXPECT_FALSE(map->HasExtendNMH());
    Root::CString provider;
    EXPECT_TRUE(map->GetProvider(provider));
    EXPECT_STREQ(provider.GetBuffer(), "K");
    EXPECT_FALSE(map->IsOsmProvider());
    EXPECT_FALSE(map->HasTaxi() || map->HasLogistic() || map->HasEmergency());
    EXPECT_EQ(map->IsKeybInMap(3), 0);
}

TEST_F(MapHeaderTest, LogisticNeedsItsFileAndBringsEmergency)
{
    MapHeader header = GermanHeader();
    header.text.features = "logistic,emergency";
    auto withoutFile = Load(header);
    EXPECT_FALSE(withoutFile->HasLogistic());
    EXPECT_TRUE(withoutFile->HasEmergency());

    // The header is the same for both loads; only the new file changes the answer. The second Load
    // binds a fresh map, so nothing remembered by the first one matters.
    WriteMapFile("deu.lat", "logistics");
    EXPECT_TRUE(Load(header)->HasLogistic());
}

TEST_F(MapHeaderTest, UnknownDrivingSideIsLoggedOnceAndRightHandTrafficKept)
{
    MapHeader header = GermanHeader();
    header.text.drivingSide = "X";
    header.text.speedUnits = "M";
    // The capture has to exist before Load, since the message is written while the header is read.
    CLogCapture log;
    auto map = Load(header);
    EXPECT_EQ(map->GetDrivingSide(), 2u);
    EXPECT_EQ(map->GetSpeedUnits(), 1u);
    // The unknown "X" falls back to 2, the value for the right side, with one message that names
    // the map. The valid "M" gives 1 and must not add a message about units.
    EXPECT_EQ(log.CountContaining("missing information about driving side, right side is default [iso=deu]"), 1u);
    EXPECT_EQ(log.CountContaining("speed units"), 0u);
}

TEST_F(MapHeaderTest, WorldMapHeaderSetsOnlyItsCode)
{
    MapHeader header = GermanHeader();
    // Both tokens would change a country map: "L" gives driving side 1 and "M" gives speed units
    // 1. The world map keeps 2 and 0, so the tokens were not applied. There is no ".header" file
    // here, and the header is read from the level file.
    header.rawText = "wcl;L;M";
    WriteMapFile("wcl.l2g", Encoded(header));
    auto map = Bind("wcl.l2g", "wcl");
    ASSERT_EQ(map->LoadMapHeader(), EMapHeaderError::None);
    EXPECT_EQ(map->GetDrivingSide(), 2u);
    EXPECT_EQ(map->GetSpeedUnits(), 0u);
}

TEST_F(MapHeaderTest, HeaderFileOfOnlyTheRecordGivesWayToTheLevelFile)
{
    MapHeader inLevelFile = GermanHeader();
    inLevelFile.text.drivingSide = "L";
    MapHeader recordOnly = GermanHeader();
    // The cut leaves the record of 376 bytes and nothing of what follows it. Only the level file
    // is explicitly set to "L", so a driving side of 1 tells which source was used.
    recordOnly.truncateTo = 376;
    WriteMapFile("deu.l2g", Encoded(inLevelFile));
    WriteMapFile("deu.header", Encoded(recordOnly));
    auto map = Bind("deu.l2g");
    ASSERT_EQ(map->LoadMapHeader(), EMapHeaderError::None);
    EXPECT_EQ(map->GetDrivingSide(), 1u);
    EXPECT_TRUE(map->GetMapFileInfo()->IsValid());
}

TEST_F(MapHeaderTest, UnitedRectanglesMoveTheMaskOfFileHeadersOnly)
{
    MapHeader header = GermanHeader();
    header.unitedRectangles = true;
    EXPECT_TRUE(Load(header)->GetMapFileInfo()->HasUnitedRectangles());

    // Online bytes carry the mask at 392 in any case: a united old-format mask ends at 424.
    header.form = MapWriter::EMapHeaderForm::Online;
    // An old-format mask takes 32 bytes, and 392 + 32 = 424 is just where the bytes end. If the
    // united flag moved the mask further on, as it does for file headers, the read would run past
    // the end and be refused as too short.
    header.maskFormat = MapWriter::EAttributeMaskFormat::Old;
    header.truncateTo = 424;
    const MapWriter::Bytes bytes = MapWriter::EncodeMapHeader(header);
    WriteMapFile("deu.l2g", "level 2");
    auto online = Bind("deu.l2g");
    ASSERT_EQ(online->SetMapHeader(std::vector<uint8_t>(bytes.begin(), bytes.end())), EMapHeaderError::None);
    EXPECT_TRUE(online->GetMapFileInfo()->HasUnitedRectangles());
    // Online bytes fill the map's values without making the file info valid; a header loaded from
    // a file does make it valid.
    EXPECT_FALSE(online->GetMapFileInfo()->IsValid());
}

TEST_F(MapHeaderTest, AttributeMaskIsTakenInItsFormatFromItsPlace)
{
    // Format, united rectangles and header form together decide where the mask lies and how many
    // bytes it has. Each row is one such combination.
    const struct
    {
        MapWriter::EAttributeMaskFormat format;
        bool united;
        MapWriter::EMapHeaderForm form;
    } cases[] = {
        {MapWriter::EAttributeMaskFormat::New, false, MapWriter::EMapHeaderForm::Plain},
        {MapWriter::EAttributeMaskFormat::New, true, MapWriter::EMapHeaderForm::Plain},
        {MapWriter::EAttributeMaskFormat::Old, false, MapWriter::EMapHeaderForm::Plain},
        {MapWriter::EAttributeMaskFormat::Old, false, MapWriter::EMapHeaderForm::Online},
    };
    for (const auto& entry : cases)
    {
        const bool newFormat = entry.format == MapWriter::EAttributeMaskFormat::New;
        SCOPED_TRACE(std::string(newFormat ? "new" : "old") + (entry.united ? " united" : "")
                     + (entry.form == MapWriter::EMapHeaderForm::Online ? " online" : ""));
        MapHeader header = GermanHeader();
        header.maskFormat = entry.format;
        header.unitedRectangles = entry.united;
        header.form = entry.form;
        // A new-format mask has 64 positions and an old one 32. The values 1, 2, 3 and so on are
        // all different, so a mask taken even one byte off its place does not compare equal.
        MapWriter::Bytes positions(newFormat ? 64 : 32);
        for (size_t i = 0; i < positions.size(); ++i)
            positions[i] = static_cast<uint8_t>(i + 1);
        header.roadAttributeMask = positions;

        WriteMapFile("deu.l2g", "level 2");
        // This map is used for the online row. The plain rows replace it with the one Load
        // returns, which has read its header from a file.
        auto map = Bind("deu.l2g");
        const MapWriter::Bytes bytes = MapWriter::EncodeMapHeader(header);
        if (entry.form == MapWriter::EMapHeaderForm::Online)
            ASSERT_EQ(map->SetMapHeader(std::vector<uint8_t>(bytes.begin(), bytes.end())), EMapHeaderError::None);
        else
            map = Load(header);

        // The starting mask only supplies an object to fill, and SetPositions then enters the
        // written values. An old mask is converted as well, because the map keeps the road mask in
        // the new format. The conversion reads from a temporary copy, so writing the result cannot
        // disturb its source.
        MapReader::CAttributeMask expected = MapReader::CAttributeMask::defOldRoadAttributeMask;
        expected.SetPositions(positions.data(), positions.size());
        if (!newFormat)
            MapReader::CAttributeMask::ConvertToNew(MapReader::CAttributeMask(expected), expected);
        const CMapFileInfo& info = *map->GetMapFileInfo();
        EXPECT_TRUE(info.GetRoadAttributeMask() == expected);
        // Unlike the road mask, the default mask is not converted: it stays the default of the
        // format the header was written in.
        EXPECT_TRUE(info.GetDefaultAttributeMask()
                    == (newFormat ? MapReader::CAttributeMask::defNewRoadAttributeMask
                                  : MapReader::CAttributeMask::defOldRoadAttributeMask));
    }
}

TEST_F(MapHeaderTest, RefusedHeadersNameTheirReasonAndLeaveNothingBehind)
{
    // Each row spoils one property of a valid header. The cuts fall on both sides of the 376-byte
    // record: 300 ends inside it, 400 behind it but before the mask is complete.
    const struct
    {
        const char* name;
        void (*lie)(MapHeader&);
        EMapHeaderError error;
    } cases[] = {
        {"cut inside the record", [](MapHeader& h) { h.truncateTo = 300; }, EMapHeaderError::TooShort},
        {"cut inside the mask", [](MapHeader& h) { h.truncateTo = 400; }, EMapHeaderError::TooShort},
        {"scrambled", [](MapHeader& h) { h.form = MapWriter::EMapHeaderForm::Scrambled; }, EMapHeaderError::Scrambled},
        {"no level chunk", [](MapHeader& h) { h.levelChunk.tag = "LEV2"; }, EMapHeaderError::NotLevelChunk},
        {"another country", [](MapHeader& h) { h.text.country = "aut"; }, EMapHeaderError::OtherCountry},
        {"no country code", [](MapHeader& h) { h.text.country = "d?u"; }, EMapHeaderError::BadCountryCode},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        MapHeader header = GermanHeader();
        // "L" would show as driving side 1 if a value were taken over before the refusal. The
        // expected 2 is the default, and the code stays the one given at binding, even when the
        // header names "aut".
        header.text.drivingSide = "L";
        entry.lie(header);
        EMapHeaderError error = EMapHeaderError::None;
        auto map = Load(header, error);
        EXPECT_EQ(error, entry.error);
        EXPECT_EQ(map->GetIso(), Library::CIso("deu"));
        EXPECT_EQ(map->GetDrivingSide(), 2u);
    }
}

TEST_F(MapHeaderTest, ShortOnlineBytesAndAMissingSourceAreRefused)
{
    MapHeader header = GermanHeader();
    header.form = MapWriter::EMapHeaderForm::Online;
    header.truncateTo = 420;  // a new-format mask at 392 needs 456 bytes
    const MapWriter::Bytes bytes = MapWriter::EncodeMapHeader(header);
    WriteMapFile("deu.l2g", "level 2");
    auto map = Bind("deu.l2g");
    EXPECT_EQ(map->SetMapHeader(std::vector<uint8_t>(bytes.begin(), bytes.end())), EMapHeaderError::TooShort);
    EXPECT_EQ(map->SetMapHeader({}), EMapHeaderError::TooShort);
    // After both refusals the map still hands out a header record, but a zeroed one, so no part of
    // the short bytes has been kept.
    EXPECT_EQ(map->GetMapHeader()->m_dwMagic, 0u);

    // From here on no file opens, although deu.l2g is in the folder. The newly bound map then has
    // neither a header file nor a level file to read from.
    m_services.m_open = [](const Root::CFilePath&, bool) { return nullptr; };
    EXPECT_EQ(Bind("deu.l2g")->LoadMapHeader(), EMapHeaderError::NoSource);
}
}  // namespace
