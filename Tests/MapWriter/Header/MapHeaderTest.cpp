/*
 * Encodes map headers and checks their bytes by offset, in the plain, online and scrambled forms.
 * Germany() supplies a complete header, and each test changes the few fields it is about. The
 * layout is a fixed record of texts, rectangle and level offset, then the level chunk, then a road
 * attribute mask whose place and size depend on the form and flags. Further tests set deliberately
 * inconsistent values and texts that are too long.
 */
#include "MapWriter/Header/MapHeader.h"

#include "Support/WriterFixtures/ByteReading.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
using MapWriter::Bytes;
using MapWriter::EAttributeMaskFormat;
using MapWriter::EMapHeaderForm;
using MapWriter::EncodeMapHeader;
using MapWriter::MapHeader;
using Layout = MapWriter::MapHeaderLayout;
using MorvaTest::Slice;

// Reads up to the first NUL, so a text must be terminated inside the buffer; the padding after it
// is not compared.
std::string TextAt(const Bytes& bytes, size_t at)
{
    return std::string(reinterpret_cast<const char*>(bytes.data() + at));
}

// The sixteen tokens have distinct values, so two swapped tokens change the joined text. Mask
// format and form keep their defaults, which are the new mask and the plain form.
MapHeader Germany()
{
    MapHeader header;
    header.mapVersion = 0x01020304;
    header.text.country = "deu";
    header.text.drivingSide = "L";
    header.text.speedUnits = "K";
    header.text.extendedHouseNumbers = "N";
    header.text.fifth = "x";
    header.text.provider = "os";
    header.text.seventh = "y";
    header.text.release = "1806";
    header.text.keyboards = "1,2";
    header.text.features = "taxi,logistic";
    header.text.dsc = "dsc";
    header.text.twelfth = "z";
    header.text.parseDate = "180615";
    header.text.administrativeUnit = "s";
    header.text.fifteenth = "a";
    header.text.sixteenth = "b";
    header.daylightText = "[(M3){5w}];rest";
    header.x = 100;
    header.y = 200;
    header.width = 10;
    header.height = 20;
    header.levelHeaderOffset = 460;
    return header;
}

TEST(MapHeaderTest, TokensJoinIntoTheHeaderText)
{
    EXPECT_EQ(MapWriter::JoinHeaderText(Germany().text), "deu;L;K;N;x;os;y;1806;1,2;taxi,logistic;dsc;z;180615;s;a;b");
    // Empty tokens keep their separators, so each token stays at its place; driving side and speed
    // units default to R and K.
    EXPECT_EQ(MapWriter::JoinHeaderText({}), ";R;K;;;;;;;;;;;;;");
}

