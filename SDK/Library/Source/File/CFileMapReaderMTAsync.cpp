/*
 * Answers asynchronous reads of local and streamed map files. Local requests are read on the spot
 * or handed to the base class; streamed ones go through ReadStreamedAsync, which asks the block
 * source for the range's blocks and gives back a ready, a failed or a waiting future. A waiting
 * read ends in ReadRange on the pool given with the source. The buffer form of ReadAsync builds on
 * the pointer form, and MultiReadAsync joins one such read per part.
 */
#include "Library/Source/File/CFileMapReaderMT.h"

#include "Root/Source/Log/Log.h"

#include "Library/Source/Async/WhenAll.h"
#include "PAL/System/CLowTime.h"

#include <algorithm>
#include <memory>
#include <typeinfo>

namespace Library
{
namespace
{
constexpr uint32_t kReportInterval = 5000;

// Last warnings about streaming errors, in application ticks; one per kind of read in any 5 s.
std::atomic<uint32_t> g_lastReadAsyncReport{0};
std::atomic<uint32_t> g_lastMultiReadReport{0};

template <class T> CFuture<T> ReadErrorFuture()
{
    return MakeExceptionalFuture<T>(std::make_exception_ptr(CFile::read_error()));
}

void ReportStreamingError(std::atomic<uint32_t>& lastReport, const Root::CFilePath& path)
{
    // The unsigned difference stays right when the tick counter wraps: last report 4294967000, now
    // 5000 gives 5296, which is above the interval.
    const uint32_t now = CLowTime::TimeGetTickApp();
    if (now - lastReport.load(std::memory_order_relaxed) <= kReportInterval)
        return;
    lastReport.store(now, std::memory_order_relaxed);
    MORVA_LOG(Warn).Format("(File Reader) Online maps streaming is disabled or network error %s", path.GetBuffer());
}

// Rethrows what kept a block away.
void RequireBlocks(std::vector<IStreamedBlockSource::BlockFuture> blocks)
{
    for (const IStreamedBlockSource::BlockFuture& block : blocks)
        block.CheckFutureState();
}
}  // namespace

CFuture<CFile::AsyncReadResult> CFileMapReaderMT::ReadAsync(void* buffer, unsigned int offset, unsigned int size)
{
    if (!IsOnline())
        return CFile::ReadAsync(buffer, offset, size);
    return ReadStreamedAsync(buffer, offset, size, "CFileMapReaderMT::ReadAsync reading out of file boundaries\n",
                             g_lastReadAsyncReport);
}

CFuture<CFile::AsyncReadResult> CFileMapReaderMT::ReadStreamedAsync(void* buffer, unsigned int offset,
                                                                    unsigned int size, const char* outsideMessage,
                                                                    std::atomic<uint32_t>& lastReport)
{
    const uint32_t length = GetLength();
    if (offset >= length)
    {
        MORVA_LOG(Error).Format("%s", outsideMessage);
        return ReadErrorFuture<AsyncReadResult>();
    }
    // The blocks that hold the range's bytes; an empty range needs none.
    const uint32_t end = static_cast<uint32_t>(std::min<uint64_t>(uint64_t(offset) + size, length));
    std::vector<IStreamedBlockSource::BlockFuture> blocks;
    CReadState state = EReadState::Success;
    try
    {
        // The end is clipped to the file and summed in 64 bits. With blocks of 65536 bytes, offset
        // 65000 and size 1000, the last byte is 65999, so blocks 0 and 1 are asked for. For an
        // empty range end - 1 would name a byte before the range, or wrap at offset 0.
        if (end > offset)
            state = m_pStreamedSource->WaitForBlocks(m_layout.BlockOf(offset), m_layout.BlockOf(end - 1), blocks);
    }
    catch (...)
    {
        // A throwing source fails the future, so the caller handles it like any other failed read.
        return MakeExceptionalFuture<AsyncReadResult>(std::current_exception());
    }
    // Also the way of an empty range, whose state is still the initial Success.
    if (state.IsSuccess())
        return MakeReadyFuture(ReadRange(buffer, offset, size));
    if (state.IsError())
    {
        ReportStreamingError(lastReport, m_strPath);
        return ReadErrorFuture<AsyncReadResult>();
    }
    // Block futures may be fulfilled under the source's locks: the read goes on on the pool given with the source.
    return WhenAll(blocks.begin(), blocks.end())
        .Then(
            nullptr,
            [this, buffer, offset, size](CFuture<std::vector<IStreamedBlockSource::BlockFuture>> arrived)
            {
                // Runs once the block futures have settled. The first one that failed throws here,
                // before anything is copied to the buffer, and so fails the returned future.
                RequireBlocks(arrived.GetValue());
                return ReadRange(buffer, offset, size);
            },
            *m_pStreamedReads);
}

CFuture<CFile::AsyncReadBufferedResult> CFileMapReaderMT::ReadAsync(unsigned int offset, unsigned int size,
                                                                    DataBuffer&& buffer)
{
    // The read writes through m_pData after this method may have returned; the continuation's
    // share keeps the buffer alive until then.
    auto data = std::make_shared<DataBuffer>(std::move(buffer));
    data->Resize(size);
    return ReadAsync(data->m_pData, offset, size)
        .Then(
            [data, size](CFuture<AsyncReadResult> read)
            {
                const AsyncReadResult result = read.GetValue();
                // A read cut off by the end of the file is not whole: 1000 bytes asked with 400
                // left give false and a buffer shrunk to 400.
                const bool whole = result.m_bSuccess && result.m_nBytesRead == size;
                if (!whole)
                    data->Resize(result.m_nBytesRead);
                return AsyncReadBufferedResult(whole, std::move(*data));
            },
            Library::InlineExecutor());
}

bool CFileMapReaderMT::ReadsAtOnce() const
{
    // typeid compares the exact type of the object, so a subclass gets false even for a local file
    // and its own ReadAsync is not bypassed.
    return !IsOnline() && typeid(*this) == typeid(CFileMapReaderMT);
}

CFuture<CFile::MultiReadAsyncDesc> CFileMapReaderMT::MultiReadAsync(MultiReadAsyncDesc&& request)
{
    if (ReadsAtOnce())
        return MakeReadyFuture(ReadPartsAtOnce(std::move(request)));
    if (!IsOnline())
        return CFile::MultiReadAsync(std::move(request));
    // Shared because parts that finish later still write to memory of the request, which has to
    // outlive this call.
    auto reads = std::make_shared<MultiReadAsyncDesc>(std::move(request));
    reads->Prepare();
    std::vector<CFuture<AsyncReadResult>> parts;
    parts.reserve(reads->m_reads.size());
    for (ReadDescriptor& read : reads->m_reads)
    {
        CFuture<AsyncReadResult> part = ReadStreamedAsync(
            read.m_pData, read.m_nOffset, read.m_nSize,
            "CFileMapReaderMT::MultiReadAsync reading out of file boundaries\n", g_lastMultiReadReport);
        // Sees only parts that failed at once, such as a range outside the file. A part that fails
        // later does not stop the loop; its failure comes out when the parts are joined.
        const bool failed = part.IsReady() && part.HasException();
        parts.push_back(std::move(part));
        // A part that cannot be read fails the whole request, once the parts started before it have finished:
        // they still write into the request's buffer.
        if (failed)
            break;
    }
    // The failed part was added to the list before the loop ended, so the join meets its exception
    // too.
    return JoinReads(std::move(reads), std::move(parts));
}
}  // namespace Library
