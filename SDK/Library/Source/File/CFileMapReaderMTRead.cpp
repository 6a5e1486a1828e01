#include "Library/Source/File/CFileMapReaderMT.h"

#include "Library/Source/File/MapBlockLoader.h"
#include "Library/Source/File/ZSTDObjectHolder.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/FileSystem/Filesystem.h"

#include <algorithm>
#include <cstring>

namespace Library
{
namespace
{
// The container's bytes through the file layer, at the calling thread's own position of the handle.
class CHandleSource : public IMapFileSource
{
public:
    explicit CHandleSource(Filesystem::FileHandle handle) : m_hFile(handle) {}

    bool ReadAt(uint32_t offset, void* buffer, uint32_t size) override
    {
        if (size == 0)
            return true;
        // Offsets past 2 GiB wrap through the signed argument and back.
        Filesystem::FileSetPointer(m_hFile, static_cast<int32_t>(offset), 1);
        uint32_t got = 0;
        return Filesystem::FileRead(m_hFile, buffer, size, &got) && got == size;
    }

private:
    Filesystem::FileHandle m_hFile;
};

// Compressed bytes of the calling thread's block loads; grows to the largest block met and stays.
std::vector<unsigned char>& ThreadScratch()
{
    thread_local std::vector<unsigned char> scratch;
    return scratch;
}

void SetBlock(CFileMapReaderMT::CFileState& state, std::shared_ptr<const DataBlock> block, uint32_t start)
{
    state.m_nBlockStart = start;
    state.m_nBlockEnd = start + static_cast<uint32_t>(block->Data().size());
    state.m_pBlock = std::move(block);
}

const char* DescribeBlockError(EMapBlockError error)
{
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
    if (!state.m_pBlock || state.m_nPosition < state.m_nBlockStart || state.m_nPosition >= state.m_nBlockEnd)
        return false;
    const uint32_t offset = state.m_nPosition - state.m_nBlockStart;
    const unsigned int count = std::min(state.m_nBlockEnd - state.m_nPosition, remaining);
    std::memcpy(destination, state.m_pBlock->Data().data() + offset, count);
    state.m_nPosition += count;
    destination += count;
    remaining -= count;
    if (bytesRead)
        *bytesRead += count;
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

    std::vector<uint8_t> decoded;
    if (IsOnline())
    {
        const CReadState loaded = LoadStreamedBlock(index, decoded);
        if (!loaded.IsSuccess())
            return loaded;
    }
    else
    {
        CHandleSource source(m_hFile);
        const EMapBlockError error =
            LoadMapBlock(source, m_layout, index, {m_pDictionary->Get(), m_pCustomDecoder}, ThreadScratch(), decoded);
        if (error != EMapBlockError::None)
        {
            ReportBlockError("block", index, m_strPath, error, GetDictionaryFailure() != nullptr);
            return EReadState::Error;
        }
    }
    SetBlock(state, m_cache.Insert(id, std::make_shared<const DataBlock>(std::move(decoded), id)), start);
    return EReadState::Success;
}

CReadState CFileMapReaderMT::LoadStreamedBlock(uint32_t index, std::vector<uint8_t>& block)
{
    std::vector<unsigned char>& scratch = ThreadScratch();
    bool custom = false;
    uint16_t length = 0;
    const CReadState packed = m_pStreamedSource->ReadBlock(index, scratch, custom, length);
    if (!packed.IsSuccess())
        return packed;
    const EMapBlockError error = DecodeMapBlock(m_layout, index, {m_pDictionary->Get(), m_pCustomDecoder},
                                                scratch.data(), length, custom, block);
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
    unsigned int remaining = state.m_nPosition < length ? std::min(length - state.m_nPosition, size) : 0;
    if (bytesRead)
        *bytesRead = 0;
    if (remaining == 0 || !IsOpen())
        return EReadState::Error;

    auto* destination = static_cast<unsigned char*>(buffer);
    while (!Detail::ReadActualBlock(state, remaining, destination, bytesRead))
    {
        const CReadState loaded = LoadBlock(state, m_layout.BlockOf(state.m_nPosition));
        if (!loaded.IsSuccess())
            return loaded;
    }
    return EReadState::Success;
}
}  // namespace Library
