// Feeds arbitrary text to the interpolation diagnostics as a recording file: a load keeps what the file holds or
// nothing, never throwing, and a recording it keeps saves to a file that loads to as many records and saves the
// same again.
#include "Fuzz/Support/FuzzRoots.h"

#include "Position/Source/Position/Interpolation/Diagnostics/PositionRecordVector.h"

#include <cstdlib>
#include <string>

namespace
{
// Saves the records and returns the file.
std::string Saved(Position::Diagnostics::PositionRecordVector& records)
{
    records.Save("saved.xml");
    return MorvaFuzz::ReadFile(MorvaFuzz::CFuzzRoots::Get().Writable("saved.xml"));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MorvaFuzz::WriteFile(MorvaFuzz::CFuzzRoots::Get().Writable("recording.xml"), data, size);
    Position::Diagnostics::PositionRecordVector records;
    records.Load("recording.xml");
    if (records.IsEmpty())
        return 0;
    const std::string saved = Saved(records);
    Position::Diagnostics::PositionRecordVector reloaded;
    reloaded.Load("saved.xml");
    if (reloaded.GetSize() != records.GetSize() || Saved(reloaded) != saved)
        std::abort();
    return 0;
}
