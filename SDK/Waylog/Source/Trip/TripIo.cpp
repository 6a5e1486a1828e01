#include "Waylog/Source/Trip/TripIo.h"

#include "Waylog/Source/TripBinary/TripBinaryReader.h"
#include "Waylog/Source/TripBinary/TripFileLayout.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/Geo/Geometry.h"
#include "Root/Source/Log/Log.h"

#include <cstdint>
#include <optional>

namespace Waylog
{
namespace
{
// Fixes less accurate than this add neither distance nor time.
constexpr double kAccurateMetres = 30.0;
// Fixes this far apart add no time: the vehicle stood or the receiver was off.
constexpr int kMovingGapSeconds = 30;

bool IsAccurate(const Position::CLocation& location)
{
    return location.IsValid() && location.m_accuracy.value() < kAccurateMetres;
}

// The seconds moved from one fix to the next: their UTC step, when both clocks they carry tell a step forward of
// less than 30 s. Fixes read back from a file carry no run time: their UTC alone tells. A fix with a run time next
// to one without adds none, nor does a fix without a time stamp or a UTC step back or far ahead (a receiver's bad
// time stamp).
std::optional<int> MovingSeconds(const Position::CLocation& last, const Position::CLocation& next)
{
    if (!HasTimeStamp(last) || !HasTimeStamp(next))
        return std::nullopt;
    const int seconds = next.m_utc - last.m_utc;
    if (seconds < 0 || seconds >= kMovingGapSeconds)
        return std::nullopt;
    const bool lastTimed = last.m_runtime.Get() != 0;
    const bool nextTimed = next.m_runtime.Get() != 0;
    if (lastTimed != nextTimed)
        return std::nullopt;
    if (lastTimed)
    {
        const int64_t milliseconds = next.m_runtime - last.m_runtime;
        if (milliseconds < 0 || milliseconds >= kMovingGapSeconds * 1000)
            return std::nullopt;
    }
    return seconds;
}
}  // namespace

bool HasTimeStamp(const Position::CLocation& location)
{
    return location.m_utc.Get() != 0;
}

bool TripIo::Create()
{
    if (m_writer.Create(m_fileName))
        return true;
    MORVA_LOG(Error) << "Unable to create travel log: " << m_fileName.GetBuffer();
    return false;
}

std::optional<BinaryFrame> TripIo::Recover()
{
    const std::optional<DecodedFrames> frames = TripBinaryReader(m_fileName).Recover();
    if (!frames)
        return std::nullopt;
    // The writer is not open: nothing is written again.
    for (const Position::CLocation& location : frames->locations)
        *this << location;
    return frames->last;
}

bool TripIo::Append(const BinaryFrame& last)
{
    if (m_writer.Append(m_fileName, last))
        return true;
    MORVA_LOG(Error) << "Unable to append to travel log: " << m_fileName.GetBuffer();
    return false;
}

// The ends are the first and the last location with a position: a fix without one has no place to name.
TripIo& TripIo::operator<<(const Position::CLocation& location)
{
    if (m_writer.IsOpen())
        m_writer << location;
    // The times are those of the fixes that tell one.
    if (HasTimeStamp(location))
    {
        const Library::Timestamp::Unix_t time(location.m_utc);
        if (m_statistics->GetStartTime().Get() == 0)
            m_statistics->SetStartTime(time);
        m_statistics->SetFinishTime(time);
    }
    if (location.IsValid())
    {
        if (!m_startPoint->position.IsValid())
            m_startPoint->position = location.m_position.l();
        m_finishPoint->position = location.m_position.l();
    }
    m_geometry.push_back(location);
    if (IsAccurate(m_lastLocation) && IsAccurate(location))
    {
        if (const std::optional<int> moved = MovingSeconds(m_lastLocation, location))
            m_statistics->AddDuration(units::time::second_t(*moved));
        m_statistics->AddDistance(units::length::meter_t(
            Library::Geometry::HaversineDistance(m_lastLocation.m_position, location.m_position)));
    }
    m_lastLocation = location;
    return *this;
}

bool TripIo::Close()
{
    Finalize();
    if (m_rawMetadata.GetBufferSize() > TripFile::kMaxMetadata && !m_metadata.IsEmpty())
    {
        MORVA_LOG(Error) << "Trip metadata longer than " << TripFile::kMaxMetadata
                         << " bytes: the application's text is left out of " << m_fileName.GetBuffer();
        m_metadata = Root::CString();
        Finalize();
    }
    if (m_writer.Close(m_rawMetadata))
        return true;
    MORVA_LOG(Error) << "Unable to finish travel log: " << m_fileName.GetBuffer() << ": "
                     << (m_writer.Failure().empty() ? "no location was written" : m_writer.Failure());
    return false;
}

void TripIo::Discard()
{
    m_writer.Close(Root::CString());
    Library::CFile::Remove(m_fileName);
}

bool TripIo::MoveTo(const Root::CFilePath& path)
{
    if (Library::CFile::Exists(path))
        MORVA_LOG(Warn) << "Trip moving to existing file: " << path.GetBuffer();
    if (!Library::CFile::Replace(m_fileName, path))
    {
        MORVA_LOG(Error) << "Unable to move trip to group: " << m_fileName.GetBuffer() << " to " << path.GetBuffer();
        return false;
    }
    m_fileName = path;
    return true;
}

void TripIo::LoadGeometry()
{
    if (std::optional<DecodedFrames> frames = TripBinaryReader(m_fileName).LoadGeometry(/*recover=*/false))
        SetGeometry(std::move(frames->locations));
}

void TripIo::SetMetadata(const Root::CString& text)
{
    if (IsRecording())
    {
        m_metadata = text;
        return;
    }
    const std::optional<Root::CString> stored = TripBinaryReader(m_fileName).LoadMetadata();
    if (!stored)
    {
        MORVA_LOG(Error) << "Unable to open trip: " << m_fileName.GetBuffer();
        return;
    }
    SetRawMetadata(*stored);
    m_preview.clear();
    ParseRawMetadata();
    m_metadata = text;
    // The preview and the boundary are made again from the track.
    GetGeometry();
    Finalize();
    if (!TripBinaryWriter::UpdateMetadata(m_fileName, m_rawMetadata))
        MORVA_LOG(Error) << "Unable to write the metadata of trip " << m_fileName.GetBuffer();
    if (const std::shared_ptr<ITripGroup> group = GetParentGroup())
    {
        group->UpdateMetadata(shared_from_this());
        group->Save();
    }
    else
        MORVA_LOG(Error) << "Unable to update group";
}

void TripIo::Delete()
{
    if (IsRecording())
        return;
    Library::CFile::Remove(m_fileName);
    if (const std::shared_ptr<ITripGroup> group = GetParentGroup())
        group->DeleteTrip(shared_from_this());
    else
        MORVA_LOG(Error) << "Unable to delete trip from group";
}
}  // namespace Waylog
