#pragma once

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"

#include <cstdint>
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
}  // namespace MapReader
