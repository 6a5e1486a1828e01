#pragma once

#include "MapReader/Source/MapReader/MMFMapFile.h"

#include <memory>

class CTerrainHeightMap;

// The slot of a map's height-map file ".hmp". Its block-compressed reader decodes the image-coded cell blocks
// through the height map; every holder of the file keeps the height map alive with it.
class CTerrainFile : public CMapFile
{
public:
    explicit CTerrainFile(MapReader::IMapServices& services);
    ~CTerrainFile() override;

    // Opens the file and reads its height map; true for a valid header.
    bool Init();
    // The height map read by Init; a default (invalid) one before.
    std::shared_ptr<const CTerrainHeightMap> GetHeightMap() const { return m_pHeightMap; }

protected:
    std::shared_ptr<Library::CFile> Adopt(std::shared_ptr<Library::CFile> file) override;

private:
    std::shared_ptr<CTerrainHeightMap> m_pHeightMap;
};
