#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Library
{
class CDataBlockCache;
class CFile;
class CIso;
class IExecutor;
}  // namespace Library

namespace Root
{
class CFilePath;
}  // namespace Root

namespace MapReader
{
class CMMFMap;
class CRoadsCache;
class SpeedProfileCurvesCache;

// A map file opened, or why it was refused.
struct OpenedMapFile
{
    std::shared_ptr<Library::CFile> file;
    // With a null file, what a map error says after the file's name: "does not open", "has a header that ...".
    std::string refusal;
};

// What the country maps, their readers and the objects they hand out ask of the map manager that owns the maps: the
// one way to reach a loaded map, the reader pool and the caches. The manager implements it and outlives its maps;
// readers are handed it, objects keep the services they were made with; tests give their own.
class IMapServices
{
public:
    virtual ~IMapServices() = default;

    // A new file object over a map file, opened for reading, or for reading and writing when online (the cache
    // file of a streamed map, which must be a Library::CFileMapReaderMT); or why it does not open.
    virtual OpenedMapFile OpenMapFile(const Root::CFilePath& path, bool online) = 0;
    // The decoded blocks that all block-compressed map files share.
    virtual Library::CDataBlockCache& GetDataBlockCache() = 0;
    // The loaded map of a code; null when none is loaded under it.
    virtual std::shared_ptr<const CMMFMap> FindMap(const Library::CIso& iso) = 0;
    // The codes of the loaded maps, in the manager's order.
    virtual std::vector<Library::CIso> GetLoadedMaps() const = 0;
    // Every loaded map, in the manager's order; the routing graph follows junctions across their borders.
    virtual std::vector<std::shared_ptr<const CMMFMap>> GetLoadedMMFMaps() { return {}; }
    // The country of a regional map that has been loaded; any other code as it is.
    virtual Library::CIso GetRegionCountryIso(const Library::CIso& iso) const = 0;

    // The pool on which map reading continues.
    virtual Library::IExecutor& GetReaderPool() = 0;
    // The road lists of the last road tiles read, by tile id.
    virtual CRoadsCache& GetRoadsCache() = 0;
    // The speed-profile curves of the loaded maps.
    virtual SpeedProfileCurvesCache& GetSpeedProfileCache() = 0;
};

// How readers take the services: objects they make keep a share, so an object handed out cannot outlive them.
using MapServicesPtr = std::shared_ptr<IMapServices>;
}  // namespace MapReader
