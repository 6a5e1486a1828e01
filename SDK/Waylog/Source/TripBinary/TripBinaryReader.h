#pragma once

#include "Waylog/Source/TripBinary/TripBinaryFile.h"
#include "Waylog/Source/TripBinary/TripFileLayout.h"
#include "Waylog/Source/TripBinary/TripFrames.h"

#include "Root/Source/String/CFilePath.h"
#include "Root/Source/String/CString.h"

#include <cstddef>
#include <optional>

namespace Waylog
{
// Reads one trip file (TripFileLayout.h); each operation opens the file, works and closes it. A refused header is
// logged with its reason ("Not a travel log" as a warning, the others as errors).
//
//   Waylog::TripBinaryReader reader(trip.GetFilename());
//   if (const std::optional<Root::CString> metadata = reader.LoadMetadata()) trip.SetRawMetadata(*metadata);
class TripBinaryReader
{
public:
    explicit TripBinaryReader(Root::CFilePath path) : m_path(std::move(path)) {}

    // The header of a finished file; an unfinished one is refused.
    TripFile::Header LoadHeader() const;
    // The locations of the frames section; none when the header is refused. With recover, an unfinished file is
    // read too (every byte after its header a frame), and once the header is accepted the file is made ready to
    // record on, whatever the frames gave: cut after its last whole frame (a frame cut short and the metadata of
    // a finished file go) and marked as recording again. Without, the file is not changed.
    std::optional<DecodedFrames> LoadGeometry(bool recover) const;
    // The metadata section of a finished file; none when the header is refused or the section cannot be read.
    std::optional<Root::CString> LoadMetadata() const;
    // The frames of a file left by a recording that did not end (or a finished one never moved into its group), the
    // file made ready to record on after them; none when it holds no readable location.
    std::optional<DecodedFrames> Recover() const;
    // A finished file cut short, in its frames or its metadata, made a recording of the frames it still holds (the
    // rest cut off), so that Recover reads them back; false, changing nothing, for a file that is no trip file.
    bool ReturnToRecording() const;

private:
    // The header of the open file, logged with the path when refused.
    TripFile::Header ReadHeader(TripBinaryFile& file, bool allowRecording) const;
    // Cut after the frames read back and marked as recording.
    void PrepareForRecording(const TripFile::Header& header, size_t completeBytes) const;

    const Root::CFilePath m_path;
};
}  // namespace Waylog
