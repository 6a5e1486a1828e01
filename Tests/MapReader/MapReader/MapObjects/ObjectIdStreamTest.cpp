#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include "Support/MapFixtures/ObjectIdSamples.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using MapReader::BorderTileIdImpl;
using MapReader::C2DCityTileIdImpl;
using MapReader::CAddressPointIdImpl;
using MapReader::CAddressPointTileIdImpl;
using MapReader::CAreaRectIdImpl;
using MapReader::CAreaTileIdImpl;
using MapReader::CBrunnelIdImpl;
using MapReader::CBrunnelTileIdImpl;
using MapReader::CCityCenterIdImpl;
using MapReader::CCityCenterTileIdImpl;
using MapReader::CExitIdImpl;
using MapReader::CExitTileIdImpl;
using MapReader::CLandMarkIdImpl;
using MapReader::CLandMarkTileIdImpl;
using MapReader::CLogisticIdImpl;
using MapReader::CNameIdImpl;
using MapReader::CObjectId;
using MapReader::CPoiIconIdImpl;
using MapReader::CPoiIdImpl;
using MapReader::CPoiIdVisitor;
using MapReader::CPoiTileIdImpl;
using MapReader::CRoadIdImpl;
using MapReader::CSparsePoiIconIdImpl;
using MapReader::CSparsePoiIdImpl;
using MapReader::CSparsePoiTileIdImpl;
using MapReader::CSpeedCamIdImpl;
using MapReader::CSpeedCamTileIdImpl;
using MapReader::ECityCentersType;
using MapReader::EIdType;
using MapReader::EPoiType;
using MapReader::Lod;
using Bytes = std::vector<uint8_t>;

// "0C 01 00 74" as bytes.
Bytes Hex(const std::string& text)
{
    Bytes bytes;
    std::istringstream in(text);
    unsigned int byte = 0;
    while (in >> std::hex >> byte)
        bytes.push_back(static_cast<uint8_t>(byte));
    return bytes;
}

std::string HexOf(const Bytes& bytes)
{
    std::string text;
    for (const uint8_t byte : bytes)
    {
        char digits[4];
        std::snprintf(digits, sizeof(digits), text.empty() ? "%02X" : " %02X", byte);
        text += digits;
    }
    return text;
}

CObjectId ReadId(const Bytes& bytes)
{
    return CObjectId::Deserialize(CObjectId::CStream(bytes));
}

const std::set<EIdType> kRebuiltKinds = {
    EIdType::PoiTile, EIdType::CustomSparsePoiTile, EIdType::BorderTile, EIdType::Road,
    EIdType::Poi,     EIdType::CustomSparsePoi,     EIdType::CityCenter, EIdType::SpeedCam,
    EIdType::PoiIcon, EIdType::SparsePoiIcon};

