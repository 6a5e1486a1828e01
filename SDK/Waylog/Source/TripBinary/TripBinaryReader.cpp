/*
 * Turns a trip file back into locations or metadata, and makes one ready to be recorded on. The
 * loads pass the header through ReadHeader before they touch a section, so the sizes they use have
 * been checked against the file's length. Recovery runs from LoadGeometry through DecodeFrames to
 * PrepareForRecording, which cuts the file to the bytes that decoded. ReturnToRecording instead
 * takes the frames length from a header that may have been refused, and decodes nothing.
 */
#include "Waylog/Source/TripBinary/TripBinaryReader.h"

#include "Waylog/Source/TripBinary/TripBinaryFile.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <vector>

namespace Waylog
{
TripFile::Header TripBinaryReader::ReadHeader(TripBinaryFile& file, bool allowRecording) const
{
    unsigned char bytes[TripFile::kHeaderSize] = {};
    file.SetPosition(0);
    const uint32_t got = file.Read(bytes, sizeof bytes);
    const TripFile::Header header = TripFile::ReadHeader(bytes, got, file.Length(), allowRecording);
    if (header.error == TripFile::EHeaderError::NotTripFile)
        MORVA_LOG(Warn) << TripFile::ErrorText(header.error) << ": " << m_path.GetBuffer();
    else if (!header.IsAccepted())
        MORVA_LOG(Error) << TripFile::ErrorText(header.error) << ": " << m_path.GetBuffer();
    return header;
}

TripFile::Header TripBinaryReader::LoadHeader() const
{
    TripBinaryFile file;
    // A file that cannot be opened is reported as NotTripFile as well, but without ReadHeader's
    // log line.
    if (!file.Open(m_path, Library::CFile::EAccessMode::Read))
        return {.error = TripFile::EHeaderError::NotTripFile};
    return ReadHeader(file, /*allowRecording=*/false);
}

std::optional<DecodedFrames> TripBinaryReader::LoadGeometry(bool recover) const
{
    TripBinaryFile file;
    if (!file.Open(m_path, Library::CFile::EAccessMode::Read))
        return std::nullopt;
    const TripFile::Header header = ReadHeader(file, recover);
    if (!header.IsAccepted())
        return std::nullopt;
    // An accepted header has no frames length beyond the end of the file, so this buffer is never
    // larger than the file.
    std::vector<unsigned char> section(header.framesLength);
    file.SetPosition(TripFile::kHeaderSize);
    // Shrunk to what was read, so that the zero filling after a short read is not decoded as
    // frames.
    section.resize(file.Read(section.data(), header.framesLength));
    // Closed before PrepareForRecording opens the same path for writing.
    file.Close();
    DecodedFrames frames = DecodeFrames(section);
    if (section.size() != header.framesLength)
        frames.whole = false;
    if (recover)
        PrepareForRecording(header, frames.completeBytes);
    return frames;
}

std::optional<Root::CString> TripBinaryReader::LoadMetadata() const
{
    TripBinaryFile file;
    if (!file.Open(m_path, Library::CFile::EAccessMode::Read))
        return std::nullopt;
    const TripFile::Header header = ReadHeader(file, /*allowRecording=*/false);
    if (!header.IsAccepted())
        return std::nullopt;
    // The header check has limited this section to 16384 bytes, within the 32768 that the text
    // operator accepts.
    file.SetPosition(header.MetadataOffset());
    Root::CString metadata;
    if (!(file >> metadata))
        return std::nullopt;
    return metadata;
}

std::optional<DecodedFrames> TripBinaryReader::Recover() const
{
    // The file is cut and marked before the result is looked at: one with an accepted header but
    // no whole frame is cut down to its header, although none is returned here.
    std::optional<DecodedFrames> frames = LoadGeometry(/*recover=*/true);
    if (!frames || frames->locations.empty())
        return std::nullopt;
    return frames;
}

bool TripBinaryReader::ReturnToRecording() const
{
    TripBinaryFile file;
    if (!file.Open(m_path, Library::CFile::EAccessMode::Read))
        return false;
    unsigned char bytes[TripFile::kHeaderSize] = {};
    const uint32_t got = file.Read(bytes, sizeof bytes);
    const uint32_t length = file.Length();
    file.Close();
    const TripFile::Header header = TripFile::ReadHeader(bytes, got, length, /*allowRecording=*/true);
    // MetadataTooBig is let through, being the refusal a shortened file gets. A full header is
    // required, as the subtraction below would otherwise wrap.
    if (got < TripFile::kHeaderSize || header.error == TripFile::EHeaderError::NotTripFile ||
        header.error == TripFile::EHeaderError::UnsupportedVersion)
        return false;
    // With 1000 frame bytes announced, a file of 514 bytes keeps min(1000, 500) = 500 and its
    // length, while one of 1100 bytes is cut to 1014. The default header has recording false,
    // which makes the marker be written in either case.
    PrepareForRecording({}, std::min(header.framesLength, length - TripFile::kHeaderSize));
    return true;
}

void TripBinaryReader::PrepareForRecording(const TripFile::Header& header, size_t completeBytes) const
{
    const uint32_t length = TripFile::kHeaderSize + static_cast<uint32_t>(completeBytes);
    TripBinaryFile file;
    if (!file.Open(m_path, Library::CFile::EAccessMode::Read | Library::CFile::EAccessMode::Write))
        return;
    // A recording that already ends on its last whole frame is not written to.
    if (!header.recording || file.Length() != length)
    {
        // Cut before it is marked, because under the marker the metadata would count as frames.
        file.SetLength(length);
        const unsigned char recording[4] = {0xFF, 0xFF, 0xFF, 0xFF};
        file.SetPosition(TripFile::kFramesLengthOffset);
        file.Write(recording, sizeof recording);
        file.Flush();
    }
    file.Close();
}
}  // namespace Waylog
