/*
 * Loads a rectangle's fixed-size header and the element table it points to, either through chained
 * futures or with blocking reads. Both ways run the header through ParseHeader before they size
 * the table read, because the count it has bounded keeps that read inside a buffer of kSlots
 * records. Both hand the complete table to FillSlots, which marks the handle loaded last. The
 * asynchronous way keeps its buffers in a TRequest shared by its continuations, the blocking one
 * on the stack.
 */
#include "MapReader/Source/MapReader/Map/RectangleHeaderReader.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"

#include <array>
#include <optional>

namespace
{
constexpr uint32_t kHeaderSize = 9;

// Not packed, so padding makes it larger than the nine bytes on disk; it is filled field by field.
struct TRectangleHeader
{
    uint32_t tag;
    uint8_t count;
    int32_t tablePosition;
};

// The header's fields when it is one this reader accepts.
std::optional<TRectangleHeader> ParseHeader(const uint8_t (&bytes)[kHeaderSize])
{
    Library::IStream<unsigned char> stream(bytes, kHeaderSize);
    // Braces evaluate their items from left to right, which keeps the three reads in disk order;
    // as function arguments their order would be unspecified.
    const TRectangleHeader header{stream.Read<uint32_t>(), stream.Read<uint8_t>(), stream.Read<int32_t>()};
    if (header.tag != RectangleHandle::kTag || header.count > RectangleHandle::kSlots || header.tablePosition < 0)
        return std::nullopt;
    return header;
}

void CheckComplete(const Library::CFile::AsyncReadResult& result, uint32_t size)
{
    result.CheckResult();
    if (result.m_nBytesRead != size)
        throw Library::CFile::read_error();
}

// Every slot 0xFF, then each record in table order into the slot of its id; a later record of an id wins.
void FillSlots(RectangleHandle& handle, const TRectangleHeader& header, const RECTELEMENT* table,
               const std::shared_ptr<Library::CFile>& file, const Library::CIso& iso)
{
    handle.m_dwTag = header.tag;
    handle.m_byCount = header.count;
    handle.m_nTablePos = header.tablePosition;
    handle.m_records.fill(RECTELEMENT{0xFF, {0xFF, 0xFF, 0xFF}, 0xFFFFFFFF, 0xFFFFFFFF});
    for (uint8_t i = 0; i < header.count; ++i)
    {
        const RECTELEMENT& record = table[i];
        // The id indexes the array, so 128 would write past its end.
        if (record.m_byId >= RectangleHandle::kSlots)
            continue;
        handle.m_records[record.m_byId] = record;
        // Id 0 sets bit 1 and id 30 sets bit 31; id 31 would need a shift by 32, which is
        // undefined for a 32-bit value.
        if (record.m_byId <= 30)
            handle.m_dwMask |= 1u << (record.m_byId + 1);
    }
    handle.m_pFile = file;
    handle.m_iso = iso;
    handle.m_bLoaded = true;
}

// What one asynchronous request reads into; shared by its steps.
struct TRequest
{
    std::shared_ptr<Library::CFile> file;
    Library::CIso iso;
    uint8_t header[kHeaderSize] = {};
    std::array<RECTELEMENT, RectangleHandle::kSlots> table;
};
}  // namespace

namespace RectangleHeaderReader
{
Library::CFuture<RectangleHandle> ReadAsync(std::shared_ptr<Library::CFile> file, int32_t position,
                                            const Library::CIso& iso)
{
    if (position < 0)
        return Library::MakeExceptionalFuture<RectangleHandle>(std::make_exception_ptr(Library::CFile::read_error()));
    auto request = std::make_shared<TRequest>();
    request->file = std::move(file);
    request->iso = iso;
    Library::CFile& reader = *request->file;
    // The continuation's copy of request keeps the destination buffer and the file alive until the
    // read has ended, even after this function has returned.
    return reader.ReadAsync(request->header, position, kHeaderSize)
        .Then(
            [request](Library::CFuture<Library::CFile::AsyncReadResult> read)
            {
                CheckComplete(read.GetValue(), kHeaderSize);
                const std::optional<TRectangleHeader> header = ParseHeader(request->header);
                if (!header)
                    throw Library::CFile::read_error();
                // At most 128 * 12 = 1536 bytes, the size of request->table.
                const uint32_t tableSize = header->count * sizeof(RECTELEMENT);
                // Holds the header by value, since the optional it comes from may be gone by the
                // time the table read completes.
                auto fill = [request, header = *header]
                {
                    RectangleHandle handle;
                    FillSlots(handle, header, request->table.data(), request->file, request->iso);
                    return handle;
                };
                if (tableSize == 0)
                    return Library::MakeReadyFuture(fill());
                return request->file
                    ->ReadAsync(request->table.data(), static_cast<uint32_t>(header->tablePosition), tableSize)
                    .Then(
                        [fill, tableSize](Library::CFuture<Library::CFile::AsyncReadResult> table)
                        {
                            CheckComplete(table.GetValue(), tableSize);
                            return fill();
                        },
                        Library::InlineExecutor());
            },
            Library::InlineExecutor());
}

Library::CReadState Read(const std::shared_ptr<Library::CFile>& file, int32_t position, const Library::CIso& iso,
                         RectangleHandle& handle)
{
    // Cleared first, so that every early return below leaves the handle marked as not loaded.
    handle.m_bLoaded = false;
    if (position < 0 || !file->Seek(position, Library::CFile::ESeekMode::Begin))
        return Library::EReadState::Error;
    handle.m_dwHeaderOffset = static_cast<uint32_t>(position);
    uint8_t bytes[kHeaderSize] = {};
    Library::CReadState state = file->ReadData(bytes);
    if (!state.IsSuccess())
        return state;
    const std::optional<TRectangleHeader> header = ParseHeader(bytes);
    if (!header || header->count == 0)
        return Library::EReadState::Error;
    // Read into a local table, so a failed or short read leaves the handle's slots as they were.
    std::array<RECTELEMENT, RectangleHandle::kSlots> table;
    const unsigned int tableSize = header->count * sizeof(RECTELEMENT);
    unsigned int got = 0;
    if (!file->Seek(header->tablePosition, Library::CFile::ESeekMode::Begin))
        return Library::EReadState::Error;
    state = file->Read(table.data(), tableSize, &got);
    if (!state.IsSuccess())
        return state;
    if (got != tableSize)
        return Library::EReadState::Error;
    FillSlots(handle, *header, table.data(), file, iso);
    return Library::EReadState::Success;
}
}  // namespace RectangleHeaderReader
