#pragma once

#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/PublicTransport/QuadtreeRectangle.h"
#include "Root/Source/String/CFilePath.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace Library
{
class CDataBlockCache;
}  // namespace Library

class CPTFileReader;

// The quad-tree of a public-transport file, read whole on its first use.
class CPTQuadtree
{
public:
    // Reads the tree whose root lies at rootOffset; false when the file is short, the root lies outside it or
    // the tree is deeper or larger than the file can hold.
    bool Parse(Library::CFile& file, uint32_t rootOffset);
    // Appends the ids of the leaves that rect reaches; neither sorted nor made unique.
    void Lookup(const Library::LONGRECT& rect, std::vector<uint32_t>& ids) const;

private:
    std::unique_ptr<CQuadtreeRectangle> m_pRoot;
};

// One public-transport file "*.pt" of a map folder. All values little-endian, in the decoded content:
//
//   0   u32    magic "1TBP" (0x50425431)
//   4   int32  left, top, right, bottom (1e-5 degree)
//   20  u32    offset of the quad-tree's root node (CQuadtreeRectangle)
class CPTFile
{
public:
    struct THeader
    {
        Library::LONGRECT m_rect = Library::LONGRECT::Invalid;
        uint32_t m_nRootOffset = 0;
    };

    explicit CPTFile(Library::CDataBlockCache& cache);
    ~CPTFile();

    // Opens the file and reads its header; false (nothing kept open) when the file does not open, lacks the magic,
    // is shorter than its header, or its rectangle is inverted (equal edges pass).
    bool Init(const Root::CFilePath& path);

    const THeader& GetHeader() const { return m_header; }
    const Library::LONGRECT& GetRectangle() const { return m_header.m_rect; }
    // The tree, read on the first call; null when it cannot be read.
    const CPTQuadtree* GetQuadtree();
    std::shared_ptr<CPTFileReader> GetBaseFile() const { return m_pReader; }

private:
    bool ReadHeader();

    Library::CDataBlockCache& m_cache;
    THeader m_header;
    std::shared_ptr<CPTFileReader> m_pReader;
    std::once_flag m_treeRead;
    std::unique_ptr<CPTQuadtree> m_pQuadtree;
};
