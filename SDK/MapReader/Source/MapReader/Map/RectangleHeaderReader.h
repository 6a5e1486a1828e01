#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/File/CReadState.h"
#include "MapReader/Source/MapReader/Map/Structures.h"

#include <cstdint>
#include <memory>

// Reads the header and element table of one rectangle of a road-level or area file into a RectangleHandle. A
// header is refused (read_error, or Error) when its tag is not "TCER", its count passes the 128 slots, its table
// lies outside the file or any read fails or comes short.
namespace RectangleHeaderReader
{
// A negative position names no header and fails at once.
// The handle of the rectangle whose header lies at position: the file's two reads (header, then table) each
// continue on the thread that completes the one before. A count of 0 gives a loaded handle without elements.
Library::CFuture<RectangleHandle> ReadAsync(std::shared_ptr<Library::CFile> file, int32_t position,
                                            const Library::CIso& iso);
// The same on the calling thread into a new handle; a count of 0 is an Error here.
Library::CReadState Read(const std::shared_ptr<Library::CFile>& file, int32_t position, const Library::CIso& iso,
                         RectangleHandle& handle);
}  // namespace RectangleHeaderReader
