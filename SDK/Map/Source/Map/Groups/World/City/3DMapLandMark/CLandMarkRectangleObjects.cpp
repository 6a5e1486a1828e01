/*
 * Turns one landmark tile into drawable models. ProcessGeometry starts the read through StartRead
 * and, once a finished load is handed back and the frame's build limit allows, passes it to
 * ConstructGeometry, which calls AddModel for each landmark. AddModel checks the geometry and
 * decodes the image before it stores anything, then fills the vertex buffer and keeps model and
 * image side by side. AddGeometryObjects draws the models, while GetImage serves the decoded
 * images to the textures, which are created here without being loaded.
 */
#include "Map/Source/Map/Groups/World/City/3DMapLandMark/CLandMarkRectangleObjects.h"

#include "Map/Source/Map/Groups/World/PointTiles/CLandMarkManager.h"
#include "Map/Source/Map/Utils/Tiles/TileDataRead.h"

#include "Library/Source/Async/ErrorText.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <string>

namespace Map
{
namespace
{
using LandMarks = Root::Enumerator<std::shared_ptr<MapReader::ILandMark>>;

// Indices 0 to 65535 fit in 16 bits, so exactly 65536 vertices are still accepted.
constexpr size_t kMaxVertices = 65536;

// Why the model cannot be drawn as it is; none when it can.
std::optional<std::string> ModelProblem(const MapReader::ILandMark& landmark)
{
    // The order matters: the emptiness test comes first because AddModel seeds its bounds from the
    // first vertex, and the cheap size tests precede the loops over all elements.
    const std::vector<Library::Point3>& vertices = landmark.GetVertices();
    const std::vector<uint16_t>& indices = landmark.GetIndices();
    if (vertices.empty() || indices.empty())
        return "a model without triangles";
    if (vertices.size() > kMaxVertices)
        return "more vertices than 16-bit indices reach";
    if (landmark.GetTexCoords().size() != vertices.size())
        return "texture coordinates for " + std::to_string(landmark.GetTexCoords().size()) + " of " +
               std::to_string(vertices.size()) + " vertices";
    if (indices.size() % 3 != 0)
        return std::to_string(indices.size()) + " indices, not whole triangles";
    // With 4 vertices the indices 0 to 3 pass and 4 is refused; otherwise a draw would read past
    // the vertex data.
    for (const uint16_t index : indices)
        if (index >= vertices.size())
            return "an index naming no vertex";
    // One NaN or infinity would spoil the bounding box, and with it the lift computed from it.
    for (const Library::Point3& v : vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return "a vertex that is no finite point";
    for (const Library::Point2& t : landmark.GetTexCoords())
        if (!std::isfinite(t.x) || !std::isfinite(t.y))
            return "a texture coordinate that is no finite point";
    if (!landmark.GetHover().IsValid())
        return "no hover position";
    return std::nullopt;
}

// The texture image decoded; none when the bytes are no image the renderer reads.
std::optional<Library::CImage> DecodedImage(const MapReader::TextureImage& encoded)
{
    const std::vector<uint8_t> bytes(encoded.m_bytes.begin(), encoded.m_bytes.end());
    Library::CImage image;
    try
    {
        // A load that reports success but leaves no pixel data counts as a failure too.
        if (!image.Load(bytes, 0, 0, false, false, true) || image.GetData() == nullptr)
            return std::nullopt;
    }
    catch (const std::exception&)
    {
        // An exception is turned into an empty result, so one bad image costs its own landmark and
        // not the rest of the tile.
        return std::nullopt;
    }
    return image;
}

template <class T> void Commit(Renderer::CVertexStream<T>& stream)
{
    // Ends the access begun with LockArray. AddModel calls it once a stream's array is completely
    // filled.
    stream.UnlockArray(Renderer::UcUploadDiscard);
}
}  // namespace

CLandMarkRectangleObjects::CLandMarkRectangleObjects()
{
    m_mapImages.max_load_factor(1.0f);
}

CLandMarkRectangleObjects::~CLandMarkRectangleObjects() = default;

void CLandMarkRectangleObjects::ProcessGeometry(const std::shared_ptr<MapReader::ILandMarkTile>& tile,
                                                const LandMarkLoading& loading, size_t& built)
{
    // The budget test is evaluated before the call, while the read is started only if LoadToBuild
    // runs the lambda. A null result means there is nothing to build in this step.
    const std::shared_ptr<LandMarkLoadContext> load =
        LoadToBuild(built < kBuildsPerFrame, [&] { StartRead(tile, loading); });
    if (load == nullptr)
        return;
    ConstructGeometry(load->landmarks.get(), *load->tile, loading);
    // The sizes are refreshed after the build because GetSize sums the models and images that were
    // just added.
    UpdateSizes();
    m_vecPending.clear();
    // Counts tiles, not models: a tile with fifty landmarks uses one unit of the budget, and so
    // does one whose landmarks were all refused.
    ++built;
}

void CLandMarkRectangleObjects::StartRead(const std::shared_ptr<MapReader::ILandMarkTile>& tile,
                                          const LandMarkLoading& loading)
{
    // Each read gets a context of its own, which keeps the tile alive while the read runs. The
    // first lambda fetches the data, the second stores it in the context for a later
    // ProcessGeometry, and the third only logs.
    StartTileRead<CLandMarkRectangleObjects>(
        *this, std::make_shared<LandMarkLoadContext>(LandMarkLoadContext{tile, nullptr, true}), loading.landmarks,
        loading.workers, loading.engine, {"ReadLandMarkTile", "DeliverLandMarkTile", "FailLandMarkTile"},
        [](const LandMarkLoadContext& load) { return load.tile->GetData(); },
        [](LandMarkLoadContext& load, LandMarks landmarks) { load.landmarks = std::move(landmarks); },
        [](const LandMarkLoadContext& load, std::exception_ptr error) {
            MORVA_LOG(Error) << "Failed to land mark objects. " << load.tile->GetArea() << ": "
                             << Library::ErrorText(error);
        });
}

void CLandMarkRectangleObjects::ConstructGeometry(Root::IEnumerator<std::shared_ptr<MapReader::ILandMark>>* landmarks,
                                                  const MapReader::ILandMarkTile& tile, const LandMarkLoading& loading)
{
    // A load without an enumerator builds no models; ProcessGeometry still counts it as built.
    if (landmarks == nullptr)
        return;
    // Starts from the first landmark wherever the enumerator stood. A null element ends the loop.
    landmarks->Reset();
    for (auto landmark = landmarks->GetNext(); landmark; landmark = landmarks->GetNext())
        AddModel(*landmark, tile, loading);
}

bool CLandMarkRectangleObjects::AddModel(const MapReader::ILandMark& landmark, const MapReader::ILandMarkTile& tile,
                                         const LandMarkLoading& loading)
{
    // The image is decoded only when the geometry has passed, which spares the costlier work for a
    // model that would be refused anyway.
    std::optional<std::string> problem = ModelProblem(landmark);
    std::optional<Library::CImage> image;
    if (!problem)
    {
        image = DecodedImage(landmark.GetTextureImage());
        if (!image)
            problem = "a texture image that does not decode";
    }
    if (problem)
    {
        MORVA_LOG(Error) << "landmark " << landmark.GetId() << " of tile " << tile.GetArea()
                         << " refused: " << *problem;
        return false;
    }
    // Not loaded here: the image enters m_mapImages only at the end of this method. The loader
    // carries tile and landmark ids plus the cache, so it can find the image later without a
    // pointer to this object.
    const Library::ResPtr<Library::CTexture> texture(loading.textures.Add(
        new CLandMarkTextureLoader({tile.GetId(), landmark.GetId()}, loading.landmarks), /*bLoad=*/false,
        /*bSync=*/true));
    auto model = std::make_unique<CLandMarkGeometryObject>(texture, landmark.GetHover());
    model->SetProperties(Renderer::CGeometryObject::DgWorldOverwrite, Renderer::CObject3D::TtCameraAndObject,
                         Renderer::CGeometryObject::VtBBox, /*callUpdate=*/false);
    Renderer::CVertexBuffer* buffer = model->GetVertexBuffer();
    buffer->m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangles;
    auto* positions = buffer->GetVerticesStreamSafe(false, false, 0);
    std::vector<Library::Point3>& points = positions->LockArray();
    points.clear();
    points.reserve(landmark.GetVertices().size());
    // The model's height becomes the scene's up axis, its north the negated depth axis.
    Library::Point3 low = {landmark.GetVertices().front().x, landmark.GetVertices().front().z,
                           -landmark.GetVertices().front().y};
    // Both corners start at the first vertex, not at zero, so the box does not stretch to the
    // origin for a model that lies away from it.
    Library::Point3 high = low;
    for (const Library::Point3& v : landmark.GetVertices())
    {
        // A vertex (3, 5, 2) becomes (3, 2, -5). This is a rotation and not a mirroring, so the
        // triangles keep their winding and the indices can be copied unchanged. The box must use
        // the same converted points.
        const Library::Point3 p(v.x, v.z, -v.y);
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        points.push_back(p);
    }
    auto* texCoords = buffer->GetTexCoordsStreamSafe(false, false, 0);
    texCoords->LockArray() = landmark.GetTexCoords();
    auto* indices = buffer->GetIndicesStreamSafe(false, false, 0);
    indices->LockArray() = landmark.GetIndices();
    Commit(*positions);
    Commit(*texCoords);
    Commit(*indices);
    // Must be done before the model is first tested for visibility, because its lift is taken from
    // this box.
    model->SetBounds(Library::CBBox(low, high), nullptr);
    m_vecModels.push_back(std::move(model));
    // Stored under the landmark's id; a second landmark with the same id in this tile replaces the
    // image, while both models remain.
    m_mapImages[landmark.GetId()] = std::move(*image);
    return true;
}

void CLandMarkRectangleObjects::AddGeometryObjects(std::vector<Renderer::GeometryDrawCall>& drawCalls,
                                                   const Library::ResPtr<Library::CEffect>& effect,
                                                   const ProximityCheck& proximity, C3DMapView& view)
{
    // The draw calls hold plain pointers to models owned by m_vecModels, so this object must
    // outlive their use.
    for (const std::unique_ptr<CLandMarkGeometryObject>& model : m_vecModels)
        if (model->IsVisible(proximity, view))
            drawCalls.push_back({model.get(), effect});
}

const Library::CImage* CLandMarkRectangleObjects::GetImage(const MapReader::CObjectId& landmark) const
{
    // The pointer stays valid when other images are added, since the map does not move its
    // elements on a rehash.
    const auto image = m_mapImages.find(landmark);
    return image != m_mapImages.end() ? &image->second : nullptr;
}

int32_t CLandMarkRectangleObjects::GetSize(EMemTarget target) const
{
    uint32_t size = 0;
    for (const std::unique_ptr<CLandMarkGeometryObject>& model : m_vecModels)
        size += static_cast<uint32_t>(model->GetSize(target));
    for (const auto& [id, image] : m_mapImages)
        size += static_cast<uint32_t>(image.GetSize(target));
    // Summed unsigned and converted once at the end, to match the signed return type.
    return static_cast<int32_t>(size);
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CLandMarkRectangleObjects, Library::CResource)
END_REGISTER_CLASS()
