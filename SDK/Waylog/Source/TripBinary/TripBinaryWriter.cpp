/*
 * Records a trip as differences between neighbouring locations and later turns the recording into
 * a finished file. Create or Append sets the base frame, operator<< writes against it and moves it
 * on, and Close adds the metadata and replaces the recording marker with the frames length. The
 * base in m_lastFrame has to match what a reader has accumulated at the end of the file, so it
 * changes only once a frame is written whole. UpdateMetadata works on its own, on a file already
 * finished.
 */
#include "Waylog/Source/TripBinary/TripBinaryWriter.h"

#include "Waylog/Source/TripBinary/TripBinaryReader.h"
#include "Waylog/Source/TripBinary/TripFileLayout.h"

#include <string>
#include <vector>

namespace Waylog
{
namespace
{
// At most one flush a minute of run time.
constexpr int kFlushPeriod = 60000;

// Low byte first, whatever the machine's byte order: 1000 becomes E8 03 00 00. The file's position
// is left behind the four bytes.
bool WriteU32(TripBinaryFile& file, uint32_t position, uint32_t value)
{
    const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                    static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    file.SetPosition(position);
    return file.Write(bytes, sizeof bytes) == sizeof bytes;
}
}  // namespace

bool TripBinaryWriter::Create(const Root::CFilePath& path)
{
    // An all-zero base makes the first difference equal the absolute values, which is where
    // DecodeFrames starts too.
    m_lastFrame = BinaryFrame();
    m_bHeaderWritten = false;
    return m_file.Create(path);
}

bool TripBinaryWriter::Append(const Root::CFilePath& path, const BinaryFrame& last)
{
    if (!m_file.Open(path, Library::CFile::EAccessMode::Read | Library::CFile::EAccessMode::Write))
        return false;
    // Open leaves the position at 0, where the next frame would overwrite the header.
    m_file.SetPosition(m_file.Length());
    m_lastFrame = last;
    m_bHeaderWritten = true;
    return true;
}

void TripBinaryWriter::WriteHeader(const Position::CLocation& first)
{
    m_file << Root::CString(TripFile::RecordingHeader(static_cast<uint32_t>(first.m_utc.Get())));
}

TripBinaryWriter& TripBinaryWriter::operator<<(const Position::CLocation& location)
{
    if (!m_file.IsOpen())
        return *this;
    if (!m_bHeaderWritten)
    {
        WriteHeader(location);
        if (m_file.GetPosition() != TripFile::kHeaderSize)
        {
            // A header cut short is written again with the next location.
            m_file.SetLength(0);
            m_file.SetPosition(0);
            return *this;
        }
        m_bHeaderWritten = true;
    }
    const BinaryFrame frame = BinaryFrame::FromLocation(location);
    // If the altitude goes from 100 to 105, the stored value is 5.
    const std::vector<unsigned char> bytes = (frame - m_lastFrame).ToBuffer();
    const uint32_t start = m_file.GetPosition();
    if (m_file.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) != bytes.size())
    {
        // Bytes of a partial frame would be decoded as the start of the next one. The base stays
        // at the last stored frame, so the next difference spans the dropped location.
        m_file.SetLength(start);
        m_file.SetPosition(start);
        return *this;
    }
    m_lastFrame = frame;
    const Library::Timestamp::Runtime_t now = Library::Timestamp::Runtime_t::Now();
    if (now - m_lastFlush > kFlushPeriod)
    {
        m_file.Flush();
        m_lastFlush = now;
    }
    return *this;
}

bool TripBinaryWriter::Close(const Root::CString& metadata)
{
    if (!m_file.IsOpen())
        return false;
    // Without a header there is nothing to finish: the file is just closed and the result is
    // false.
    bool written = m_bHeaderWritten;
    if (written)
    {
        const uint32_t framesEnd = m_file.Length();
        const uint32_t framesLength = framesEnd - TripFile::kHeaderSize;
        m_file.SetPosition(framesEnd);
        // The order matters: the metadata is flushed before the length goes into the header, since
        // that length is what declares the file finished. A file of 1014 bytes before the metadata
        // gets the length 1000.
        written = (m_file << metadata) && m_file.Flush() &&
                  WriteU32(m_file, TripFile::kFramesLengthOffset, framesLength) && m_file.Flush();
        if (!written)
        {
            // Left as a recording: the frames alone, which the next run reads back and continues.
            m_file.SetLength(framesEnd);
            WriteU32(m_file, TripFile::kFramesLengthOffset, TripFile::kRecording);
        }
    }
    m_file.Close();
    m_bHeaderWritten = false;
    return written;
}

bool TripBinaryWriter::UpdateMetadata(const Root::CFilePath& path, const Root::CString& metadata)
{
    const TripFile::Header header = TripBinaryReader(path).LoadHeader();
    if (!header.IsAccepted())
        return false;
    TripBinaryFile file;
    if (!file.Open(path, Library::CFile::EAccessMode::Read | Library::CFile::EAccessMode::Write))
        return false;
    file.SetPosition(header.MetadataOffset());
    const bool written = (file << metadata) && file.Flush();
    // The position is now behind the bytes written, so 120 bytes of text at offset 1014 end the
    // file at 1134, even if the old text was longer.
    file.SetLength(file.GetPosition());
    file.Close();
    return written;
}
}  // namespace Waylog
