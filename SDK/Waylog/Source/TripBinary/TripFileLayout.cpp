/*
 * Builds and checks the 14 header bytes of a trip file, working on bytes in memory without opening
 * anything. ReadHeader fills the fields first and then stops at the first check that fails, going
 * from magic and version to the recording marker and the section sizes. RecordingHeader produces
 * the bytes that ReadHeader recognises as an unfinished file.
 */
#include "Waylog/Source/TripBinary/TripFileLayout.h"

#include <algorithm>
#include <cstring>

namespace Waylog::TripFile
{
namespace
{
// Reads low byte first: E8 03 00 00 gives 1000. Bytes at or beyond count add nothing, so a field
// cut short keeps just its low bytes.
uint32_t ReadU32(const uint8_t* bytes, size_t count, size_t offset)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4 && offset + i < count; ++i)
        value |= uint32_t(bytes[offset + i]) << (8 * i);
    return value;
}
}  // namespace

Header ReadHeader(const uint8_t* bytes, size_t count, uint32_t fileLength, bool allowRecording)
{
    count = std::min<size_t>(count, kHeaderSize);
    Header header;
    // Filled ahead of the checks, so that a refused header still carries its frames length, which
    // TripBinaryReader::ReturnToRecording uses.
    header.startTime = ReadU32(bytes, count, kStartTimeOffset);
    header.framesLength = ReadU32(bytes, count, kFramesLengthOffset);
    if (count < sizeof kMagic || std::memcmp(bytes, kMagic, sizeof kMagic) != 0)
    {
        header.error = EHeaderError::NotTripFile;
        return header;
    }
    if (count < 6 || bytes[4] != kMajorVersion || bytes[5] != kMinorVersion)
    {
        header.error = EHeaderError::UnsupportedVersion;
        return header;
    }
    // It is 0 for a file shorter than the header, where the subtraction would wrap. For 100 bytes
    // it is 86: a frames length of 4294967280 is refused below as larger, whereas 86 minus that
    // would wrap to 102 and pass as metadata.
    const uint32_t afterHeader = fileLength >= kHeaderSize ? fileLength - kHeaderSize : 0;
    if (header.framesLength == kRecording)
    {
        if (!allowRecording)
        {
            header.error = EHeaderError::Unfinished;
            return header;
        }
        header.recording = true;
        // The marker gives way to a real size, so callers can size their read as for a finished
        // file.
        header.framesLength = afterHeader;
        if (fileLength < kHeaderSize)
            header.error = EHeaderError::MetadataTooBig;
        return header;
    }
    // Frames the file does not hold: compared, not subtracted, so that a length close to 2^32 does not wrap to a
    // small metadata section and size a read of gigabytes.
    if (fileLength < kHeaderSize || header.framesLength > afterHeader ||
        afterHeader - header.framesLength > kMaxMetadata)
        header.error = EHeaderError::MetadataTooBig;
    return header;
}

std::string RecordingHeader(uint32_t startTime)
{
    // The magic has no terminating zero, so its size is passed along.
    std::string bytes(kMagic, sizeof kMagic);
    bytes += char(kMajorVersion);
    bytes += char(kMinorVersion);
    for (const uint32_t value : {startTime, kRecording})
        for (int i = 0; i < 4; ++i)
            bytes += char((value >> (8 * i)) & 0xFF);
    return bytes;
}

const char* ErrorText(EHeaderError error)
{
    switch (error)
    {
    case EHeaderError::None:
        return "";
    case EHeaderError::NotTripFile:
        return "Not a travel log";
    case EHeaderError::UnsupportedVersion:
        return "Unsupported version of travel log";
    case EHeaderError::Unfinished:
        return "Unfinished recording";
    case EHeaderError::MetadataTooBig:
        return "Metadata section of travel log too big";
    }
    return "";
}
}  // namespace Waylog::TripFile
