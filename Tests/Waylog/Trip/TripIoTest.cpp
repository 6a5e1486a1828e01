// A trip as the trip log records it: what each location adds to its statistics and ends, the metadata JSON built
// at its closing and read back from it, and the stored trip's changes of its text, its place and its file.
#include "Waylog/Source/Trip/TripIo.h"

#include "Waylog/Support/TripFixes.h"

#include "Waylog/Source/TripBinary/TripBinaryReader.h"

#include "Library/Source/Codecs/CGooglePolyline.h"
#include "Library/Source/File/CFile.h"
#include "Root/Source/Json/JSONObject.h"

#include "Support/Log/CLogCapture.h"
#include "Support/Roots/FileLayerFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using Position::CLocation;
using Waylog::TripIo;
using WaylogTest::FixAt;

class TripIoTest : public MorvaTest::FileLayerFixture
{
protected:
    static std::shared_ptr<TripIo> Recorded(const std::vector<CLocation>& fixes)
    {
        auto trip = std::make_shared<TripIo>();
        for (const CLocation& fix : fixes)
            *trip << fix;
        return trip;
    }
    static Root::JSONObject Metadata(TripIo& trip)
    {
        trip.Finalize();
        Root::JSONObject json;
        EXPECT_TRUE(json.Load(trip.GetRawMetadata().GetBuffer())) << trip.GetRawMetadata().GetBuffer();
        return json;
    }
};

