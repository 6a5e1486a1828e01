/*
 * Serves reads from a byte vector that Open fills, and refuses creation, writing and string
 * access. A vector without bytes stands for a closed file, so an empty file never counts as open.
 * Read leaves both the copying and the move of the position to CopyData.
 */
#include "Library/Source/File/CFileMemoryMapped.h"

#include <algorithm>
#include <cstring>

namespace Library
{
CReadState CFileMemoryMapped::Open(const Root::CFilePath& path, EAccessMode mode)
{
    if (mode != EAccessMode::Read)
        return EReadState::Error;
    m_data = GetFileContents(path);
    return !m_data.empty();
}

bool CFileMemoryMapped::Create(const Root::CFilePath&, EAccessMode)
{
    return false;
}

void CFileMemoryMapped::Close()
{
    // Open does not reset the position; closing first makes the next file start at 0.
    m_nPosition = 0;
    m_data.clear();
}

bool CFileMemoryMapped::IsOpen() const
{
    return !m_data.empty();
}

uint32_t CFileMemoryMapped::GetPosition()
{
    return m_nPosition;
}

uint32_t CFileMemoryMapped::GetLength()
{
    return static_cast<uint32_t>(m_data.size());
}

bool CFileMemoryMapped::Flush()
{
    return true;
}

bool CFileMemoryMapped::Seek(int offset, ESeekMode mode)
{
    // Signed 64-bit values let a negative target show: in a file of 100 bytes, -10 from the end
    // gives 90, while -10 from the start is refused. The length itself is a valid target.
    const int64_t base = mode == ESeekMode::End ? GetLength() : mode == ESeekMode::Current ? m_nPosition : 0;
    const int64_t target = base + offset;
    if (target < 0 || target > GetLength())
        return false;
    m_nPosition = static_cast<uint32_t>(target);
    return true;
}

CReadState CFileMemoryMapped::Read(void* buffer, unsigned int size, unsigned int* bytesRead)
{
    // Worked out before CopyData moves the position. At position 90 of 100, a read of 20 copies 10
    // bytes and gives Error.
    const bool whole = uint64_t(m_nPosition) + size <= m_data.size();
    unsigned int copied = 0;
    CopyData(static_cast<unsigned char*>(buffer), size, &copied);
    if (bytesRead)
        *bytesRead = copied;
    return whole;
}

bool CFileMemoryMapped::Write(const void*, unsigned int, unsigned int*)
{
    return false;
}

bool CFileMemoryMapped::ReadString(Root::CString&)
{
    return false;
}

bool CFileMemoryMapped::WriteString(const Root::CString&)
{
    return false;
}

void CFileMemoryMapped::CopyData(unsigned char* destination, unsigned int size, unsigned int* copied)
{
    // After a shorter file was opened the position can lie past the data; the test then gives 0
    // where the difference would wrap.
    const uint32_t rest = m_nPosition < m_data.size() ? GetLength() - m_nPosition : 0;
    const uint32_t count = std::min(size, rest);
    if (count != 0)
        std::memcpy(destination, m_data.data() + m_nPosition, count);
    m_nPosition += count;
    if (copied)
        *copied = count;
}
}  // namespace Library