TEST(MapHeaderTest, RecordFieldsLieAtTheirOffsets)
{
    const Bytes bytes = EncodeMapHeader(Germany());

    EXPECT_EQ(Slice(bytes, 0, 4), (Bytes{'0', 'M', 'V', 'M'}));
    EXPECT_EQ(Slice(bytes, 4, 4), (Bytes{0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(TextAt(bytes, 8), "deu;L;K;N;x;os;y;1806;1,2;taxi,logistic;dsc;z;180615;s;a;b");
    EXPECT_EQ(TextAt(bytes, 92), "[(M3){5w}];rest");
    // X 100, Y 200, W 10, H 20: the rectangle from (100, 220) to (110, 200).
    EXPECT_EQ(Slice(bytes, 348, 16), (Bytes{100, 0, 0, 0, 200, 0, 0, 0, 10, 0, 0, 0, 20, 0, 0, 0}));
    // The level header offset 460 is 0x1CC, stored low byte first.
    EXPECT_EQ(Slice(bytes, 364, 4), (Bytes{0xCC, 0x01, 0, 0}));
    EXPECT_EQ(Slice(bytes, 368, 8), Bytes(8, 0));
}

// The mask follows the chunk at 384 after four zero bytes, or after eight when rectangles are
// united or the form is online. The two reasons do not add up: online and united still gives 392.
// The size is then the mask's place plus 32 or 64, such as 392 + 64 = 456.
TEST(MapHeaderTest, LevelChunkAndMaskFollowTheRecordByFormat)
{
    struct
    {
        const char* name;
        EAttributeMaskFormat format;
        bool united;
        EMapHeaderForm form;
        uint8_t features;
        size_t maskAt;
        size_t size;
    } const cases[] = {
        {"old mask", EAttributeMaskFormat::Old, false, EMapHeaderForm::Plain, 0x00, 388, 420},
        {"new mask", EAttributeMaskFormat::New, false, EMapHeaderForm::Plain, 0x01, 388, 452},
        {"old mask, united", EAttributeMaskFormat::Old, true, EMapHeaderForm::Plain, 0x10, 392, 424},
        {"new mask, united", EAttributeMaskFormat::New, true, EMapHeaderForm::Plain, 0x11, 392, 456},
        {"online, new mask", EAttributeMaskFormat::New, false, EMapHeaderForm::Online, 0x01, 392, 456},
        {"online, united", EAttributeMaskFormat::New, true, EMapHeaderForm::Online, 0x11, 392, 456},
        {"online, old mask", EAttributeMaskFormat::Old, false, EMapHeaderForm::Online, 0x00, 392, 424},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        // Each case starts from a fresh header, so no flag carries over from the case before.
        MapHeader header = Germany();
        header.maskFormat = testCase.format;
        header.unitedRectangles = testCase.united;
        header.form = testCase.form;
        const size_t maskSize = testCase.format == EAttributeMaskFormat::New ? 64 : 32;
        // The non-zero filling sets the mask apart from the zero bytes before it, so a mask
        // written too early or too late is noticed.
        header.roadAttributeMask = Bytes(maskSize, 0x5C);

        const Bytes bytes = EncodeMapHeader(header);
        // The size must hold before the slices below are taken, hence an assertion that ends the
        // test.
        ASSERT_EQ(bytes.size(), testCase.size);
        // The plain chunk's version bytes are 0, so that the bytes are taken as they stand.
        EXPECT_EQ(Slice(bytes, 376, 8), (Bytes{0x32, 0x56, 0x45, 0x4C, testCase.features, 0, 0, 0}));
        EXPECT_EQ(Slice(bytes, 384, testCase.maskAt - 384), Bytes(testCase.maskAt - 384, 0));
        EXPECT_EQ(Slice(bytes, testCase.maskAt, maskSize), Bytes(maskSize, 0x5C));
    }
}

TEST(MapHeaderTest, OnlineFormFillsTheOnlineMapRecordsHeaderRoom)
{
    MapHeader header = Germany();
    header.form = EMapHeaderForm::Online;
    EXPECT_EQ(EncodeMapHeader(header).size(), 456u);
}

// Scrambling is an XOR, so applying the same steps again restores the plain bytes. The record uses
// one step for each of its bytes, while the tail, from the level chunk on, has its own step per
// byte.
TEST(MapHeaderTest, ScrambledFormLosesTheMagicAndUnscramblesWithItsSteps)
{
    MapHeader header = Germany();
    const Bytes plain = EncodeMapHeader(header);
    header.form = EMapHeaderForm::Scrambled;
    Bytes scrambled = EncodeMapHeader(header);

    // Scrambling changes no length, and the loops below index the buffer by the plain layout.
    ASSERT_EQ(scrambled.size(), plain.size());
    EXPECT_NE(Slice(scrambled, 0, 4), Slice(plain, 0, 4));
    EXPECT_NE(Slice(scrambled, 376, 4), (Bytes{0x32, 0x56, 0x45, 0x4C}));
    for (size_t i = 0; i < Layout::kRecordSize; ++i)
        scrambled[i] ^= header.scrambling.recordStep;
    for (size_t i = 0; i < Layout::kScrambledTailSize; ++i)
        scrambled[Layout::kLevelChunkAt + i] ^= header.scrambling.chunkSteps[i];
    EXPECT_EQ(scrambled, plain);
}

TEST(MapHeaderTest, KnobsMakeHeadersThatLie)
{
    MapHeader shortText = Germany();
    // The raw text replaces the joined tokens, so a header can carry fewer than sixteen.
    shortText.rawText = "deu;L;K";
    EXPECT_EQ(TextAt(EncodeMapHeader(shortText), 8), "deu;L;K");

    MapHeader otherCountry = Germany();
    otherCountry.text.country = "aut";
    EXPECT_EQ(TextAt(EncodeMapHeader(otherCountry), 8).substr(0, 4), "aut;");

    MapHeader wrongMask = Germany();
    wrongMask.roadAttributeMask = Bytes(32, 1);  // new format announced, old size given
    // The mask is written at the size given, not padded to the announced format: 388 + 32 = 420.
    EXPECT_EQ(EncodeMapHeader(wrongMask).size(), 420u);

    MapHeader wrongTag = Germany();
    wrongTag.levelChunk.tag = "LEV2";
    EXPECT_EQ(Slice(EncodeMapHeader(wrongTag), 376, 4), (Bytes{'L', 'E', 'V', '2'}));

    MapHeader cut = Germany();
    // Byte 300 lies in the room of the daylight text, so the rectangle at 348 and what follows it
    // are gone.
    cut.truncateTo = 300;
    EXPECT_EQ(EncodeMapHeader(cut).size(), 300u);
}

TEST(MapHeaderTest, RefusesTextsThatDoNotFitWithTheirNul)
{
    MapHeader header = Germany();
    // The room includes the terminating NUL: one character less than the room just fits, and a
    // text as long as the room is one byte too much.
    header.rawText = std::string(Layout::kTextRoom - 1, 'a');
    EXPECT_NO_THROW(EncodeMapHeader(header));
    header.rawText = std::string(Layout::kTextRoom, 'a');
    EXPECT_THROW(EncodeMapHeader(header), std::length_error);

    // Starting afresh drops the long raw text, so the next throw can only come from the daylight
    // text.
    header = Germany();
    header.daylightText = std::string(Layout::kDaylightRoom, 'a');
    EXPECT_THROW(EncodeMapHeader(header), std::length_error);
}
}  // namespace
