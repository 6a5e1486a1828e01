#include "Waylog/Source/Trip/TripIo.h"

#include "Waylog/Source/TripBinary/TripBinaryReader.h"
#include "Waylog/Source/TripBinary/TripFileLayout.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/Geo/Geometry.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <chrono>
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

// The seconds moved from one fix to the next, when the clocks they carry tell a step forward of less than 30 s: their
// UTC step, checked against their run times when both carry one (fixes read back from a file carry none); without a
// UTC time stamp on both (a receiver that logs its fix data alone tells no date), their run time step. A UTC step
// back or far ahead (a receiver's bad time stamp), or a fix with no clock in common with the one before, adds none.
std::optional<double> MovingSeconds(const Position::CLocation& last, const Position::CLocation& next)
{
    const bool timed = last.m_runtime.Get() != 0 && next.m_runtime.Get() != 0;
    const int64_t milliseconds = timed ? int64_t{next.m_runtime - last.m_runtime} : 0;
    if (timed && (milliseconds < 0 || milliseconds >= kMovingGapSeconds * 1000))
        return std::nullopt;
    if (!HasTimeStamp(last) || !HasTimeStamp(next))
        return timed ? std::optional<double>(static_cast<double>(milliseconds) / 1000.0) : std::nullopt;
    const int seconds = next.m_utc - last.m_utc;
    if (seconds < 0 || seconds >= kMovingGapSeconds || (last.m_runtime.Get() != 0) != (next.m_runtime.Get() != 0))
        return std::nullopt;
    return seconds;
}

// A fix without a UTC time stamp (its sentence with the date lost, or a receiver that logs its fix data alone) after
// one with a time stamp and a run time is given the time stamp their run time step tells.
Position::CLocation Stamped(const Position::CLocation& location, const Position::CLocation& last)
{
    if (HasTimeStamp(location) || location.m_runtime.Get() == 0 || !HasTimeStamp(last) || last.m_runtime.Get() == 0)
        return location;
    Position::CLocation stamped = location;
    stamped.m_utc = last.m_utc + std::chrono::milliseconds(location.m_runtime - last.m_runtime);
    return stamped;
}
}  // namespace

bool HasTimeStamp(const Position::CLocation& location)
{
    return location.m_utc.Get() != 0;
}

bool TripIo::Create()
{
    m_statistics->SetRecording(m_writer.Create(m_fileName));
    if (m_statistics->IsRecording())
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
    m_statistics->SetRecording(m_writer.Append(m_fileName, last));
    if (m_statistics->IsRecording())
        return true;
    MORVA_LOG(Error) << "Unable to append to travel log: " << m_fileName.GetBuffer();
    return false;
}

// The ends are the first and the last location with a position: a fix without one has no place to name.
TripIo& TripIo::operator<<(const Position::CLocation& fix)
{
    const Position::CLocation location = Stamped(fix, m_lastLocation);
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
        if (const std::optional<double> moved = MovingSeconds(m_lastLocation, location))
            m_statistics->AddDuration(units::time::second_t(*moved));
        m_statistics->AddDistance(units::length::meter_t(
            Library::Geometry::HaversineDistance(m_lastLocation.m_position, location.m_position)));
    }
    m_lastLocation = location;
    return *this;
}

bool TripIo::Close()
{
    DateUndatedTrip();
    Finalize();
    if (m_rawMetadata.GetBufferSize() > TripFile::kMaxMetadata && !m_metadata.IsEmpty())
    {
        MORVA_LOG(Error) << "Trip metadata longer than " << TripFile::kMaxMetadata
                         << " bytes: the application's text is left out of " << m_fileName.GetBuffer();
        m_metadata = Root::CString();
        Finalize();
    }
    const bool closed = m_writer.Close(m_rawMetadata);
    m_statistics->SetRecording(m_writer.IsOpen());
    if (closed)
        return true;
    MORVA_LOG(Error) << "Unable to finish travel log: " << m_fileName.GetBuffer() << ": "
                     << (m_writer.Failure().empty() ? "no location was written" : m_writer.Failure());
    return false;
}

// No fix told its date: the trip starts and finishes when the engine's clock says its first and last fix with a run
// time came.
void TripIo::DateUndatedTrip()
{
    const auto hasRuntime = [](const Position::CLocation& fix) { return fix.m_runtime.Get() != 0; };
    const auto first = std::find_if(m_geometry.begin(), m_geometry.end(), hasRuntime);
    if (m_statistics->GetStartTime().Get() != 0 || first == m_geometry.end())
        return;
    const auto last = std::find_if(m_geometry.rbegin(), m_geometry.rend(), hasRuntime);
    const Library::Timestamp::Runtime_t now = Library::Timestamp::Runtime_t::Now();
    const Library::Timestamp::Unix_t clock = Library::Timestamp::Unix_t::Now();
    const auto at = [&](const Position::CLocation& fix)
    { return clock - std::chrono::milliseconds(now - fix.m_runtime); };
    m_statistics->SetStartTime(at(*first));
    m_statistics->SetFinishTime(at(*last));
}

void TripIo::Discard()
{
    m_writer.Close(Root::CString());
    m_statistics->SetRecording(false);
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
