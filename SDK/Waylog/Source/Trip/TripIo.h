#pragma once

#include "Waylog/Source/Trip/TripJson.h"
#include "Waylog/Source/TripBinary/TripBinaryWriter.h"

#include <memory>
#include <optional>

namespace Waylog
{
// Whether the fix carries a UTC time stamp: 0 is none (a receiver that told the time of day without the date).
bool HasTimeStamp(const Position::CLocation& location);

// A trip bound to its file: recorded through a TripBinaryWriter location by location, then closed with its metadata,
// moved into its group's folder, or discarded; a stored trip rewrites its metadata or deletes its file. Always
// held by a shared pointer (std::make_shared).
//
//   auto trip = std::make_shared<Waylog::TripIo>();
//   trip->SetFilename(intermediate);
//   trip->Create();
//   *trip << first << second;
//   if (trip->Close() && trip->MoveTo(target)) *group << trip;
//
// Adding a location updates the statistics: the start and finish times and points, and, between two valid fixes
// both more accurate than 30 m, the great-circle distance and, when they are less than 30 s apart, the time between
// them (the moving time).
class TripIo final : public TripJson, public std::enable_shared_from_this<TripIo>
{
public:
    void SetFilename(const Root::CFilePath& path) { m_fileName = path; }
    const Root::CFilePath& GetFilename() const { return m_fileName; }

    // Starts the file anew; false, logging "Unable to create travel log", when it cannot be created.
    bool Create();
    // Reads back the file of a recording that did not end, each location added as it was recorded (its moving time
    // told by the fixes' UTC, as they were stored without their run time), and makes the file ready to be written
    // on; the frame of the last of them. None, changing nothing, when it holds none.
    std::optional<BinaryFrame> Recover();
    // Reopens the recovered file after its last frame; false, logging "Unable to append to travel log".
    bool Append(const BinaryFrame& last);
    // Adds the fix to the track, its statistics and its ends; one without a UTC time stamp after one with it and a
    // run time is stored with the UTC time their run time step tells.
    TripIo& operator<<(const Position::CLocation& location);
    const Position::CLocation& GetLastLocation() const { return m_lastLocation; }
    bool IsRecording() const { return m_writer.IsOpen(); }
    // Builds the metadata and writes it behind the track. False, with the file left for recovery, when it could not
    // be written whole (a full disk): "Unable to finish travel log" is logged with the path and the reason.
    bool Close();
    // Closes the file without metadata and removes it.
    void Discard();
    // Moves the closed file to the path, replacing a file there ("Trip moving to existing file"); false, logging
    // "Unable to move trip to group" and keeping the name, when it cannot.
    bool MoveTo(const Root::CFilePath& path);

    void LoadGeometry() override;
    // While recording only the text changes, written at Close; a stored trip has its file's metadata and its
    // group's entry rewritten.
    void SetMetadata(const Root::CString& text) override;
    void Delete() override;

private:
    void DateUndatedTrip();

    TripBinaryWriter m_writer;
    Position::CLocation m_lastLocation;
};
}  // namespace Waylog
