#pragma once

#include "Library/Source/File/CCustomDecoder.h"
#include "Library/Source/File/CFileMapReaderBase.h"
#include "Library/Source/File/CMapBlockTable.h"
#include "Library/Source/File/DataBlock.h"
#include "Library/Source/File/IDictProvider.h"
#include "Library/Source/File/IStreamedBlockSource.h"

#include <atomic>
#include <exception>
#include <memory>

namespace Library
{
class IExecutor;
class ZSTDObjectHolder;

// Reads a block-compressed map file like a plain file, from many threads at once. Each thread has its own
// position and current block per file path; blocks are located, decoded and shared through a block cache on
// the reading thread, under the identity of this open of the file. A block that cannot be read or decoded whole
// is a read error and is never cached.
// A reader given a block source (AttachStreamedSource; the online map cache's AttachOnlineMap) reads a streamed
// map file: it takes its blocks from the source instead of its file; a block still on its way makes Read answer
// Pending, and the asynchronous reads wait for their blocks without blocking and finish on the pool given with it.
//
//   Library::CFileMapReaderMT reader(Root::CSingleton<Library::CDataBlockCache>::ref());
//   if (reader.Open(path, Library::CFile::EAccessMode::Read).IsSuccess())
//       reader.Read(buffer, size, &got);  // on any thread
class CFileMapReaderMT : public CFileMapReaderBase
{
public:
    // One thread's state for one file path.
    struct CFileState
    {
        uint32_t m_nBlockStart = 0;
        uint32_t m_nBlockEnd = 0;  // the current block's decoded range
        std::shared_ptr<const DataBlock> m_pBlock;
        // The block's bytes: copied from without touching the block object, whose reference count other threads
        // change all the time.
        const uint8_t* m_pBytes = nullptr;
        uint32_t m_nPosition = 0;
        uint64_t m_nOpenId = 0;  // the open that the block belongs to
    };

    explicit CFileMapReaderMT(CDataBlockCache& cache);
    CFileMapReaderMT(CDataBlockCache& cache, std::unique_ptr<IDictProvider> provider);
    ~CFileMapReaderMT() override;

    // Refuses files whose header is no container or does not fit the file, logging why; GetHeaderError tells it.
    CReadState Open(const Root::CFilePath& path, EAccessMode mode) override;
    bool Create(const Root::CFilePath& path, EAccessMode mode) override;
    uint32_t GetPosition() override;
    uint32_t GetLength() override;
    // Nothing is written: true.
    bool Flush() override;
    // Any mode but Begin and End counts from the current position. A position past the length is kept but fails.
    bool Seek(int offset, ESeekMode mode) override;
    // Success when at least one byte came; Error at the end, for 0 bytes, and at a block that is corrupt (the
    // count then holds the bytes delivered before it).
    CReadState Read(void* buffer, unsigned int size, unsigned int* bytesRead) override;
    bool Write(const void* buffer, unsigned int size, unsigned int* bytesWritten) override;
    // At once for a local file and for blocks at hand. A streamed file waits for its missing blocks and reads on
    // its source's pool; a range starting at or past the end or blocks that cannot be had fail the future with
    // read_error, a block whose future failed with what the source gave. The reader and the buffer must outlive
    // the future.
    CFuture<AsyncReadResult> ReadAsync(void* buffer, unsigned int offset, unsigned int size) override;
    // Fails unless all size bytes came; the buffer then holds the bytes that did. Resolves when the range has
    // been read through the buffer form of ReadAsync: at once for a local file.
    CFuture<AsyncReadBufferedResult> ReadAsync(unsigned int offset, unsigned int size, DataBuffer&& buffer) override;
    using CFile::ReadAsync;
    // This class reads a local file's parts one after another and gives a ready future; a subclass's parts go
    // through its ReadAsync. For a streamed file any part that fails as ReadAsync fails makes the whole request
    // fail, once the parts before it have finished; the parts after it are not read.
    CFuture<MultiReadAsyncDesc> MultiReadAsync(MultiReadAsyncDesc&& request) override;

    // The calling thread's state for this path. Its position survives reopening the path; its block does not.
    CFileState& GetCurrentFileStateRef();
    // The block cache's key of block index of this open of the file.
    CChunkUid BlockId(uint32_t index) const { return CChunkUid(m_nOpenId, static_cast<int32_t>(index)); }

    // Why the dictionary of this "MAP5" file could not be loaded; null while it loads, when it came or when the
    // file needs none. The blocks that need it fail to decode meanwhile.
    std::exception_ptr GetDictionaryFailure() const;

    // Set by the owner of a "MAPC" file before its first read; not owned.
    CCustomDecoder* m_pCustomDecoder = nullptr;

    // From now on the blocks come from source; reads that wait for blocks finish on pool, which outlives them.
    void AttachStreamedSource(std::unique_ptr<IStreamedBlockSource> source, IExecutor& pool);
    bool IsOnline() const { return m_pStreamedSource != nullptr; }

protected:
    // A local file of this very class.
    bool ReadsAtOnce() const override;

private:
    // Makes block index the state's block, from the block cache, the file or the block source: Error when it
    // is corrupt, Pending while a streamed block is on its way.
    CReadState LoadBlock(CFileState& state, uint32_t index);
    // The rest of a cached block index copied out when the read takes it whole; false when the read ends inside
    // the block (its next read wants the block kept) or the block is not cached.
    bool CopyRestOfCachedBlock(CFileState& state, uint32_t index, unsigned int& remaining, unsigned char*& destination,
                               unsigned int* bytesRead);
    // Block index read from the file and decoded into a new block.
    CReadState LoadLocalBlock(uint32_t index, std::shared_ptr<DataBlock>& block);
    // The compressed block of a streamed file, decoded into a new block.
    CReadState LoadStreamedBlock(uint32_t index, std::shared_ptr<DataBlock>& block);
    // A streamed range: resolved at once when its blocks are at hand, failed at once (the failure of a whole
    // multi-part read) when they cannot be had, else once they arrived.
    CFuture<AsyncReadResult> ReadStreamedAsync(void* buffer, unsigned int offset, unsigned int size,
                                               const char* outsideMessage, std::atomic<uint32_t>& lastReport);

    FilePathHash m_pathHash;
    // Tells this open's blocks from those of any other file or open, in the block cache and in the threads' states.
    uint64_t m_nOpenId = 0;
    CDataBlockCache& m_cache;
    // Of a local file; a streamed one never reads its table.
    CMapBlockTable m_table;
    std::shared_ptr<ZSTDObjectHolder> m_pDictionary;
    std::unique_ptr<IDictProvider> m_pDictionaryProvider;
    // Null for a local file.
    std::unique_ptr<IStreamedBlockSource> m_pStreamedSource;
    IExecutor* m_pStreamedReads = nullptr;
};

namespace Detail
{
// Copies from the thread's current block at its position: min(what the block holds from there, remaining)
// bytes, advancing position, destination and the count. False without copying when the position lies outside
// the block; else true when nothing remains.
bool ReadActualBlock(CFileMapReaderMT::CFileState& state, unsigned int& remaining, unsigned char*& destination,
                     unsigned int* bytesRead);
}  // namespace Detail
}  // namespace Library
