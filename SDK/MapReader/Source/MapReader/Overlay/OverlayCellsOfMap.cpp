/*
 * Fetches a map's routing overlay file, reads it whole while the calling thread waits, and hands
 * the bytes to ReadOverlayCells. The outcome has three forms: cells, a refusal text, or neither
 * when the map has no such file.
 */
#include "MapReader/Source/MapReader/Overlay/OverlayCellsOfMap.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Overlay/OverlayCellsBytes.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/ErrorText.h"
#include "Library/Source/File/CFile.h"

#include <chrono>
#include <span>

namespace MapReader
{
namespace
{
// A file of 32 million junctions; a longer length is a lie, which must not size an allocation.
constexpr uint32_t kLongestFile = 256u << 20;
constexpr auto kReadDeadline = std::chrono::seconds(60);
}  // namespace

MapOverlayCells LoadOverlayCells(const CMMFMap& map)
{
    const std::shared_ptr<Library::CFile> file = map.GetFileHandle(MfpOverlayFile);
    if (!file)
        return {};
    const uint32_t length = file->GetLength();
    // Checked before the read, since the length is also the size of the buffer asked for.
    if (length > kLongestFile)
        return {nullptr, "the routing overlay file is longer than any map's"};
    try
    {
        Library::CFuture<Library::CFile::AsyncReadBufferedResult> read = file->ReadAsync(0, length);
        if (read.WaitFor(kReadDeadline) != Library::EFutureStatus::Ready)
            return {nullptr, "the routing overlay file did not read within a minute"};
        const Library::CFile::AsyncReadBufferedResult bytes = read.GetValue();
        // A read that succeeds but returns another number of bytes is refused too, because the
        // span below is built with length.
        if (!bytes.m_bSuccess || bytes.m_data.m_nSize != length)
            return {nullptr, "the routing overlay file did not read whole"};
        // The parser copies the values into vectors of its own, so the cells do not refer to the
        // read buffer.
        OverlayCellsRead cells = ReadOverlayCells(std::span<const uint8_t>(bytes.m_data.m_pData, length));
        if (cells.error != EOverlayFileError::None)
            return {nullptr, std::string("the routing overlay file ") + DescribeOverlayFileError(cells.error)};
        return {std::move(cells.cells), {}};
    }
    catch (...)
    {
        return {nullptr, "the routing overlay file did not read: " + Library::ErrorText(std::current_exception())};
    }
}
}  // namespace MapReader
