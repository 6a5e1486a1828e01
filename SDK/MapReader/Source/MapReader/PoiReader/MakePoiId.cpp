#include "MapReader/Source/MapReader/PoiReader/MakePoiId.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapContent/MapContentManager.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/Poi/PoiTileLayout.h"
#include "MapReader/Source/MapReader/PoiReader/PoiFileReader.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/Log.h"

#include <memory>
#include <vector>

namespace MapReader::PoiReader
{
Library::CFuture<CObjectId> MakePoiId(IMapServices& services, const Library::CIso& iso, unsigned int offset)
{
    const std::shared_ptr<const CMMFMap> map = services.FindMap(iso);
    if (!map)
    {
        MORVA_LOG(Info) << "(Poi id creator) No map" << iso;
        return Library::MakeExceptionalFuture<CObjectId>(std::make_exception_ptr(no_map(iso)));
    }
    std::shared_ptr<Library::CFile> file = map->GetFileHandle(MfpPoiTreeFile);
    if (!file)
    {
        MORVA_LOG(Info) << "(Poi id creator) No file handle" << MfpPoiTreeFile;
        return Library::MakeExceptionalFuture<CObjectId>(map->NoFileHandle(MfpPoiTreeFile));
    }
    return ContinueAfterRead(
               Helper::GetPoiTrees(*map, file),
               [file, offset](Library::CFuture<PoiTreesPtr> trees)
               { return ReadExactly(file, trees.GetValue()->TileAt(offset), PoiTileLayout::THeader::kSize); },
               services.GetReaderPool())
        .Then(
            [iso, offset](Library::CFuture<std::vector<uint8_t>> tileHeader)
            {
                const PoiTileLayout::THeader header = PoiTileLayout::ReadHeader(tileHeader.GetValue());
                return CPoiIdImpl::Create(Root::CSingleton<CMapContentManager>::ref().GetInternalPoisProvider(), iso,
                                          static_cast<int32_t>(offset),
                                          static_cast<int32_t>(header.multilangTableOffset), /*deprecated=*/false);
            },
            Library::InlineExecutor());
}
}  // namespace MapReader::PoiReader
