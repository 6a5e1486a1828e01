// The trip file as the writer writes it and the reader reads it back, checked byte for byte against the format's
// worked example and by the independent reader of Tests/Waylog/Peer; the refusals of damaged headers; the recovery
// of a recording that did not end.
#include "Waylog/Source/TripBinary/TripBinaryReader.h"
#include "Waylog/Source/TripBinary/TripBinaryWriter.h"

#include "Waylog/Support/TripFixes.h"

#include "Support/Log/CLogCapture.h"
#include "Support/Roots/FileLayerFixture.h"
#include "Support/Waylog/TripFilePeer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Position::CLocation;
using Waylog::TripBinaryReader;
using Waylog::TripBinaryWriter;

std::string Hex(const std::string& bytes)
{
    std::string text;
    char byte[4];
    for (const unsigned char c : bytes)
    {
        std::snprintf(byte, sizeof byte, "%s%02X", text.empty() ? "" : " ", c);
        text += byte;
    }
    return text;
}

CLocation Location(double x, double y, double accuracy, float heading, double speed, int utc)
{
    return CLocation(Library::DOUBLEPOSITION(x, y), units::length::meter_t(0.0), units::length::meter_t(accuracy),
                     Library::Heading(heading), Library::SpeedT<double>(speed), Library::Timestamp::Runtime_t(),
                     Library::Timestamp::MorvaUtc_t::FromNumber(utc));
}

class TripBinaryFileTest : public MorvaTest::FileLayerFixture
{
protected:
    // The writer's file of the fixes, closed with the metadata unless told.
    void Write(const std::vector<CLocation>& fixes, const char* metadata = "{}", bool close = true) const
    {
        TripBinaryWriter writer;
        ASSERT_TRUE(writer.Create("trip.log"));
        for (const CLocation& fix : fixes)
            writer << fix;
        if (close)
            ASSERT_TRUE(writer.Close(metadata));
    }
    std::string Bytes() const { return ReadWritable("trip.log"); }
    void Rewrite(const std::string& bytes) const { WriteWritable("trip.log", bytes); }
    std::string Decoded(Root::JSONObject& decoded) const
    {
        return MorvaTest::DecodeTripFile(m_roots.Writable("trip.log"), decoded);
    }
};

// x 1710000, y 4815000, accuracy 5 m, heading 90.0, 13.9 m/s at 600000000; then one second later 1710010, 4814990,
// heading 90.5, the same speed.
TEST_F(TripBinaryFileTest, TheWorkedExampleIsWrittenByteForByteAndReadBackByAnIndependentReader)
{
    Write(
        {Location(1710000, 4815000, 5, 90.0f, 13.9, 600000000), Location(1710010, 4814990, 5, 90.5f, 13.9, 600000001)},
        "", /*close=*/false);
    EXPECT_EQ(Hex(Bytes()), "4D 76 54 4C 01 00 00 46 C3 23 FF FF FF FF "
                            "1D E0 D9 93 08 F0 EB FA 16 05 84 07 F4 03 80 8C 8D 9E 02 "
                            "1D E4 00 9C 7F 00 05 00 01");
    Root::JSONObject decoded;
    ASSERT_EQ(Decoded(decoded), "");
    EXPECT_EQ(decoded["recording"].GetValueAsString(), "true");
    EXPECT_EQ(decoded["startTime"].GetValueAsInt(), 600000000);
    Root::JSONObject& second = decoded["frames"][1];
    EXPECT_EQ(second["longitude"].GetValueAsInt(), 17100100);
    EXPECT_EQ(second["latitude"].GetValueAsInt(), 48149900);
    EXPECT_EQ(second["heading"].GetValueAsInt(), 905);
    EXPECT_EQ(second["speed"].GetValueAsInt(), 500);
    EXPECT_EQ(second["altitude"].GetValueAsString(), "null");
    EXPECT_EQ(second["time"].GetValueAsInt(), 600000001);
}

