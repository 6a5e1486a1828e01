// Seeds of TripFileFuzzer and TripGroupIndexFuzzer: trip files as the writer leaves them while recording and once
// closed with their metadata, and the index of a group of two trips as a group saves it.
#include "Fuzz/Seeds/SeedFolder.h"
#include "Fuzz/Support/FuzzRoots.h"

#include "Waylog/Source/Group/Group.h"
#include "Waylog/Source/Trip/TripIo.h"

#include "Library/Source/File/CFile.h"

#include <memory>

namespace MorvaFuzz
{
namespace
{
// A trip of a few fixes with every field of a frame, one without a position and a stop among them.
std::shared_ptr<Waylog::TripIo> RecordedTrip(const char* file)
{
    auto trip = std::make_shared<Waylog::TripIo>();
    trip->SetFilename(file);
    trip->Create();
    for (int i = 0; i < 6; ++i)
    {
        Position::CLocation fix(Library::DOUBLEPOSITION(742460 + 40.0 * i, 4373840 + 25.0 * i),
                                units::length::meter_t(10.0 + i), units::length::meter_t(4.0),
                                Library::Heading(30.5f * float(i)), Library::SpeedT<double>(i == 3 ? 0.0 : 12.5),
                                Library::Timestamp::Runtime_t::FromNumber(1000 * (i + 1)),
                                Library::Timestamp::MorvaUtc_t::FromNumber(700000000 + i));
        if (i == 4)
            fix.m_position = Library::DOUBLEPOSITION::Invalid;
        *trip << fix;
    }
    return trip;
}
}  // namespace

void WriteWaylogSeeds(const CSeedFolder& seeds)
{
    const CFuzzRoots& roots = CFuzzRoots::Get();
    const std::shared_ptr<Waylog::TripIo> recording = RecordedTrip("recording.log");
    seeds.Add("TripFileFuzzer", "recording", ReadFile(roots.Writable("recording.log")));
    recording->Close();
    seeds.Add("TripFileFuzzer", "finished", ReadFile(roots.Writable("recording.log")));

    Library::CFile::CreateDirectory("res/waylog/20240501");
    auto group = std::make_shared<Waylog::Group>("res/waylog");
    group->SetFilename("res/waylog/20240501");
    for (const char* name : {"res/waylog/20240501/20230308-202640.log", "res/waylog/20240501/20230308-212640.log"})
    {
        const std::shared_ptr<Waylog::TripIo> trip = RecordedTrip(name);
        trip->Close();
        *group << trip;
    }
    group->Save();
    seeds.Add("TripGroupIndexFuzzer", "two-trips", ReadFile(roots.Writable("res/waylog/20240501/index")));
    seeds.Add("TripGroupIndexFuzzer", "empty", "[]");
    roots.ClearWritable();
}
}  // namespace MorvaFuzz
