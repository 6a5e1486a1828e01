#pragma once

#include "Waylog/Source/TripBinary/BinaryFrame.h"
#include "Waylog/Source/TripBinary/TripBinaryFile.h"

#include "Library/Source/Time/Runtime.h"

namespace Waylog
{
// Writes a trip file (TripFileLayout.h): the header with the first location, one frame per location, unbuffered
// and flushed at most once a minute of run time, then at Close the metadata behind the frames and the frames
// length in the header. A frame the disk does not take whole is cut off again, so that the file always ends on a
// whole frame and a crash leaves a file that reads back.
//
//   Waylog::TripBinaryWriter writer;
//   writer.Create("res/waylog/current");
//   writer << first << second;
//   if (!writer.Close(metadata)) KeepForRecovery();
class TripBinaryWriter
{
public:
    // Starts a new file, replacing one at the path; false when it cannot be created.
    bool Create(const Root::CFilePath& path);
    // Reopens the file of a recovered trip, whose frames end at its end, to write on after them; last is the running
    // frame read back after them (DecodedFrames::last), the exact base of the next delta, which a location read back
    // would not always quantise to again. False when it cannot be opened.
    bool Append(const Root::CFilePath& path, const BinaryFrame& last);
    // The 14 bytes of a file being recorded, at the position.
    void WriteHeader(const Position::CLocation& first);
    // Appends the location's frame, with the header first in a new file; a frame not written whole is dropped.
    TripBinaryWriter& operator<<(const Position::CLocation& location);
    // Writes the metadata (nothing when empty) behind the frames, then the frames length, and closes. False, with the
    // file left as a recording that recovery reads back whole, when the metadata or the length could not be written
    // and brought to storage, or when no frame was ever written.
    bool Close(const Root::CString& metadata);
    bool IsOpen() const { return m_file.IsOpen(); }
    // Why the file is not whole: the reason of the last write that failed, empty while none has.
    const std::string& Failure() const { return m_file.LastError(); }

    // Replaces the metadata section of a finished trip file, cutting off a longer old one. False, with the file
    // unchanged, when its header cannot be read; false also when the text could not be written whole.
    static bool UpdateMetadata(const Root::CFilePath& path, const Root::CString& metadata);

private:
    TripBinaryFile m_file;
    BinaryFrame m_lastFrame;
    bool m_bHeaderWritten = false;
    Library::Timestamp::Runtime_t m_lastFlush;
};
}  // namespace Waylog
