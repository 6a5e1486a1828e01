/*
 * Turns a model file or memory block into vertex streams of a geometry object. LoadFromFile reads
 * the bytes and passes them to Load, which has Model3dm::Read parse them into a separate TModel
 * and only then touches the object. The number of vertices already held is passed into the parser,
 * so the new indices come back counted from the object's first vertex. After the streams are
 * uploaded, name, origin, bounds and drawing properties follow.
 */
#include "Renderer/Source/3D/Utils/CModelLoader.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Utils/ModelRecords.h"

#include "Library/Source/File/CFile.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <vector>

namespace Renderer
{
namespace
{
// Grows the stream's array to at least the size and writes the values from the first entry on; the stream is
// then uploaded whole.
template <class T> void Append(CVertexStream<T>& stream, size_t first, const std::vector<T>& values)
{
    std::vector<T>& array = stream.LockArray();
    if (!values.empty())
    {
        // Never shrinks the array, and lines values up with their vertices: with 40 entries held,
        // first = 100 and 20 values, it grows to 120 and fills from entry 100.
        array.resize(std::max(array.size(), first + values.size()));
        std::copy(values.begin(), values.end(), array.begin() + static_cast<std::ptrdiff_t>(first));
    }
}
}  // namespace

bool CModelLoader::Load(CGeometryObject* object, const uint8_t* data, unsigned int size, bool swapYZ,
                        Library::LONGPOSITION* position)
{
    const CVertexBuffer* existing = object->GetVertexBufferPointer();
    const CVertexStream<Library::Point3>* positions = existing != nullptr ? existing->GetVerticesStream() : nullptr;
    Model3dm::TOptions options;
    options.m_bSwapYZ = swapYZ;
    options.m_bReportOrigin = position != nullptr;
    // Must be taken before parsing, since both the index offsets and the vertex limit depend on
    // it.
    options.m_nBaseVertices = positions != nullptr ? positions->GetElementCount() : 0;
    Model3dm::TModel model;
    if (std::optional<std::string> refused = Model3dm::Read(data, size, options, model))
    {
        MORVA_LOG(Error) << "3dm model refused: " << *refused;
        return false;
    }

    CVertexBuffer* buffer = object->GetVertexBuffer();
    auto* vertices = buffer->GetVerticesStreamSafe(false, false, 0);
    auto* texCoords = buffer->GetTexCoordsStreamSafe(false, false, 0);
    auto* colors = buffer->GetColorsStreamSafe(false, false, 0);
    auto* indices = buffer->GetIndicesStreamSafe(false, false, 0);
    const size_t first = options.m_nBaseVertices;
    Append(*vertices, first, model.m_vecPositions);
    Append(*texCoords, first, model.m_vecTexCoords);
    Append(*colors, first, model.m_vecColors);
    // Indices go after the existing indices, not at first; their values already include the base
    // vertices.
    Append(*indices, indices->GetElementCount(), model.m_vecIndices);
    vertices->UnlockArray(UcUpload);
    texCoords->UnlockArray(UcUpload);
    colors->UnlockArray(UcUpload);
    indices->UnlockArray(UcUpload);
    // A model without texture coordinates or colours adds nothing to those streams, so they may
    // still be empty here.
    buffer->DeleteEmptyStreams();

    if (model.m_bNamed)
        object->SetObjectName(model.m_strName);
    if (position != nullptr)
        *position = model.m_Origin;
    // Has to follow the appends, so that the bounds cover the new vertices.
    object->RecomputeBounds(nullptr, 0, 0);
    object->SetProperties(CGeometryObject::DgFarBackground, CObject3D::TtCameraAndObject, CGeometryObject::VtBBox,
                          false);
    return true;
}

bool CModelLoader::LoadFromFile(CGeometryObject* object, const Root::CFilePath& path, bool swapYZ)
{
    Library::CFile file;
    if (!file.Open(path, Library::CFile::EAccessMode::Read).IsSuccess())
        return false;
    std::vector<uint8_t> bytes(file.GetLength(), 0);
    unsigned int read = 0;
    // An empty file skips the read and reaches Load with size 0, which the parser refuses as
    // shorter than its header.
    if (!bytes.empty())
        file.Read(bytes.data(), static_cast<unsigned int>(bytes.size()), &read);
    file.Close();
    return Load(object, bytes.data(), static_cast<unsigned int>(bytes.size()), swapYZ, nullptr);
}
}  // namespace Renderer
