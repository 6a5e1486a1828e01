#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapFileType.h"
#include "MapReader/Source/MapReader/MapObjects/Exit.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <cstdint>
#include <memory>

namespace MapReader
{
// The motorway exits of one map rectangle.
class IExitTile
{
public:
    using Ptr = std::shared_ptr<IExitTile>;
    using Enumerator = std::unique_ptr<Root::IEnumerator<IExit::Ptr>>;

    virtual ~IExitTile() = default;

    virtual const Library::LONGRECT& GetArea() const = 0;
    virtual const Library::CIso& GetIso() const = 0;
    virtual const CObjectId& GetId() const = 0;
    virtual Library::CFuture<Enumerator> GetData() = 0;
};

// An exit block of a map file, read anew on every GetData.
//
//   MapReader::CExitTile tile(Library::CIso("deu"), rect, blockOffset, blockSize, MfpLevel2File);
//   tile.GetData().Then([](auto exits) { if (auto all = exits.GetValue()) ... }, Library::InlineExecutor());
class CExitTile final : public IExitTile
{
public:
    // The id takes the version of the loaded map (0 when it is not loaded).
    CExitTile(MapServicesPtr services, const Library::CIso& iso, const Library::LONGRECT& area, int32_t offset,
              int32_t size, EMapFileType fileType);

    const Library::LONGRECT& GetArea() const override { return m_area; }
    const Library::CIso& GetIso() const override { return m_iso; }
    const CObjectId& GetId() const override { return m_id; }
    // The exits in the area, parsed on the map reader's pool; a null enumerator, at once, when the map or its
    // file is missing. Fails with Library::CFile::read_error when the block cannot be read or is not whole.
    Library::CFuture<Enumerator> GetData() override;

private:
    MapServicesPtr m_pServices;
    Library::CIso m_iso;
    Library::LONGRECT m_area;
    int32_t m_nOffset;
    int32_t m_nSize;
    EMapFileType m_fileType;
    CObjectId m_id;
};
}  // namespace MapReader
