// Seeds of InterpolationDiagnosticsFuzzer: recordings of the vehicle interpolator, saved by the record vector.
#include "Fuzz/Seeds/SeedFolder.h"
#include "Fuzz/Support/FuzzRoots.h"

#include "Position/Source/Position/Interpolation/Diagnostics/PositionRecordVector.h"
#include "Root/Source/Base/CRTTI.h"

#include <cstdlib>

namespace MorvaFuzz
{
namespace
{
// Both recordings go through the same "seed.xml", so each has to be read back before the next
// Save.
void AddRecording(const CSeedFolder& seeds, const char* name, Position::Diagnostics::PositionRecordVector& records)
{
    records.Save("seed.xml");
    seeds.Add("InterpolationDiagnosticsFuzzer", name, ReadFile(CFuzzRoots::Get().Writable("seed.xml")));
}
}  // namespace

void WriteInterpolationDiagnosticsSeeds(const CSeedFolder& seeds)
{
    // Called for its effect alone, ahead of the engine code below.
    CFuzzRoots::Get();
    if (!Root::CRTTI::Init())
        std::abort();
    using namespace Position::Diagnostics;
    // One vector serves both seeds: it is saved while empty, then again with two records.
    PositionRecordVector records;
    AddRecording(seeds, "empty", records);

    PositionRecord& ahead = records.CreateRecord();
    // The fractions here are exact in binary, such as .25 and .125, so the stored values carry no
    // rounding.
    ahead.gps.position = {742123.25, 4373456.125};
    ahead.gps.timestamp = Library::Timestamp::Runtime_t::FromNumber(1000);
    ahead.gps.speed = 13.875;
    ahead.gps.accuracy = 4.25;
    ahead.gps.course = 271.5f;
    ahead.evaluationTimestamp = Library::Timestamp::Runtime_t::FromNumber(1012);
    ahead.trajectory = {{{742123.25, 4373456.125}, TVA::eNone}, {{742200.5, 4373460.0}, TVA::eTunnel}};
    // This record gets only a comment, with characters XML must escape and a non-ASCII ß.
    PositionRecord& without = records.CreateRecord();
    without.comment = Root::CString("no path <&> Straße");
    AddRecording(seeds, "recording", records);
    CFuzzRoots::Get().ClearWritable();
}
}  // namespace MorvaFuzz
