/*
 * Joins a map's height-map file to the object that decodes its blocks: Adopt hangs the height map
 * on the block-compressed reader, and Init has the height map read its header from the opened
 * file.
 */
#include "MapReader/Source/MapReader/Terrain/TerrainFile.h"

#include "Library/Source/File/CFileMapReaderMT.h"
#include "MapReader/Source/MapReader/Terrain/TerrainHeightMap.h"

CTerrainFile::CTerrainFile(MapReader::IMapServices& services)
    : CMapFile(services), m_pHeightMap(std::make_shared<CTerrainHeightMap>())
{
}

CTerrainFile::~CTerrainFile() = default;

bool CTerrainFile::Init()
{
    const std::shared_ptr<Library::CFile> file = GetFileHandle();
    return file && m_pHeightMap->Init(*file);
}

std::shared_ptr<Library::CFile> CTerrainFile::Adopt(std::shared_ptr<Library::CFile> file)
{
    auto* reader = dynamic_cast<Library::CFileMapReaderMT*>(file.get());
    // A plain or memory-mapped file has no coded blocks to decode.
    if (!reader)
        return file;
    // The reader gets a bare pointer, which does not keep the height map alive.
    reader->m_pCustomDecoder = m_pHeightMap.get();
    struct FileWithDecoder
    {
        std::shared_ptr<Library::CFile> file;
        std::shared_ptr<CTerrainHeightMap> decoder;
    };
    // The returned pointer addresses the file but counts references to the bundle, so the last
    // holder releases both.
    auto bundle = std::make_shared<FileWithDecoder>(FileWithDecoder{std::move(file), m_pHeightMap});
    return std::shared_ptr<Library::CFile>(bundle, bundle->file.get());
}