TEST(ObjectIdStreamTest, EveryKindWritesItsFieldsBigEndianAfterItsKindByte)
{
    const Library::CIso aut("aut");  // 00 74 75 61: no subdivision, then "t", "u", "a"
    const struct
    {
        CObjectId id;
        const char* bytes;
    } cases[] = {
        {CCityCenterTileIdImpl::Create(aut, Lod(2), 500), "01 00 74 75 61 02 00 00 01 F4"},
        {CPoiTileIdImpl::Create(3, aut, -64, 0xA1B2C3D4u), "02 00 74 75 61 FF FF FF C0 A1 B2 C3 D4 00 03"},
        {CSparsePoiTileIdImpl::Create(-2, Library::LONGRECT(1710000, 4820000, 1720000, 4810000), Lod(1)),
         "03 00 1A 17 B0 00 49 8C 20 00 1A 3E C0 00 49 65 10 01 FF FE"},
        {CExitTileIdImpl::Create(aut, 4096, 7), "05 00 74 75 61 00 00 10 00"},
        {CBrunnelTileIdImpl::Create(aut, -4096, 7), "06 00 74 75 61 FF FF F0 00"},
        {CAddressPointTileIdImpl::Create(aut, 1234), "07 00 74 75 61 00 00 04 D2"},
        {C2DCityTileIdImpl::Create(aut, 1234, 0xFFFFFFFFu), "08 00 74 75 61 00 00 04 D2 FF FF FF FF"},
        {CLandMarkTileIdImpl::Create(aut, -1234, 9), "09 00 74 75 61 FF FF FB 2E 00 00 00 09"},
        {CAreaTileIdImpl::Create(aut, 2, 1234, 7), "0A 00 74 75 61 00 00 00 02 00 00 04 D2 00 00 00 07"},
        {BorderTileIdImpl::Create(Lod(3), 100, 512, 11), "0B 03 00 00 00 64 00 00 02 00 00 00 00 0B"},
        {CRoadIdImpl::Create(aut, 5, Lod(1)), "0C 01 00 74 75 61 00 00 00 05"},
        {CRoadIdImpl::Create(Library::CIso("usa05"), 1, Lod(0)), "0C 00 05 61 73 75 00 00 00 01"},
        {CAreaRectIdImpl::Create(aut, 0, -8, 7), "0D 00 74 75 61 00 00 00 00 FF FF FF F8 00 00 00 07"},
        {CPoiIdImpl::Create(1, aut, 1000, -1, true), "0E 00 74 75 61 00 00 03 E8 FF FF FF FF 01 00 01"},
        {CPoiIdImpl::Create(1, aut, 1000, -1, false), "0E 00 74 75 61 00 00 03 E8 FF FF FF FF 00 00 01"},
        {CSparsePoiIdImpl::Create(2, 0x0000000180000000), "0F 00 00 00 01 80 00 00 00 00 02"},
        {CExitIdImpl::Create(aut, -1), "10 00 74 75 61 FF FF FF FF"},
        {CBrunnelIdImpl::Create(aut, 77), "11 00 74 75 61 00 00 00 4D"},
        {CCityCenterIdImpl::Create(aut, Lod(1), ECityCentersType::CityAllCapital, 0xFFFFFFF0u),
         "12 00 74 75 61 01 01 FF FF FF F0"},
        {CLandMarkIdImpl::Create(aut, 31), "14 00 74 75 61 00 00 00 1F"},
        {CAddressPointIdImpl::Create(aut, 42), "16 00 74 75 61 00 00 00 2A"},
        {CNameIdImpl::Create(Library::CIso("usa05"), MfpNameFile, 120), "05 61 73 75 01 00 00 00 78"},
        {CSpeedCamTileIdImpl::Create(-1), "18 FF FF FF FF"},
        {CSpeedCamIdImpl::Create(-7), "19 FF FF FF F9"},
        {CLogisticIdImpl::Create(aut, 5), "00 74 75 61 00 00 00 05"},
        {CPoiIconIdImpl::Create(-1, EPoiType::Pharmacy), "1B 00 0C FF FF"},
        {CSparsePoiIconIdImpl::Create(4, -3), "1C FF FF FF FF FF FF FF FD 00 04"},
        // A world level (4 to 6) is written as 3.
        {BorderTileIdImpl::Create(Lod(5), 0, 0, 0), "0B 03 00 00 00 00 00 00 00 00 00 00 00 00"},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.id.Dump().GetBuffer());
        EXPECT_EQ(HexOf(entry.id.Serialize().GetBytes()), entry.bytes);
    }
}

TEST(ObjectIdStreamTest, RebuiltKindsReadBackAsTheSameIdAndNoOtherKindIsRebuilt)
{
    for (const auto& sample : MorvaTest::OneIdOfEveryKind())
    {
        SCOPED_TRACE(sample.name);
        const Bytes bytes = sample.id.Serialize().GetBytes();
        const CObjectId read = ReadId(bytes);
        if (kRebuiltKinds.count(sample.id.GetType()) == 0)
        {
            EXPECT_FALSE(read.IsValid());
            continue;
        }
        ASSERT_TRUE(read.IsValid());
        EXPECT_TRUE(read == sample.id);
        EXPECT_STREQ(read.Dump().GetBuffer(), sample.id.Dump().GetBuffer());
        EXPECT_EQ(read.Serialize().GetBytes(), bytes);
    }
}

TEST(ObjectIdStreamTest, CountryCodesReadBackWithoutAZeroSubdivisionAndInLowerCase)
{
    const CObjectId usa = CRoadIdImpl::Create(Library::CIso("usa"), 1, Lod(0));
    EXPECT_TRUE(ReadId(Hex("0C 00 00 61 73 75 00 00 00 01")) == usa);
    EXPECT_TRUE(ReadId(Hex("0C 00 00 41 53 55 00 00 00 01")) == usa);
    EXPECT_TRUE(ReadId(Hex("0C 00 63 61 73 75 00 00 00 01")) == CRoadIdImpl::Create(Library::CIso("usa99"), 1, Lod(0)));
}

