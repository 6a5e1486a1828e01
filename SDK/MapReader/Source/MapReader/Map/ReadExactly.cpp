#include "MapReader/Source/MapReader/Map/ReadExactly.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/Map/MapFileErrors.h"

namespace MapReader
{
namespace
{
// Checked before a buffer is sized, so that a size read from a lying file cannot ask for gigabytes.
bool InsideTheFile(Library::CFile& file, uint32_t offset, uint32_t size)
{
    return uint64_t{offset} + size <= file.GetLength();
}

Library::CFuture<std::vector<uint8_t>> ReadError(const Library::CFile& file, uint32_t offset, uint32_t size)
{
    return Library::MakeExceptionalFuture<std::vector<uint8_t>>(std::make_exception_ptr(ReadFailure(file, offset, size)));
}
}  // namespace

Library::CFuture<std::vector<uint8_t>> ReadExactly(std::shared_ptr<Library::CFile> file, uint32_t offset, uint32_t size)
{
    if (!InsideTheFile(*file, offset, size))
        return ReadError(*file, offset, size);
    return ReadExactlyInto(std::move(file), offset, size, std::vector<uint8_t>(size));
}

Library::CFuture<std::vector<uint8_t>> ReadExactlyInto(std::shared_ptr<Library::CFile> file, uint32_t offset,
                                                       uint32_t size, std::vector<uint8_t> buffer)
{
    if (!InsideTheFile(*file, offset, size))
        return ReadError(*file, offset, size);
    // The file layer counts an empty read as a failed one.
    if (size == 0)
        return Library::MakeReadyFuture(std::move(buffer));
    if (buffer.size() < size)
        buffer.resize(2 * size_t{size});
    // The step owns the buffer while the read fills it: moving a vector keeps its bytes where they are.
    uint8_t* const destination = buffer.data();
    Library::CFile& reader = *file;
    const Library::CFuture<Library::CFile::AsyncReadResult> read = reader.ReadAsync(destination, offset, size);
    auto finish = [file = std::move(file), bytes = std::move(buffer), offset,
                   size](Library::CFuture<Library::CFile::AsyncReadResult> read) mutable
    {
        bool whole = false;
        try
        {
            const Library::CFile::AsyncReadResult result = read.GetValue();
            whole = result.m_bSuccess && result.m_nBytesRead == size;
        }
        catch (const Library::CFile::read_error&)
        {
            // said again with the file and the place
        }
        if (!whole)
            throw ReadFailure(*file, offset, size);
        return std::move(bytes);
    };
    return read.IsReady() ? StepAfterCompletedRead(read, std::move(finish)) : read.Then(std::move(finish));
}
}  // namespace MapReader
