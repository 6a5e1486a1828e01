/*
 * Decodes the fixed record of a POI tree file and checks the tree ranges it gives before anything
 * is read from them. The offsets come out of ReadPoiFileHeader unchecked, so they must pass
 * through one of the extent checks first.
 */
#include "MapReader/Source/MapReader/Map/PoiFileHeader.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/Map/StoredRect.h"

namespace MapReader::PoiReader::Detail
{
Library::LONGRECT ExtractLocalRect(const CPoiFileHeaderRaw& header)
{
    return header.localRect;
}

Library::LONGRECT ExtractGlobalRect(const CPoiFileHeaderRaw& header)
{
    return header.globalRect;
}

CPoiFileHeaderRaw ReadPoiFileHeader(const std::vector<uint8_t>& bytes)
{
    if (bytes.size() < CPoiFileHeaderRaw::kSize)
        throw Library::CFile::read_error();
    Library::IStream<unsigned char> stream(bytes.data(), bytes.size());
    CPoiFileHeaderRaw header;
    // The reads follow the stored order and must keep it: two rectangles of 16 bytes and three
    // offsets of 4 make up the 44 bytes.
    header.localRect = ReadStoredRect(stream);
    header.globalRect = ReadStoredRect(stream);
    header.localTreeOffset = stream.Read<uint32_t>();
    header.globalTreeOffset = stream.Read<uint32_t>();
    header.treeEndOffset = stream.Read<uint32_t>();
    return header;
}

TTreeExtent CheckedTreeExtent(uint32_t start, uint32_t end, uint32_t fileLength)
{
    // The order test comes first, so that end - start cannot wrap. From 52 to 64 gives 12 bytes,
    // or 3 words.
    if (end < start || end > fileLength || (end - start) % 4 != 0)
        throw Library::CFile::read_error();
    return {start, end - start};
}

TTreeExtent CheckedSingleTree(uint32_t start, uint32_t end, uint32_t fileLength)
{
    const TTreeExtent extent = CheckedTreeExtent(start, end, fileLength);
    // A binary tree with n inner nodes has n + 1 leaves, 2n + 1 words in all, which is odd.
    if (extent.WordCount() % 2 == 0 && extent.WordCount() != 0)
        throw Library::CFile::read_error();
    return extent;
}

std::vector<uint32_t> TreeWords(const std::vector<uint8_t>& bytes)
{
    std::vector<uint32_t> words(bytes.size() / 4);
    Library::IStream<unsigned char> stream(bytes.data(), bytes.size());
    for (uint32_t& word : words)
        word = stream.Read<uint32_t>();
    return words;
}
}  // namespace MapReader::PoiReader::Detail
