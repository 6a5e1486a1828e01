#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The trip file, byte by byte. Integers are little-endian; positions are in millionths of a degree.
//
//   offset  size  field
//   0       4     magic "MvTL"
//   4       1     major version, 1
//   5       1     minor version, 0
//   6       4     start time: seconds since 2001-01-01 00:00:00 UTC of the first location
//   10      4     frames length: the bytes of the frames section; 0xFFFFFFFF while the trip is recorded
//   14      n     frames, back to back (BinaryFrame.h)
//   14 + n  rest  the trip's metadata JSON, UTF-8, no length and no terminator, 0 to 16384 bytes
//
// A file being recorded has no metadata section: every byte after the header is a frame, the last one perhaps cut
// short by a crash.
namespace Waylog::TripFile
{
inline constexpr char kMagic[4] = {'M', 'v', 'T', 'L'};
inline constexpr uint8_t kMajorVersion = 1;
inline constexpr uint8_t kMinorVersion = 0;
inline constexpr uint32_t kHeaderSize = 14;
inline constexpr uint32_t kStartTimeOffset = 6;
inline constexpr uint32_t kFramesLengthOffset = 10;
// The frames length of a file being recorded.
inline constexpr uint32_t kRecording = 0xFFFFFFFF;
inline constexpr uint32_t kMaxMetadata = 16384;
// The most a reader takes into one string.
inline constexpr uint32_t kMaxStringRead = 32768;

enum class EHeaderError
{
    None,
    // Warning "Not a travel log".
    NotTripFile,
    // "Unsupported version of travel log".
    UnsupportedVersion,
    // "Unfinished recording": refused unless unfinished files are asked for.
    Unfinished,
    // "Metadata section of travel log too big": also a file shorter than its frames.
    MetadataTooBig,
};

struct Header
{
    uint32_t startTime = 0;
    // For a file being recorded, the bytes after the header.
    uint32_t framesLength = 0;
    bool recording = false;
    EHeaderError error = EHeaderError::None;

    bool IsAccepted() const { return error == EHeaderError::None; }
    uint32_t MetadataOffset() const { return framesLength + kHeaderSize; }
};

// The header read from the first bytes of a file of fileLength bytes (at most kHeaderSize of them are read; fields
// the bytes do not reach stay 0), checked in the order of the messages above.
Header ReadHeader(const uint8_t* bytes, size_t count, uint32_t fileLength, bool allowRecording);
// The 14 bytes of the header of a file being recorded whose first location has this time stamp.
std::string RecordingHeader(uint32_t startTime);
// The text of a refusal, as it is logged.
const char* ErrorText(EHeaderError error);
}  // namespace Waylog::TripFile
