/*
 * Serves plain reads block by block. Read copies from the calling thread's current block, else
 * from the shared cache, and only then has LoadBlock fetch and decode the block from the file or
 * the block source. LoadBlock puts a decoded block into the cache and makes it the thread's
 * current one, and the loop in Read copies from it on its next turn. Compressed bytes pass through
 * a scratch buffer of the thread, so loads on different threads do not meet there.
 */
#include "Library/Source/File/CFileMapReaderMT.h"

#include "Library/Source/File/MapBlockLoader.h"
#include "Library/Source/File/ZSTDObjectHolder.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/FileSystem/Filesystem.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace Library
{
namespace
{
// The container's bytes through the file layer, read at their offset: block loads of many threads share the
// handle without waiting for each other. Bytes the open read already are taken from its head.
class CHandleSource : public IMapFileSource
{
public:
    // Owns neither the handle nor the head bytes; both must outlive the object, which
    // LoadLocalBlock makes anew for each load.
    CHandleSource(Filesystem::FileHandle handle, std::span<const unsigned char> head) : m_hFile(handle), m_head(head) {}

    bool ReadAt(uint32_t offset, void* buffer, uint32_t size) override
    {
        // Only a range wholly inside the head is copied: with a head of 4096 bytes, offset 4000
        // and size 96 come from memory, while size 97 is read from the file as a whole. The 64-bit
        // sum keeps large offsets from wrapping into the head.
        if (uint64_t(offset) + size <= m_head.size())
        {
            std::memcpy(buffer, m_head.data() + offset, size);
            return true;
        }
        return Filesystem::FileReadAt(m_hFile, offset, buffer, size, nullptr);
    }

private:
    Filesystem::FileHandle m_hFile;
    std::span<const unsigned char> m_head;
};

// Compressed records of the calling thread's block loads; grows to the largest record met and stays.
std::vector<unsigned char>& ThreadScratch()
{
    // The next load on this thread overwrites the bytes, so a record has to be decoded before
    // another one is loaded.
    thread_local std::vector<unsigned char> scratch;
    return scratch;
}

void SetBlock(CFileMapReaderMT::CFileState& state, std::shared_ptr<const DataBlock> block, uint32_t start)
{
    state.m_nBlockStart = start;
    state.m_nBlockEnd = start + static_cast<uint32_t>(block->Data().size());
    // Taken before the move below, which leaves block null. The pointer stays valid as long as
    // m_pBlock holds the block.
    state.m_pBytes = block->Data().data();
    state.m_pBlock = std::move(block);
}

const char* DescribeBlockError(EMapBlockError error)
{
    // Each text ends the sentence that ReportBlockError starts with the kind, index and path.
    switch (error)
    {
    case EMapBlockError::ReadFailed:
        return "cannot be read";
    case EMapBlockError::BadRecord:
        return "lies outside its file";
    case EMapBlockError::DecodeFailed:
        return "does not decode";
    case EMapBlockError::WrongLength:
        return "decodes to too few bytes";
    case EMapBlockError::None:
        break;
    }
    return "is fine";
}

// kind: "block" or "streamed block".
void ReportBlockError(const char* kind, uint32_t index, const Root::CFilePath& path, EMapBlockError error,
                      bool dictionaryFailed)
{
    // The dictionary is blamed only for a failed decode; a record that cannot be read or lies
    // outside the file fails without it.
    const char* cause =
        error == EMapBlockError::DecodeFailed && dictionaryFailed ? ": its dictionary failed to load" : "";
    MORVA_LOG(Error).Format("CFileMapReaderMT: %s %u of %s %s%s", kind, index, path.GetBuffer(),
                            DescribeBlockError(error), cause);
}
}  // namespace

namespace Detail
{
bool ReadActualBlock(CFileMapReaderMT::CFileState& state, unsigned int& remaining, unsigned char*& destination,
                     unsigned int* bytesRead)
{
    // The end is exclusive, so a position right behind the block counts as outside and makes Read
    // go on to the next block. A seek therefore needs no change to the current block.
    if (!state.m_pBlock || state.m_nPosition < state.m_nBlockStart || state.m_nPosition >= state.m_nBlockEnd)
        return false;
    const uint32_t offset = state.m_nPosition - state.m_nBlockStart;
    // With a block from 65536 to 131072, position 131000 and 100 bytes wanted, 72 are copied and
    // 28 remain. The file's length is not checked here: Read has already limited remaining to it.
    const unsigned int count = std::min(state.m_nBlockEnd - state.m_nPosition, remaining);
    std::memcpy(destination, state.m_pBytes + offset, count);
    state.m_nPosition += count;
    destination += count;
    remaining -= count;
    if (bytesRead)
        *bytesRead += count;
    // False after a copy means that more bytes are wanted from the next block, not that something
    // failed.
    return remaining == 0;
}
}  // namespace Detail

CReadState CFileMapReaderMT::LoadBlock(CFileState& state, uint32_t index)
{
    const CChunkUid id = BlockId(index);
    const uint32_t start = m_layout.BlockStart(index);
    if (std::optional<std::shared_ptr<const DataBlock>> cached = m_cache.Lookup(id))
    {
        SetBlock(state, std::move(*cached), start);
        return EReadState::Success;
    }

    std::shared_ptr<DataBlock> block;
    const CReadState loaded = IsOnline() ? LoadStreamedBlock(index, block) : LoadLocalBlock(index, block);
    // A failed or pending load leaves the state's block and position as they were, so the same
    // read can be tried again.
    if (!loaded.IsSuccess())
        return loaded;
    // The state takes what Insert returns; the local pointer has been moved away.
    SetBlock(state, m_cache.Insert(id, std::move(block)), start);
    return EReadState::Success;
}

bool CFileMapReaderMT::CopyRestOfCachedBlock(CFileState& state, uint32_t index, unsigned int& remaining,
                                             unsigned char*& destination, unsigned int* bytesRead)
{
    // The position must lie inside block index, or the difference wraps; Read derives the index
    // from that position.
    const uint32_t offset = state.m_nPosition - m_layout.BlockStart(index);
    const uint32_t count = m_layout.GetBlockLength() - offset;
    // The size test comes first, so the cache never copies past the destination. It also turns
    // down a shorter last block: with blocks of 65536 bytes and a file of 100000, position 65536
    // gives a count of 65536 but at most 34464 remain, so the block goes through LoadBlock. On
    // false nothing has moved.
    if (count > remaining || !m_cache.CopyFrom(BlockId(index), offset, {destination, count}))
        return false;
    state.m_nPosition += count;
    destination += count;
    remaining -= count;
    if (bytesRead)
        *bytesRead += count;
    return true;
}

CReadState CFileMapReaderMT::LoadLocalBlock(uint32_t index, std::shared_ptr<DataBlock>& block)
{
    CHandleSource source(m_hFile, Head());
    std::vector<unsigned char>& scratch = ThreadScratch();
    // No location, because the index is outside the table or its page could not be read, is
    // reported as a failed read.
    const std::optional<CMapBlockTable::TLocation> location = m_table.Locate(source, index);
    uint32_t packedLength = 0;
    EMapBlockError error =
        location ? ReadMapRecord(source, m_layout, location->entry.offset, location->recordSpan, scratch, packedLength)
                 : EMapBlockError::ReadFailed;
    if (error == EMapBlockError::None)
    {
        // Allocated only once the record is in scratch. No other thread knows the block until
        // LoadBlock inserts it, so it is filled without a lock.
        block = std::make_shared<DataBlock>(m_layout.GetBlockLength(), BlockId(index));
        // The record in scratch starts with its length field, which is skipped here; packedLength
        // counts only the bytes behind it.
        error = DecodeMapBlock(m_layout, index, {m_pDictionary->Get(), m_pCustomDecoder},
                               scratch.data() + CMapFileLayout::kRecordLengthSize, packedLength, location->entry.custom,
                               block->Fill());
    }
    if (error == EMapBlockError::None)
        return EReadState::Success;
    ReportBlockError("block", index, m_strPath, error, GetDictionaryFailure() != nullptr);
    return EReadState::Error;
}

CReadState CFileMapReaderMT::LoadStreamedBlock(uint32_t index, std::shared_ptr<DataBlock>& block)
{
    std::vector<unsigned char>& scratch = ThreadScratch();
    bool custom = false;
    uint16_t length = 0;
    const CReadState packed = m_pStreamedSource->ReadBlock(index, scratch, custom, length);
    // Pending is handed on too, without a log line, as the block is merely on its way.
    if (!packed.IsSuccess())
        return packed;
    block = std::make_shared<DataBlock>(m_layout.GetBlockLength(), BlockId(index));
    // Unlike a record read from the file, the source's bytes carry no length field in front, so
    // decoding starts at the first byte.
    const EMapBlockError error = DecodeMapBlock(m_layout, index, {m_pDictionary->Get(), m_pCustomDecoder},
                                                scratch.data(), length, custom, block->Fill());
    if (error == EMapBlockError::None)
        return EReadState::Success;
    ReportBlockError("streamed block", index, m_strPath, error, GetDictionaryFailure() != nullptr);
    // What the source gave is no block of this file: fetch it again next time.
    m_pStreamedSource->DiscardBlock(index);
    return EReadState::Error;
}

CReadState CFileMapReaderMT::Read(void* buffer, unsigned int size, unsigned int* bytesRead)
{
    CFileState& state = GetCurrentFileStateRef();
    const uint32_t length = GetLength();
    // The position may lie past the length after a seek, so it is compared before the subtraction,
    // which would wrap. With length 1000 and size 200, position 900 gives 100 bytes and position
    // 1200 gives 0, an Error.
    unsigned int remaining = state.m_nPosition < length ? std::min(length - state.m_nPosition, size) : 0;
    if (bytesRead)
        *bytesRead = 0;
    if (remaining == 0 || !IsOpen())
        return EReadState::Error;

    auto* destination = static_cast<unsigned char*>(buffer);
    // Each turn copies bytes, makes the needed block current or leaves. Take blocks of 65536
    // bytes, position 60000 and size 80000, with block 0 current and block 1 cached: 5536 bytes
    // come from the current block, 65536 straight from the cache, and the last 8928 from block 2
    // after LoadBlock, which stays current for the next read.
    while (!Detail::ReadActualBlock(state, remaining, destination, bytesRead))
    {
        // A read that takes the rest of a cached block copies it under the cache's lock: threads reading the same
        // blocks then share no reference count.
        const uint32_t index = m_layout.BlockOf(state.m_nPosition);
        if (CopyRestOfCachedBlock(state, index, remaining, destination, bytesRead))
        {
            // Without this exit the loop would look for a block at the new position, possibly past
            // the end of the file, though nothing is wanted any more.
            if (remaining == 0)
                break;
            continue;
        }
        const CReadState loaded = LoadBlock(state, index);
        // Bytes copied before the failure stay counted and the position stays behind them, so a
        // caller can go on from there after Pending.
        if (!loaded.IsSuccess())
            return loaded;
    }
    return EReadState::Success;
}
}  // namespace Library