// Distance between fixes both more accurate than 30 m; time too when they are less than 30 s apart by both clocks
// they carry: a receiver's time stamp that steps back or far ahead adds none; one missing (the time of day without its
// date) leaves the run time to tell.
TEST_F(TripIoTest, OnlyAccurateFixesCloseInTimeAddMovingTime)
{
    const auto timed = [](CLocation fix, int utc)
    {
        fix.m_utc = Library::Timestamp::MorvaUtc_t::FromNumber(utc);
        return fix;
    };
    const struct
    {
        const char* name;
        CLocation second;
        bool distance;
        double seconds;
    } cases[] = {
        {"29 s later", FixAt(1000100, 4000000, 29), true, 29.0},
        {"30 s later", FixAt(1000100, 4000000, 30), true, 0.0},
        {"accuracy 30 m", FixAt(1000100, 4000000, 10, 10.0, 90.0f, 30.0), false, 0.0},
        {"no position", CLocation(), false, 0.0},
        {"1 s later by run time, 900 s earlier by UTC", timed(FixAt(1000100, 4000000, 1), 700000000 - 900), true, 0.0},
        {"1 s later by run time, a day later by UTC", timed(FixAt(1000100, 4000000, 1), 700000000 + 86400), true, 0.0},
        {"1 s later by run time, without a time stamp", timed(FixAt(1000100, 4000000, 1), 0), true, 1.0},
        {"31 s later by run time, without a time stamp", timed(FixAt(1000100, 4000000, 31), 0), true, 0.0},
        {"without a time stamp or a run time",
         CLocation(Library::DOUBLEPOSITION(1000100, 4000000), units::length::meter_t(0.0), units::length::meter_t(5.0),
                   Library::Heading(90.0f), Library::SpeedT<double>(10.0), {}, {}),
         true, 0.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto trip = Recorded({FixAt(1000000, 4000000, 0), c.second});
        EXPECT_EQ(trip->GetStatistics()->GetDistance().value() > 70.0, c.distance);
        EXPECT_DOUBLE_EQ(trip->GetStatistics()->GetDuration().value(), c.seconds);
    }
    // Read back from a file a track has no run times: its UTC tells its moving time.
    CLocation first = FixAt(1000000, 4000000, 0), second = FixAt(1000100, 4000000, 5),
              third = FixAt(1000200, 4000000, 40);
    first.m_runtime = second.m_runtime = third.m_runtime = Library::Timestamp::Runtime_t();
    EXPECT_DOUBLE_EQ(Recorded({first, second, third})->GetStatistics()->GetDuration().value(), 5.0);
    // Beside a fix with a run time, a fix without one adds no time.
    EXPECT_DOUBLE_EQ(Recorded({first, FixAt(1000100, 4000000, 5)})->GetStatistics()->GetDuration().value(), 0.0);
}

// The ends are the first and the last fix with a position; the times those of the first and the last fix with a time
// stamp.
TEST_F(TripIoTest, TheEndsAreTheFirstAndLastFixesWithAPosition)
{
    CLocation lost;
    lost.m_utc = Library::Timestamp::MorvaUtc_t::FromNumber(700000000);
    CLocation untimed = FixAt(1000300, 4000000, 12);
    untimed.m_utc = Library::Timestamp::MorvaUtc_t();
    const auto trip = Recorded({untimed, lost, FixAt(1000000, 4000000, 3), FixAt(1000200, 4000000, 9), lost, untimed});
    EXPECT_EQ(trip->GetStartPoint()->position, Library::LONGPOSITION(1000300, 4000000));
    EXPECT_EQ(trip->GetFinishPoint()->position, Library::LONGPOSITION(1000300, 4000000));
    EXPECT_EQ(trip->GetStatistics()->GetStartTime().Get(), 700000000 + 978307200);
    EXPECT_EQ(trip->GetStatistics()->GetFinishTime().Get(), 700000000 + 978307200);
}

TEST_F(TripIoTest, ThePreviewTakesThirtyPointsSpreadOverTheTrack)
{
    const struct
    {
        size_t fixes;
        std::vector<size_t> taken;
    } cases[] = {
        {30, {0, 1, 2, 28, 29}},
        {31, {0, 1, 2, 28, 29}},
        {60, {0, 2, 4, 56, 58}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.fixes);
        std::vector<CLocation> fixes;
        for (size_t i = 0; i < c.fixes; ++i)
            fixes.push_back(FixAt(1000000 + 10.0 * double(i), 4000000, int(i)));
        const auto trip = Recorded(fixes);
        Root::JSONObject json = Metadata(*trip);
        std::vector<Library::LONGPOSITION> preview;
        Library::CGooglePolyline::Decode(json["preview"]["path"].GetValueAsString(), preview);
        ASSERT_EQ(preview.size(), 30u);
        const size_t at[] = {0, 1, 2, 28, 29};
        for (size_t i = 0; i < std::size(at); ++i)
            EXPECT_EQ(preview[at[i]].lX, 1000000 + 10 * int(c.taken[i]));
        EXPECT_EQ(trip->GetPreviewGeometry().size(), 30u);
    }
}

TEST_F(TripIoTest, TheMetadataHoldsTheEndsTheStatisticsThePreviewAndTheText)
{
    // Recording: the text waits for the closing.
    auto trip = std::make_shared<TripIo>();
    trip->SetFilename("meta.log");
    ASSERT_TRUE(trip->Create());
    *trip << FixAt(742460, 4373840, 0) << FixAt(742560, 4373940, 10);
    Waylog::Annotation& start = *trip->GetStartPoint();
    start.iso = Library::CIso("mco");
    start.street = "Boulevard Albert 1er";
    start.city = "Monaco";
    start.formatted = "Boulevard Albert 1er /, Monaco";
    trip->SetMetadata("mine");
    Root::JSONObject json = Metadata(*trip);
    EXPECT_EQ(json["startLocation"]["longitude"].GetValueAsString(), "7.424600");
    EXPECT_EQ(json["startLocation"]["latitude"].GetValueAsString(), "43.738400");
    EXPECT_EQ(json["startLocation"]["iso"].GetValueAsString(), "mco");
    EXPECT_EQ(json["startLocation"].GetNode("area"), nullptr);
    EXPECT_EQ(json["endLocation"].GetNode("street"), nullptr);
    EXPECT_EQ(json["duration"].GetValueAsString(), "10");
    EXPECT_EQ(json["preview"]["boundary"].ToCString(),
              R"({"latitude" : ["4373840","4373940"],"longitude" : ["742460","742560"]})");
    EXPECT_EQ(json["user"].GetValueAsString(), "mine");

    // Read back as a stored trip: every field as it was, the positions to the unit.
    TripIo stored;
    stored.SetRawMetadata(trip->GetRawMetadata());
    EXPECT_EQ(stored.GetStartPoint()->position, trip->GetStartPoint()->position);
    EXPECT_EQ(stored.GetStartPoint()->street, start.street);
    EXPECT_EQ(stored.GetStartPoint()->iso, start.iso);
    EXPECT_EQ(stored.GetFinishPoint()->position, trip->GetFinishPoint()->position);
    EXPECT_EQ(stored.GetMetadata(), "mine");
    EXPECT_EQ(stored.GetStatistics()->GetFinishTime(), trip->GetStatistics()->GetFinishTime());
    EXPECT_EQ(stored.GetPreviewGeometry().size(), 2u);

    // An empty track: the boundary of the empty rectangle, no path.
    TripIo empty;
    Root::JSONObject nothing = Metadata(empty);
    EXPECT_EQ(nothing["preview"].ToCString(), R"({"boundary" : {"latitude" : ["1","-1"],"longitude" : ["1","-1"]}})");
}

TEST_F(TripIoTest, DamagedMetadataReadsAsFarAsItGoes)
{
    const struct
    {
        const char* json;
        Library::LONGPOSITION start;
    } cases[] = {
        {R"({"startLocation":{"longitude":"7.5"}})", Library::LONGPOSITION::Invalid},
        {R"({"startLocation":{"longitude":"7.5","latitude":"43.7","iso":"not a code"}})", {750000, 4370000}},
        {R"({"startLocation":{"longitude":"x","latitude":"43.7"}})", Library::LONGPOSITION::Invalid},
        {R"({"startLocation":{"longitude":"7.5","latitude":"43.7"})", Library::LONGPOSITION::Invalid},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.json);
        TripIo trip;
        trip.SetRawMetadata(c.json);
        CLogCapture log;
        EXPECT_EQ(trip.GetStartPoint()->position, c.start);
        EXPECT_TRUE(trip.GetStartPoint()->iso.IsEmpty());
    }
}

