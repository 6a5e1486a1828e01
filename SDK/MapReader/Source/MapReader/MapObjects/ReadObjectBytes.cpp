#include "MapReader/Source/MapReader/MapObjects/ReadObjectBytes.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"

namespace MapReader
{
Library::CFuture<std::vector<uint8_t>> ReadObjectBytes(std::shared_ptr<Library::CFile> file, uint32_t offset,
                                                       uint32_t size)
{
    if (uint64_t{offset} + size > file->GetLength())
        return Library::MakeExceptionalFuture<std::vector<uint8_t>>(
            std::make_exception_ptr(Library::CFile::read_error()));
    // The file layer counts an empty read as a failed one.
    if (size == 0)
        return Library::MakeReadyFuture(std::vector<uint8_t>());
    return ReadExactly(std::move(file), offset, size);
}
}  // namespace MapReader
