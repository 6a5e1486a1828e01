#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Library
{
class CFile;
}  // namespace Library

namespace MapReader
{
// size bytes at offset of file, or a failure with Library::CFile::read_error naming the map, the file and the range
// (MapFileErrors.h), before any buffer is sized, when the range does not lie inside the file, and when the read
// fails or brings fewer; size 0 reads nothing. The request holds the file until the read has ended.
Library::CFuture<std::vector<uint8_t>> ReadExactly(std::shared_ptr<Library::CFile> file, uint32_t offset,
                                                   uint32_t size);
// The same into a buffer lent by the caller, grown to twice size when it is shorter than size; the future gives it
// back with the bytes read at its start.
Library::CFuture<std::vector<uint8_t>> ReadExactlyInto(std::shared_ptr<Library::CFile> file, uint32_t offset,
                                                       uint32_t size, std::vector<uint8_t> buffer);

// The read of ReadExactly as the file leaves it: the bytes when it has completed (its failure thrown, the range
// checked first as there), else null and the future of them in pending.
std::optional<std::vector<uint8_t>> StartReadExactly(std::shared_ptr<Library::CFile> file, uint32_t offset,
                                                     uint32_t size, Library::CFuture<std::vector<uint8_t>>& pending);

// The read of ReadExactly into destination (size bytes long) when the file reads at once, as a local file does:
// true with the bytes there, false, reading nothing, for a file that does not; its failures thrown as ReadFailure.
bool ReadExactlyAtOnce(Library::CFile& file, uint32_t offset, uint32_t size, uint8_t* destination);

// ContinueAfterRead(ReadExactly(file, offset, size), step, pool) with step given the bytes themselves: on the spot
// when the read completes at once, as a local file's does, without a future of the bytes between the two.
//
//   ReadExactlyThen(file, offset, size, [](std::vector<uint8_t> bytes) { return Parse(bytes); }, pool);
template <class F>
auto ReadExactlyThen(std::shared_ptr<Library::CFile> file, uint32_t offset, uint32_t size, F&& step,
                     Library::IExecutor& pool)
{
    using U = Library::Internal::FutureValueT<std::invoke_result_t<F&, std::vector<uint8_t>>>;
    Library::CFuture<std::vector<uint8_t>> pending;
    std::optional<std::vector<uint8_t>> bytes;
    try
    {
        bytes = StartReadExactly(std::move(file), offset, size, pending);
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<U>(std::current_exception());
    }
    if (bytes)
        return Library::CFuture<U>(OnTheSpot([&step, &bytes] { return step(std::move(*bytes)); }));
    return Library::CFuture<U>(pending.Then(
        nullptr,
        [next = std::forward<F>(step)](Library::CFuture<std::vector<uint8_t>> read) mutable
        { return next(read.GetValue()); },
        pool));
}
}  // namespace MapReader
