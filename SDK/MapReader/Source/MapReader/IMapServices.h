#pragma once

#include <memory>
#include <vector>

namespace Library
{
class CDataBlockCache;
class CFile;
class CIso;
}  // namespace Library

namespace Root
{
class CFilePath;
}  // namespace Root

namespace MapReader
{
class CMMFMap;

// What the country maps ask of the map manager that owns them. The manager implements it and outlives its maps;
// tests give their own.
class IMapServices
{
public:
    virtual ~IMapServices() = default;

    // A new file object over a map file, opened for reading, or for reading and writing when online (the cache
    // file of a streamed map, which must be a Library::CFileMapReaderMT); null when it does not open.
    virtual std::shared_ptr<Library::CFile> OpenMapFile(const Root::CFilePath& path, bool online) = 0;
    // The decoded blocks that all block-compressed map files share.
    virtual Library::CDataBlockCache& GetDataBlockCache() = 0;
    // The loaded map of a code; null when none is loaded under it.
    virtual std::shared_ptr<const CMMFMap> FindMap(const Library::CIso& iso) = 0;
    // Every loaded map, in the manager's order; the routing graph follows junctions across their borders.
    virtual std::vector<std::shared_ptr<const CMMFMap>> GetLoadedMMFMaps() { return {}; }
};
}  // namespace MapReader