// Fields that come and go: a stop (no speed), a lost heading, a fix without a position, none of the optional fields.
TEST_F(TripBinaryFileTest, FieldsThatComeAndGoReadBackAsTheyWere)
{
    CLocation stopped = Location(1710000, 4815000, 5, 90.0f, 0.0, 100);
    CLocation headingless = Location(1710100, 4815000, 5, 0.0f, 5.0, 101);
    headingless.m_course = Library::Heading::Invalid;
    const CLocation moving = Location(1710200, 4815000, 5, 180.0f, 5.0, 102);
    CLocation nothing;
    nothing.m_utc = Library::Timestamp::MorvaUtc_t::FromNumber(103);
    const CLocation again = Location(1710300, 4815100, 7, 270.0f, 2.5, 104);
    const std::vector<CLocation> fixes{stopped, headingless, moving, nothing, again};
    Write(fixes, R"({"user":"x"})");

    const std::optional<Waylog::DecodedFrames> read = TripBinaryReader("trip.log").LoadGeometry(false);
    ASSERT_TRUE(read && read->whole);
    ASSERT_EQ(read->locations.size(), fixes.size());
    for (size_t i = 0; i < fixes.size(); ++i)
    {
        SCOPED_TRACE(i);
        const CLocation& got = read->locations[i];
        EXPECT_EQ(got.IsValid(), fixes[i].IsValid());
        if (fixes[i].IsValid())
        {
            EXPECT_DOUBLE_EQ(got.m_position.lX, fixes[i].m_position.lX);
            EXPECT_DOUBLE_EQ(got.m_position.lY, fixes[i].m_position.lY);
        }
        EXPECT_EQ(got.m_course.IsValid(), fixes[i].m_course.IsValid());
        if (fixes[i].m_course.IsValid())
            EXPECT_FLOAT_EQ(got.m_course.Get(), fixes[i].m_course.Get());
        EXPECT_NEAR(got.m_speed.value(), fixes[i].m_speed.value(), 0.03);
        EXPECT_EQ(got.m_accuracy.value(), fixes[i].m_accuracy.value());
        EXPECT_EQ(got.m_utc.Get(), fixes[i].m_utc.Get());
    }
    EXPECT_EQ(*TripBinaryReader("trip.log").LoadMetadata(), R"({"user":"x"})");

    Root::JSONObject decoded;
    ASSERT_EQ(Decoded(decoded), "");
    EXPECT_EQ(decoded["frames"][0]["speed"].GetValueAsString(), "null");
    EXPECT_EQ(decoded["frames"][1]["heading"].GetValueAsString(), "null");
    EXPECT_EQ(decoded["frames"][2]["heading"].GetValueAsInt(), 1800);
    EXPECT_EQ(decoded["frames"][3]["flags"].GetValueAsInt(), 0);
    EXPECT_EQ(decoded["frames"][4]["longitude"].GetValueAsInt(), 17103000);
    EXPECT_EQ(decoded["metadata"]["user"].GetValueAsString(), "x");
}

