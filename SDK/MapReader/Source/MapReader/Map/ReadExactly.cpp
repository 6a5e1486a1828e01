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

// The bytes when the read brought them all, else ReadFailure.
std::vector<uint8_t> Whole(const Library::CFile& file, uint32_t offset, uint32_t size,
                           const Library::CFile::AsyncReadResult& result, std::vector<uint8_t>&& bytes)
{
    if (!result.m_bSuccess || result.m_nBytesRead != size)
        throw ReadFailure(file, offset, size);
    return std::move(bytes);
}

// The step after the file's read: Whole, a failed read said again with the file and the place. It owns the buffer
// while the read fills it: moving a vector keeps its bytes where they are.
auto Finisher(std::shared_ptr<Library::CFile> file, uint32_t offset, uint32_t size, std::vector<uint8_t> buffer)
{
    return [file = std::move(file), bytes = std::move(buffer), offset,
            size](Library::CFuture<Library::CFile::AsyncReadResult> read) mutable
    {
        std::optional<Library::CFile::AsyncReadResult> result;
        try
        {
            result.emplace(read.GetValue());
        }
        catch (const Library::CFile::read_error&)
        {
            throw ReadFailure(*file, offset, size);
        }
        return Whole(*file, offset, size, *result, std::move(bytes));
    };
}

// The read of size bytes at offset, inside the file, into a buffer at least as long.
std::optional<std::vector<uint8_t>> StartInside(std::shared_ptr<Library::CFile> file, uint32_t offset, uint32_t size,
                                                std::vector<uint8_t> buffer,
                                                Library::CFuture<std::vector<uint8_t>>& pending)
{
    // The file layer counts an empty read as a failed one.
    if (size == 0)
        return buffer;
    uint8_t* const destination = buffer.data();
    // A local file's read needs no future.
    if (const std::optional<Library::CFile::AsyncReadResult> read = file->ReadAtOnce(destination, offset, size))
        return Whole(*file, offset, size, *read, std::move(buffer));
    Library::CFile& reader = *file;
    auto finish = Finisher(std::move(file), offset, size, std::move(buffer));
    Library::CFuture<Library::CFile::AsyncReadResult> read = reader.ReadAsync(destination, offset, size);
    if (!read.IsReady())
    {
        pending = read.Then(std::move(finish), Library::InlineExecutor());
        return std::nullopt;
    }
    // A failed read gives its own failure, as a continuation of it would.
    read.CheckFutureState();
    return finish(std::move(read));
}

Library::CFuture<std::vector<uint8_t>> ReadError(const Library::CFile& file, uint32_t offset, uint32_t size)
{
    return Library::MakeExceptionalFuture<std::vector<uint8_t>>(
        std::make_exception_ptr(ReadFailure(file, offset, size)));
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
    if (buffer.size() < size)
        buffer.resize(2 * size_t{size});
    Library::CFuture<std::vector<uint8_t>> pending;
    try
    {
        std::optional<std::vector<uint8_t>> bytes =
            StartInside(std::move(file), offset, size, std::move(buffer), pending);
        return bytes ? Library::MakeReadyFuture(std::move(*bytes)) : pending;
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<std::vector<uint8_t>>(std::current_exception());
    }
}

bool ReadExactlyAtOnce(Library::CFile& file, uint32_t offset, uint32_t size, uint8_t* destination)
{
    if (!InsideTheFile(file, offset, size))
        throw ReadFailure(file, offset, size);
    if (size == 0)
        return true;
    const std::optional<Library::CFile::AsyncReadResult> read = file.ReadAtOnce(destination, offset, size);
    if (read && (!read->m_bSuccess || read->m_nBytesRead != size))
        throw ReadFailure(file, offset, size);
    return read.has_value();
}

std::optional<std::vector<uint8_t>> StartReadExactly(std::shared_ptr<Library::CFile> file, uint32_t offset,
                                                     uint32_t size, Library::CFuture<std::vector<uint8_t>>& pending)
{
    if (!InsideTheFile(*file, offset, size))
        throw ReadFailure(*file, offset, size);
    return StartInside(std::move(file), offset, size, std::vector<uint8_t>(size), pending);
}
}  // namespace MapReader
