#include "MapReader/Source/MapReader/Map/ReadExactly.h"

#include "Library/Source/File/CFile.h"

namespace MapReader
{
namespace
{
// Checked before a buffer is sized, so that a size read from a lying file cannot ask for gigabytes.
bool InsideTheFile(Library::CFile& file, uint32_t offset, uint32_t size)
{
    return uint64_t{offset} + size <= file.GetLength();
}

Library::CFuture<std::vector<uint8_t>> ReadError()
{
    return Library::MakeExceptionalFuture<std::vector<uint8_t>>(std::make_exception_ptr(Library::CFile::read_error()));
}
}  // namespace

Library::CFuture<std::vector<uint8_t>> ReadExactly(std::shared_ptr<Library::CFile> file, uint32_t offset, uint32_t size)
{
    if (!InsideTheFile(*file, offset, size))
        return ReadError();
    return ReadExactlyInto(std::move(file), offset, size, std::vector<uint8_t>(size));
}

Library::CFuture<std::vector<uint8_t>> ReadExactlyInto(std::shared_ptr<Library::CFile> file, uint32_t offset,
                                                       uint32_t size, std::vector<uint8_t> buffer)
{
    if (!InsideTheFile(*file, offset, size))
        return ReadError();
    // The file layer counts an empty read as a failed one.
    if (size == 0)
        return Library::MakeReadyFuture(std::move(buffer));
    if (buffer.size() < size)
        buffer.resize(2 * size_t{size});
    auto bytes = std::make_shared<std::vector<uint8_t>>(std::move(buffer));
    Library::CFile& reader = *file;
    return reader.ReadAsync(bytes->data(), offset, size)
        .Then(
            [file = std::move(file), bytes, size](Library::CFuture<Library::CFile::AsyncReadResult> read)
            {
                const Library::CFile::AsyncReadResult result = read.GetValue();
                result.CheckResult();
                if (result.m_nBytesRead != size)
                    throw Library::CFile::read_error();
                return std::move(*bytes);
            });
}
}  // namespace MapReader
