/*
 * Owns the bytes that reads land in and turns failed results into read_error. Prepare sizes the
 * one shared buffer first and points the descriptors into it afterwards, so their pointers hold
 * only as long as that array is kept; moving the buffer keeps the array and therefore the
 * pointers.
 */
#include "Library/Source/File/CFile.h"

#include <utility>

namespace Library
{
namespace
{
uint64_t RoundUpTo4(uint64_t size)
{
    // Adding 3 and clearing the two low bits rounds up: 5 gives 8, while 8 and 0 stay as they are.
    return (size + 3) & ~uint64_t{3};
}
}  // namespace

CFile::DataBuffer::DataBuffer(uint64_t size) : m_pData(new unsigned char[size]), m_nSize(size), m_nCapacity(size)
{
}

CFile::DataBuffer::DataBuffer(DataBuffer&& other) noexcept
    : m_pData(std::exchange(other.m_pData, nullptr)), m_nSize(std::exchange(other.m_nSize, 0)),
      m_nCapacity(std::exchange(other.m_nCapacity, 0))
{
}

CFile::DataBuffer& CFile::DataBuffer::operator=(DataBuffer&& other) noexcept
{
    // Moving onto itself would free the array and then keep the pointer to it.
    if (this != &other)
    {
        delete[] m_pData;
        m_pData = std::exchange(other.m_pData, nullptr);
        m_nSize = std::exchange(other.m_nSize, 0);
        m_nCapacity = std::exchange(other.m_nCapacity, 0);
    }
    return *this;
}

CFile::DataBuffer::~DataBuffer()
{
    delete[] m_pData;
}

void CFile::DataBuffer::Resize(uint64_t size)
{
    if (m_nCapacity < size)
    {
        delete[] m_pData;
        // Cleared before the allocation: if new throws, the destructor finds null instead of the
        // array already freed.
        m_pData = nullptr;
        m_nCapacity = 0;
        m_pData = new unsigned char[size];
        m_nCapacity = size;
    }
    // Shrinking keeps the capacity, so going from 100 to 40 and back to 80 allocates nothing.
    m_nSize = size;
}

void CFile::AsyncReadResult::CheckResult() const
{
    if (!m_bSuccess)
        throw read_error();
}

CFile::AsyncReadBufferedResult::AsyncReadBufferedResult(bool success, uint32_t size)
    : m_bSuccess(success), m_data(size == 0 ? DataBuffer() : DataBuffer(size))
{
}

CFile::AsyncReadBufferedResult::AsyncReadBufferedResult(bool success, DataBuffer&& data)
    : m_bSuccess(success), m_data(std::move(data))
{
}

void CFile::AsyncReadBufferedResult::CheckResult() const
{
    if (!m_bSuccess)
        throw read_error();
}

void CFile::ReadDescriptor::CheckResult() const
{
    if (m_bFailed)
        throw read_error();
}

void CFile::MultiReadAsyncDesc::Prepare()
{
    // Counted in 64 bits: sizes that add up past 4 GiB must not wrap into a too small buffer.
    uint64_t total = 0;
    for (const ReadDescriptor& read : m_reads)
        total += RoundUpTo4(read.m_nSize);
    m_buffer.Resize(total);
    unsigned char* cursor = m_buffer.m_pData;
    for (ReadDescriptor& read : m_reads)
    {
        // Parts of 5 and 8 bytes get the slices at 0 and 8 of a 16-byte buffer.
        read.m_pData = cursor;
        cursor += RoundUpTo4(read.m_nSize);
        // Failed until a read reports otherwise, so checking a part that was not read throws.
        read.m_bFailed = true;
        read.m_nBytesRead = 0;
    }
}
}  // namespace Library
