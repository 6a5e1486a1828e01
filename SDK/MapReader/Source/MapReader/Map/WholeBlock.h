#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace MapReader
{
// Runs parse over a stream of the block's bytes. A block that ends before what its counts announce is a rejected
// record: the stream's out_of_range becomes Library::CFile::read_error, as a failed read does.
template <class Parse> auto ParseWholeBlock(const std::vector<uint8_t>& block, Parse&& parse)
{
    Library::IStream<unsigned char> stream(block.data(), block.size());
    try
    {
        return parse(stream);
    }
    catch (const Library::IStream<unsigned char>::out_of_range&)
    {
        throw Library::CFile::read_error();
    }
}

// The length bytes at position of file: ReadExactly.
inline Library::CFuture<std::vector<uint8_t>> ReadWithinFile(std::shared_ptr<Library::CFile> file, uint32_t position,
                                                             uint32_t length)
{
    return ReadExactly(std::move(file), position, length);
}

// The future of parse(bytes) over ReadWithinFile, run once the bytes are read: at once when they were at hand, else
// on pool.
template <class Parse>
auto ReadAndParseBlock(std::shared_ptr<Library::CFile> file, uint32_t position, uint32_t length,
                       Library::IExecutor& pool, Parse&& parse)
{
    return ContinueAfterRead(
        ReadWithinFile(std::move(file), position, length),
        [parse = std::forward<Parse>(parse)](Library::CFuture<std::vector<uint8_t>> read)
        { return parse(read.GetValue()); },
        pool);
}
}  // namespace MapReader