TEST(ObjectIdStreamTest, OnlyADeprecatedFlagOfOneReadsAsDeprecated)
{
    for (const auto& [flag, deprecated] : {std::pair{"00", false}, {"01", true}, {"02", false}, {"FF", false}})
    {
        SCOPED_TRACE(flag);
        const CObjectId poi = ReadId(Hex(std::string("0E 00 74 75 61 00 00 03 E8 FF FF FF FF ") + flag + " 00 01"));
        CPoiIdVisitor fields;
        ASSERT_TRUE(poi.Accept(fields));
        EXPECT_EQ(fields.Get()->IsDeprecated(), deprecated);
        EXPECT_EQ(fields.GetProviderId(), 1);
    }
}

// Bytes from an application: whatever they hold, the answer is an id or the invalid id, never an exception.
TEST(ObjectIdStreamTest, BytesThatAreNoWholeFormOfARebuiltKindGiveTheInvalidId)
{
    const char* refused[] = {
        "",
        "0C",
        "00 74 75 61 00 00 00 05 00",                          // unknown kind 0
        "1D 00 00 00 00",                                      // no kind 29
        "FF 00 74 75 61 00 00 00 05",                          // no kind 255
        "0D 00 74 75 61 00 00 00 00 FF FF FF F8 00 00 00 07",  // area rectangles are not rebuilt
        "13 00 74 75 61 00 00 00 05",                          // no kind class for 19
        "14 00 74 75 61 00 00 00 1F",                          // landmarks are not rebuilt
        "15 00 74 75 61 00 00 00 05",                          // no kind class for 21
        "10 00 74 75 61 FF FF FF FF",                          // exits are not rebuilt
        "0C 04 00 74 75 61 00 00 00 05",                       // level 4
        "0C FF 00 74 75 61 00 00 00 05",                       // level 255
        "0C 01 64 74 75 61 00 00 00 05",                       // subdivision 100
        "0C 01 FF 74 75 61 00 00 00 05",                       // subdivision 255
        "0C 01 00 74 21 61 00 00 00 05",                       // "a!t"
        "0C 01 00 74 00 61 00 00 00 05",                       // a NUL inside the code
        "0C 01 00 00 00 00 00 00 00 05",                       // the empty code
        "12 00 74 75 61 04 01 FF FF FF F0",                    // a city centre of level 4
        "0E 00 74 75 E1 00 00 03 E8 FF FF FF FF 01 00 01",     // a POI of a code with a byte above 127
    };
    for (const char* bytes : refused)
    {
        SCOPED_TRACE(bytes);
        EXPECT_FALSE(ReadId(Hex(bytes)).IsValid());
    }
    // Every rebuilt form, one byte short and one byte long.
    for (const auto& sample : MorvaTest::OneIdOfEveryKind())
    {
        if (kRebuiltKinds.count(sample.id.GetType()) == 0)
            continue;
        SCOPED_TRACE(sample.name);
        Bytes bytes = sample.id.Serialize().GetBytes();
        bytes.push_back(0);
        EXPECT_FALSE(ReadId(bytes).IsValid());
        bytes.resize(bytes.size() - 2);
        EXPECT_FALSE(ReadId(bytes).IsValid());
    }
}

// The name and logistic forms have no kind byte: they start with the subdivision number of their code, which may
// be the kind byte of a rebuilt kind (12, a road; 25, a speed camera). Their lengths tell them apart.
TEST(ObjectIdStreamTest, NameAndLogisticFormsNeverReadBackAsAnotherKind)
{
    for (int subdivision = 0; subdivision < 100; ++subdivision)
    {
        char code[6];
        std::snprintf(code, sizeof(code), subdivision == 0 ? "aut" : "aut%02d", subdivision);
        SCOPED_TRACE(code);
        const Library::CIso iso(code);
        for (const EMapFileType fileType : {MfpNameFile, MfpPoiNameFile, MfpGraph4})
            EXPECT_FALSE(CObjectId::Deserialize(CNameIdImpl::Create(iso, fileType, 120).Serialize()).IsValid());
        EXPECT_FALSE(CObjectId::Deserialize(CLogisticIdImpl::Create(iso, 5).Serialize()).IsValid());
    }
}
}  // namespace
