#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MapReader
{
// One encoded image file, as the landmark file stores it; the map view's image loader decodes it.
struct TextureImage
{
    std::vector<char> m_bytes;
};

// A 3D landmark: a textured triangle mesh placed at its hover position. Every index names a vertex.
class ILandMark
{
public:
    virtual ~ILandMark() = default;

    virtual const std::vector<Library::Point3>& GetVertices() const = 0;
    virtual const std::vector<Library::Point2>& GetTexCoords() const = 0;
    // Three per triangle.
    virtual const std::vector<uint16_t>& GetIndices() const = 0;
    // 1e-5 degree; invalid when the model names none.
    virtual const Library::LONGPOSITION& GetHover() const = 0;
    virtual const TextureImage& GetTextureImage() const = 0;
    virtual const CObjectId& GetId() const = 0;
};

// The landmarks of one leaf of a map's landmark tree, read on request.
class ILandMarkTile
{
public:
    virtual ~ILandMarkTile() = default;

    virtual const Library::LONGRECT& GetArea() const = 0;
    virtual const Library::CIso& GetIso() const = 0;
    // The landmarks in record order, all or none. Fails with MapReader::no_map when the map or its landmark file
    // is gone, Library::CFile::read_error when a read fails or a range lies outside the file, std::length_error
    // for a negative model or texture size, and with the format error of a model.
    virtual Library::CFuture<Root::Enumerator<std::shared_ptr<ILandMark>>> GetData() const = 0;
    virtual const CObjectId& GetId() const = 0;
};
}  // namespace MapReader