// A recording trip keeps the text for its closing; a stored one has its file and its group rewritten, and can be
// deleted; moving onto a file replaces it.
TEST_F(TripIoTest, AStoredTripRewritesItsTextAndMovesOntoAFile)
{
    auto trip = std::make_shared<TripIo>();
    trip->SetFilename("current");
    ASSERT_TRUE(trip->Create());
    for (int i = 0; i < 40; ++i)
        *trip << FixAt(1000000 + 30.0 * i, 4000000, i);
    trip->SetMetadata("first");
    trip->Delete();
    EXPECT_TRUE(trip->IsRecording());
    ASSERT_TRUE(trip->Close());
    EXPECT_TRUE(Root::JSONObject().Load(Waylog::TripBinaryReader("current").LoadMetadata()->GetBuffer()));

    WriteWritable("trip.log", "old");
    {
        CLogCapture log;
        ASSERT_TRUE(trip->MoveTo("trip.log"));
        EXPECT_EQ(log.CountContaining("Trip moving to existing file"), 1u);
    }
    EXPECT_FALSE(Library::CFile::Exists("current"));

    auto stored = std::make_shared<TripIo>();
    stored->SetFilename("trip.log");
    stored->SetRawMetadata(*Waylog::TripBinaryReader("trip.log").LoadMetadata());
    {
        CLogCapture log;
        stored->SetMetadata("second");
        EXPECT_EQ(log.CountContaining("Unable to update group"), 1u);
    }
    TripIo reread;
    reread.SetFilename("trip.log");
    reread.SetRawMetadata(*Waylog::TripBinaryReader("trip.log").LoadMetadata());
    EXPECT_EQ(reread.GetMetadata(), "second");
    EXPECT_EQ(reread.GetPreviewGeometry().size(), 30u);
    EXPECT_EQ(reread.GetGeometry().size(), 40u);
    stored->Delete();
    EXPECT_FALSE(Library::CFile::Exists("trip.log"));
}
}  // namespace
