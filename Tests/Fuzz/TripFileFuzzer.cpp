// Feeds arbitrary bytes to the trip log as a trip file: as a stored trip it reads its header, its metadata (parsed)
// and its track; as the file of a recording that did not end, the next run's first position reads it back, repairs
// it and goes on recording in it. Nothing crashes, and once repaired the file reads back whole: the locations kept
// and the one written after them.
#include "Fuzz/Support/FuzzRoots.h"

#include "Waylog/Source/Trip/TripIo.h"
#include "Waylog/Source/TripBinary/TripBinaryReader.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

namespace
{
constexpr const char* kFile = "current";

// A fix as the position module gives one.
Position::CLocation Fix()
{
    return Position::CLocation(Library::DOUBLEPOSITION(742460, 4373840), units::length::meter_t(12.0),
                               units::length::meter_t(5.0), Library::Heading(91.3f), Library::SpeedT<double>(13.9),
                               Library::Timestamp::Runtime_t::FromNumber(1000),
                               Library::Timestamp::MorvaUtc_t::FromNumber(700000000));
}

void ReadAsStored()
{
    auto trip = std::make_shared<Waylog::TripIo>();
    trip->SetFilename(kFile);
    if (const std::optional<Root::CString> metadata = Waylog::TripBinaryReader(kFile).LoadMetadata())
    {
        trip->SetRawMetadata(*metadata);
        trip->GetStatistics();
        trip->GetPreviewGeometry();
    }
    trip->GetGeometry();
}

void RecordOn()
{
    auto trip = std::make_shared<Waylog::TripIo>();
    trip->SetFilename(kFile);
    const std::optional<Waylog::BinaryFrame> last = trip->Recover();
    if (!last)
        return;
    const size_t kept = trip->GetGeometry().size();
    if (!trip->Append(*last))
        std::abort();
    *trip << Fix();
    if (!trip->Close())
        std::abort();
    const std::optional<Waylog::DecodedFrames> read = Waylog::TripBinaryReader(kFile).LoadGeometry(false);
    if (!read || !read->whole || read->locations.size() != kept + 1)
        std::abort();
    const Position::CLocation& written = read->locations.back();
    if (written.m_position.lX != 742460 || written.m_position.lY != 4373840 || written.m_utc.Get() != 700000000 ||
        !written.m_course.IsValid() || written.m_course.Get() != 91.3f)
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MorvaFuzz::CFuzzRoots& roots = MorvaFuzz::CFuzzRoots::Get();
    MorvaFuzz::WriteFile(roots.Writable(kFile), data, size);
    ReadAsStored();
    RecordOn();
    return 0;
}