// What each damaged header gives: the metadata reader refuses it with its reason, the geometry reader too unless
// it recovers a recording.
TEST_F(TripBinaryFileTest, DamagedHeadersAreRefusedWithTheirReason)
{
    Write({Location(1710000, 4815000, 5, 90.0f, 13.9, 600000000)}, "");
    const std::string finished = Bytes();
    Write({Location(1710000, 4815000, 5, 90.0f, 13.9, 600000000)}, "", /*close=*/false);
    const std::string recording = Bytes();
    std::string otherVersion = finished;
    otherVersion[4] = 2;
    std::string longer = finished;
    longer[10] = 100;
    // Found by the fuzzer: 0xFFFFFF29 frame bytes, which the file's length less them wraps to a small metadata size.
    std::string wrapping = finished;
    wrapping.replace(10, 4, "\x29\xFF\xFF\xFF");
    const struct
    {
        const char* name;
        std::string bytes;
        const char* refusal;
    } cases[] = {
        {"three bytes", "MvT", "Not a travel log"},
        {"another magic", "MvTX" + finished.substr(4), "Not a travel log"},
        {"another version", otherVersion, "Unsupported version of travel log"},
        {"cut in the header", finished.substr(0, 10), "Metadata section of travel log too big"},
        {"fewer frames than declared", longer, "Metadata section of travel log too big"},
        {"frames of nearly 4 GB", wrapping + std::string(200, ' '), "Metadata section of travel log too big"},
        {"metadata of 16385 bytes", finished + std::string(16385, ' '), "Metadata section of travel log too big"},
        {"still recording", recording, "Unfinished recording"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rewrite(c.bytes);
        CLogCapture log;
        EXPECT_FALSE(TripBinaryReader("trip.log").LoadMetadata());
        EXPECT_FALSE(TripBinaryReader("trip.log").LoadHeader().IsAccepted());
        EXPECT_EQ(log.CountContaining(c.refusal), 2u);
        EXPECT_EQ(Bytes(), c.bytes);
    }
    Rewrite(finished + std::string(16384, ' '));
    EXPECT_EQ(TripBinaryReader("trip.log").LoadMetadata()->GetBufferSize(), 16384u);
    Rewrite(finished);
    EXPECT_EQ(*TripBinaryReader("trip.log").LoadMetadata(), "");
    Rewrite(recording);
    EXPECT_EQ(TripBinaryReader("trip.log").LoadGeometry(/*recover=*/true)->locations.size(), 1u);
}

// A crash cut the last frame short: recovery keeps the whole frames, cuts the file after them, and the writer goes
// on there, from the exact frame read back (a course of 91.3 degrees read back would quantise to 91.2); a finished
// file that never reached its group is recorded on in the same way, its metadata dropped.
TEST_F(TripBinaryFileTest, ARecordingCutMidFrameIsRecoveredAndContinued)
{
    const std::vector<CLocation> fixes{Location(1710000, 4815000, 5, 90.1f, 13.9, 100),
                                       Location(1710050, 4815010, 5, 91.3f, 13.5, 101),
                                       Location(1710100, 4815020, 5, 91.3f, 13.0, 102)};
    for (const bool finished : {false, true})
    {
        SCOPED_TRACE(finished ? "finished" : "cut mid-frame");
        Write(fixes, R"({"distance":"1"})", finished);
        if (!finished)
            Rewrite(Bytes().substr(0, Bytes().size() - 1));
        const size_t kept = finished ? 3 : 2;
        const std::optional<Waylog::DecodedFrames> recovered = TripBinaryReader("trip.log").Recover();
        ASSERT_TRUE(recovered);
        ASSERT_EQ(recovered->locations.size(), kept);
        EXPECT_EQ(Hex(Bytes().substr(10, 4)), "FF FF FF FF");

        TripBinaryWriter writer;
        ASSERT_TRUE(writer.Append("trip.log", recovered->last));
        writer << Location(1710200, 4815040, 5, 93.9f, 12.0, 110);
        ASSERT_TRUE(writer.Close(R"({"distance":"2"})"));
        const std::optional<Waylog::DecodedFrames> read = TripBinaryReader("trip.log").LoadGeometry(false);
        ASSERT_TRUE(read && read->whole);
        ASSERT_EQ(read->locations.size(), kept + 1);
        EXPECT_DOUBLE_EQ(read->locations.back().m_position.lX, 1710200);
        EXPECT_FLOAT_EQ(read->locations.back().m_course.Get(), 93.9f);
        EXPECT_NEAR(read->locations.back().m_speed.value(), 12.0, 0.03);
        EXPECT_EQ(read->locations.back().m_utc.Get(), 110);
        Root::JSONObject decoded;
        ASSERT_EQ(Decoded(decoded), "");
        EXPECT_EQ(decoded["metadata"]["distance"].GetValueAsString(), "2");
    }
}

// /dev/full refuses every write as a full disk does: no frame goes in cut, and the closing says it failed.
TEST_F(TripBinaryFileTest, AFullDiskLeavesNoCutFrameAndTheClosingFails)
{
    std::filesystem::create_symlink("/dev/full", m_roots.Writable("trip.log"));
    TripBinaryWriter writer;
    ASSERT_TRUE(writer.Create("trip.log"));
    writer << Location(1710000, 4815000, 5, 90.0f, 13.9, 100);
    EXPECT_FALSE(writer.Close("{}"));
}
}  // namespace
