#include "Library/Source/File/CFile.h"

#include "Library/Source/Async/WhenAll.h"

#include "Root/Source/FileSystem/Filesystem.h"
#include "Root/Source/String/CStringConversion.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>

namespace Library
{
void* CFile::InvalidHandle()
{
    return Filesystem::InvalidFileHandle();
}

CFile::~CFile()
{
    // Not the virtual Close: a subclass is gone by now.
    if (m_hFile != InvalidHandle())
        Filesystem::FileClose(m_hFile);
}

CReadState CFile::Open(const Root::CFilePath& path, EAccessMode mode)
{
    Close();
    m_hFile = Filesystem::FileOpen(path, static_cast<uint32_t>(mode));
    if (m_hFile == InvalidHandle())
        return EReadState::Error;
    m_strPath = path;
    m_bMayChange = mode != EAccessMode::Read;
    return EReadState::Success;
}

bool CFile::Create(const Root::CFilePath& path, EAccessMode mode)
{
    Close();
    m_hFile = Filesystem::FileCreate(path, static_cast<uint32_t>(mode));
    if (m_hFile == InvalidHandle())
        return false;
    m_strPath = path;
    return true;
}

void CFile::Close()
{
    if (m_hFile == InvalidHandle())
        return;
    Filesystem::FileClose(m_hFile);
    m_hFile = InvalidHandle();
    m_bMayChange = true;
    m_nKnownLength.store(kLengthToAsk, std::memory_order_relaxed);
}

bool CFile::IsOpen() const
{
    return m_hFile != InvalidHandle();
}

uint32_t CFile::GetPosition()
{
    return Filesystem::FileGetPos(m_hFile);
}

uint32_t CFile::GetLength()
{
    if (m_bMayChange)
        return Filesystem::FileGetSize(m_hFile);
    uint64_t length = m_nKnownLength.load(std::memory_order_relaxed);
    if (length == kLengthToAsk)
    {
        // Threads that race here all ask and store the same length.
        length = Filesystem::FileGetSize(m_hFile);
        m_nKnownLength.store(length, std::memory_order_relaxed);
    }
    return static_cast<uint32_t>(length);
}

void CFile::SetLength(unsigned int length)
{
    Filesystem::FileSetSize(m_hFile, length);
}

bool CFile::Flush()
{
    return Filesystem::FileFlush(m_hFile);
}

bool CFile::Seek(int offset, ESeekMode mode)
{
    Filesystem::FileSetPointer(m_hFile, offset, static_cast<uint32_t>(mode));
    return true;
}

CReadState CFile::Read(void* buffer, unsigned int size, unsigned int* bytesRead)
{
    // A positioned read from the thread's position, which then moves past the bytes read: one system call, and
    // threads reading the file do not wait for each other on its lock.
    uint32_t got = 0;
    if (size != 0)
    {
        const uint32_t position = Filesystem::FileGetPos(m_hFile);
        Filesystem::FileReadAt(m_hFile, position, buffer, size, &got);
        Filesystem::FileSetPointer(m_hFile, static_cast<int32_t>(position + got),
                                   static_cast<uint32_t>(ESeekMode::Begin));
    }
    if (bytesRead)
        *bytesRead = got;
    return got != 0;
}

bool CFile::Write(const void* buffer, unsigned int size, unsigned int* bytesWritten)
{
    if (bytesWritten)
        *bytesWritten = 0;
    if (!IsOpen() || size == 0)
        return false;
    return Filesystem::FileWrite(m_hFile, buffer, size, bytesWritten);
}

CFile::AsyncReadResult CFile::ReadRange(void* buffer, unsigned int offset, unsigned int size)
{
    unsigned int got = 0;
    Seek(static_cast<int>(offset), ESeekMode::Begin);
    const bool success = Read(buffer, size, &got).IsSuccess();
    return AsyncReadResult(success, buffer, got);
}

void CFile::ReadPart(ReadDescriptor& part)
{
    const AsyncReadResult result = ReadRange(part.m_pData, part.m_nOffset, part.m_nSize);
    part.m_nBytesRead = result.m_nBytesRead;
    part.m_bFailed = !result.m_bSuccess;
}

namespace
{
// The parts from first on that make one run: each part after the first starts inside the bytes of those before
// it, or right after them. Gives one past the run's last part; end is where the run's bytes end.
size_t RunFrom(const std::vector<CFile::ReadDescriptor>& parts, size_t first, uint64_t& end)
{
    end = uint64_t{parts[first].m_nOffset} + parts[first].m_nSize;
    size_t next = first + 1;
    for (; next < parts.size() && parts[next].m_nSize != 0 && parts[next].m_nOffset >= parts[first].m_nOffset &&
           parts[next].m_nOffset <= end;
         ++next)
        end = std::max(end, uint64_t{parts[next].m_nOffset} + parts[next].m_nSize);
    return next;
}

// A run read once: more than one part, the first not empty, all of it inside the file.
bool ReadAsOneRun(const std::vector<CFile::ReadDescriptor>& parts, size_t first, size_t next, uint64_t end,
                  uint64_t length)
{
    return next - first > 1 && parts[first].m_nSize != 0 && end <= length;
}

// A range covering every part is read once when it holds at most a page more than the parts' sizes together and
// is no longer than this: parts that overlap count their shared bytes more than once.
constexpr uint64_t kCoveringSlack = 4096;
constexpr uint64_t kCoveringLongest = 64 * 1024;

// The range from the first byte any part asks for to the last, when it is worth one read: more than one part, none
// empty, the range inside the file and within the bounds above.
bool CoveringRange(const std::vector<CFile::ReadDescriptor>& parts, uint64_t length, uint32_t& start, uint64_t& end)
{
    if (parts.size() < 2)
        return false;
    uint64_t first = UINT64_MAX;
    uint64_t last = 0;
    uint64_t asked = 0;
    for (const CFile::ReadDescriptor& part : parts)
    {
        if (part.m_nSize == 0)
            return false;
        first = std::min<uint64_t>(first, part.m_nOffset);
        last = std::max(last, uint64_t{part.m_nOffset} + part.m_nSize);
        asked += part.m_nSize;
    }
    if (last > length || last - first > std::min(asked + kCoveringSlack, kCoveringLongest))
        return false;
    start = static_cast<uint32_t>(first);
    end = last;
    return true;
}
}  // namespace

bool CFile::ReadRun(unsigned char* destination, ReadDescriptor* parts, size_t count, uint32_t start, uint32_t end)
{
    const AsyncReadResult read = ReadRange(destination, start, end - start);
    if (!read.m_bSuccess || read.m_nBytesRead != end - start)
        return false;
    for (size_t i = 0; i < count; ++i)
    {
        parts[i].m_nBytesRead = parts[i].m_nSize;
        parts[i].m_bFailed = false;
    }
    // Where the last part's own read would have left the thread's position.
    const ReadDescriptor& last = parts[count - 1];
    Seek(static_cast<int>(last.m_nOffset + last.m_nSize), ESeekMode::Begin);
    return true;
}

CFile::MultiReadAsyncDesc CFile::ReadPartsAtOnce(MultiReadAsyncDesc&& request)
{
    MultiReadAsyncDesc reads(std::move(request));
    reads.Prepare();
    std::vector<ReadDescriptor>& parts = reads.m_reads;
    const uint64_t length = parts.size() > 1 ? GetLength() : 0;
    thread_local std::vector<unsigned char> run;
    for (size_t first = 0; first < parts.size();)
    {
        // A run, as the names of a tile make, read once and copied out.
        uint64_t end = 0;
        const size_t next = RunFrom(parts, first, end);
        const uint32_t start = parts[first].m_nOffset;
        const bool once = ReadAsOneRun(parts, first, next, end, length);
        if (once)
            run.resize(end - start);
        // A run that does not come whole, at a block that does not decode, is read part by part as before.
        if (once && ReadRun(run.data(), &parts[first], next - first, start, static_cast<uint32_t>(end)))
        {
            for (size_t i = first; i < next; ++i)
                std::memcpy(parts[i].m_pData, run.data() + (parts[i].m_nOffset - start), parts[i].m_nSize);
        }
        else
        {
            for (size_t i = first; i < next; ++i)
                ReadPart(parts[i]);
        }
        first = next;
    }
    return reads;
}

bool CFile::ReadCoveringRange(MultiReadAsyncDesc& reads)
{
    std::vector<ReadDescriptor>& parts = reads.m_reads;
    uint32_t start = 0;
    uint64_t end = 0;
    if (!CoveringRange(parts, parts.size() > 1 ? GetLength() : 0, start, end))
        return false;
    reads.m_buffer.Resize(end - start);
    for (ReadDescriptor& part : parts)
        part.m_pData = reads.m_buffer.m_pData + (part.m_nOffset - start);
    return ReadRun(reads.m_buffer.m_pData, parts.data(), parts.size(), start, static_cast<uint32_t>(end));
}

CFile::MultiReadAsyncDesc CFile::ReadPartsAsViews(MultiReadAsyncDesc&& request)
{
    MultiReadAsyncDesc reads(std::move(request));
    // The parts of a tile's names and their table entries lie close: one read for all of them.
    if (ReadCoveringRange(reads))
        return reads;
    std::vector<ReadDescriptor>& parts = reads.m_reads;
    uint64_t total = 0;
    uint64_t end = 0;
    for (size_t first = 0; first < parts.size();)
    {
        const size_t next = RunFrom(parts, first, end);
        total += end - parts[first].m_nOffset;
        first = next;
    }
    reads.m_buffer.Resize(total);
    const uint64_t length = parts.size() > 1 ? GetLength() : 0;
    unsigned char* run = reads.m_buffer.m_pData;
    for (size_t first = 0; first < parts.size();)
    {
        const size_t next = RunFrom(parts, first, end);
        const uint32_t start = parts[first].m_nOffset;
        // Every byte of the run has one place, so parts read one by one write the same bytes where they overlap.
        for (size_t i = first; i < next; ++i)
        {
            parts[i].m_pData = run + (parts[i].m_nOffset - start);
            parts[i].m_bFailed = true;
            parts[i].m_nBytesRead = 0;
        }
        if (!ReadAsOneRun(parts, first, next, end, length) ||
            !ReadRun(run, &parts[first], next - first, start, static_cast<uint32_t>(end)))
        {
            for (size_t i = first; i < next; ++i)
                ReadPart(parts[i]);
        }
        run += end - start;
        first = next;
    }
    return reads;
}

bool CFile::ReadsAtOnce() const
{
    return typeid(*this) == typeid(CFile);
}

CFuture<CFile::AsyncReadResult> CFile::ReadAsync(void* buffer, unsigned int offset, unsigned int size)
{
    return MakeReadyFuture(ReadRange(buffer, offset, size));
}

CFuture<CFile::AsyncReadBufferedResult> CFile::ReadAsync(unsigned int offset, unsigned int size, DataBuffer&& buffer)
{
    DataBuffer data(std::move(buffer));
    data.Resize(size);
    const AsyncReadResult read = ReadRange(data.m_pData, offset, size);
    if (!read.m_bSuccess)
        data.Resize(read.m_nBytesRead);
    return MakeReadyFuture(AsyncReadBufferedResult(read.m_bSuccess, std::move(data)));
}

CFuture<CFile::AsyncReadBufferedResult> CFile::ReadAsync(unsigned int offset, unsigned int size)
{
    return ReadAsync(offset, size, DataBuffer());
}

std::optional<CFile::AsyncReadResult> CFile::ReadAtOnce(void* buffer, unsigned int offset, unsigned int size)
{
    if (!ReadsAtOnce())
        return std::nullopt;
    return ReadRange(buffer, offset, size);
}

CFuture<CFile::MultiReadAsyncDesc> CFile::MultiReadAsync(MultiReadAsyncDesc&& request)
{
    if (ReadsAtOnce())
        return MakeReadyFuture(ReadPartsAtOnce(std::move(request)));
    // Shared with the finishing step, which runs when the last part is read: at once for a local file.
    auto reads = std::make_shared<MultiReadAsyncDesc>(std::move(request));
    reads->Prepare();
    std::vector<CFuture<AsyncReadResult>> parts;
    parts.reserve(reads->m_reads.size());
    for (ReadDescriptor& read : reads->m_reads)
        parts.push_back(ReadAsync(read.m_pData, read.m_nOffset, read.m_nSize));
    return JoinReads(std::move(reads), std::move(parts));
}

CFuture<CFile::MultiReadAsyncDesc> CFile::MultiReadViewsAsync(MultiReadAsyncDesc&& request)
{
    if (ReadsAtOnce())
        return MakeReadyFuture(ReadPartsAsViews(std::move(request)));
    return MultiReadAsync(std::move(request));
}

CFuture<CFile::MultiReadAsyncDesc> CFile::JoinReads(std::shared_ptr<MultiReadAsyncDesc> reads,
                                                    std::vector<CFuture<AsyncReadResult>> parts)
{
    // Parts that completed at once, as those of a local file do, are taken here: a join that watches every part
    // would cost more than the reads.
    if (std::all_of(parts.begin(), parts.end(), [](const CFuture<AsyncReadResult>& part) { return part.IsReady(); }))
    {
        try
        {
            TakeResults(*reads, parts);
        }
        catch (...)
        {
            return MakeExceptionalFuture<MultiReadAsyncDesc>(std::current_exception());
        }
        return MakeReadyFuture(std::move(*reads));
    }
    return WhenAll(parts.begin(), parts.end())
        .Then(
            [reads](CFuture<std::vector<CFuture<AsyncReadResult>>> all)
            {
                std::vector<CFuture<AsyncReadResult>> results = all.GetValue();
                TakeResults(*reads, results);
                return std::move(*reads);
            },
            Library::InlineExecutor());
}

void CFile::TakeResults(MultiReadAsyncDesc& reads, std::vector<CFuture<AsyncReadResult>>& results)
{
    for (size_t i = 0; i < results.size(); ++i)
    {
        // A part that failed with an exception fails the whole request with it.
        const AsyncReadResult result = results[i].GetValue();
        reads.m_reads[i].m_nBytesRead = result.m_nBytesRead;
        reads.m_reads[i].m_bFailed = !result.m_bSuccess;
    }
}

bool CFile::ReadString(Root::CString& text)
{
    text = Root::CString();
    uint16_t count = 0;
    if (!ReadData(count).IsSuccess())
        return false;
    if (count == 0)
        return true;
    std::u16string units(count, u'\0');
    const unsigned int bytes = 2u * count;
    unsigned int got = 0;
    if (!Read(units.data(), bytes, &got).IsSuccess() || got != bytes)
        return false;
    // The text ends at the first zero unit.
    units.resize(std::char_traits<char16_t>::length(units.c_str()));
    text = Root::CStringConversion::ToUtf8(units);
    return true;
}

bool CFile::WriteString(const Root::CString& text)
{
    const std::u16string units = Root::CStringConversion::ToUtf16(text);
    if (units.size() > std::numeric_limits<uint16_t>::max())
        return false;
    const uint16_t count = static_cast<uint16_t>(units.size());
    if (!Write(&count, sizeof(count), nullptr))
        return false;
    return count == 0 || Write(units.data(), 2u * count, nullptr);
}
}  // namespace Library
