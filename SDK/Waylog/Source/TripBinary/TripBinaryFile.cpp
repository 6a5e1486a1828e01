/*
 * Reads and writes a file at a byte position held in m_nPosition, whatever position the underlying
 * file object has. Read and Write seek there, transfer, and advance it by the bytes that really
 * moved; the two text operators are built on them. Opening, creating and closing put the position
 * back to 0, so a caller that wants another place sets it afterwards. A failed write or flush
 * leaves its reason in m_lastError through NoteError.
 */
#include "Waylog/Source/TripBinary/TripBinaryFile.h"

#include "Waylog/Source/TripBinary/TripFileLayout.h"

#include "Root/Source/Log/Log.h"

#include <cerrno>
#include <string>
#include <system_error>

namespace Waylog
{
bool TripBinaryFile::Open(const Root::CFilePath& path, Library::CFile::EAccessMode mode)
{
    m_nPosition = 0;
    return m_file.Open(path, mode).IsSuccess();
}

bool TripBinaryFile::Create(const Root::CFilePath& path)
{
    m_nPosition = 0;
    return m_file.Create(path, Library::CFile::EAccessMode::Read | Library::CFile::EAccessMode::Write);
}

void TripBinaryFile::Close()
{
    m_file.Close();
    m_nPosition = 0;
}

uint32_t TripBinaryFile::Length()
{
    return m_file.IsOpen() ? m_file.GetLength() : 0;
}

void TripBinaryFile::SetLength(uint32_t length)
{
    m_file.SetLength(length);
}

bool TripBinaryFile::Flush()
{
    // Cleared first, so that NoteError does not report a reason left behind by an earlier call.
    errno = 0;
    if (m_file.Flush())
        return true;
    NoteError("the file could not be brought to storage");
    return false;
}

uint32_t TripBinaryFile::Read(void* buffer, uint32_t size)
{
    if (!m_file.IsOpen() || size == 0)
        return 0;
    m_file.Seek(static_cast<int>(m_nPosition), Library::CFile::ESeekMode::Begin);
    unsigned int got = 0;
    m_file.Read(buffer, size, &got);
    m_nPosition += got;
    return got;
}

uint32_t TripBinaryFile::Write(const void* buffer, uint32_t size)
{
    if (!m_file.IsOpen() || size == 0)
        return 0;
    m_file.Seek(static_cast<int>(m_nPosition), Library::CFile::ESeekMode::Begin);
    unsigned int written = 0;
    errno = 0;
    if (!m_file.Write(buffer, size, &written) || written != size)
        NoteError("the disk took only part of a write");
    // A partial write advances it too: after 5 of 8 bytes the position is 5 further on, and a
    // caller that wants to start over has to set it back.
    m_nPosition += written;
    return written;
}

// Read at once after the failing call, which leaves the system's reason in errno.
void TripBinaryFile::NoteError(const char* what)
{
    m_lastError = errno != 0 ? std::error_code(errno, std::generic_category()).message() : std::string(what);
}

bool TripBinaryFile::operator<<(const Root::CString& text)
{
    return Write(text.GetBuffer(), text.GetBufferSize()) == text.GetBufferSize();
}

bool TripBinaryFile::operator>>(Root::CString& text)
{
    const uint32_t length = Length();
    // Compared before subtracting, since position 14 in a file of 10 bytes would wrap to
    // 4294967292. Here it gives 0, and text becomes empty with success.
    const uint32_t size = length > m_nPosition ? length - m_nPosition : 0;
    if (size > TripFile::kMaxStringRead)
    {
        MORVA_LOG(Error) << "Trying to read too big string buffer";
        return false;
    }
    std::string bytes(size, '\0');
    const uint32_t got = Read(bytes.data(), size);
    bytes.resize(got);
    text = Root::CString(std::move(bytes));
    return got == size;
}
}  // namespace Waylog
