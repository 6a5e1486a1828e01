/*
 * Holds the geometry of one border tile and the style it is drawn with. ProcessBorders drives it:
 * a read starts on a worker, its result comes back on the engine thread as a pending load, and a
 * later call turns that load into vertex buffers while the budget allows. The reads never hold the
 * object itself; they look it up again by tile id, since it may be evicted meanwhile. Styling is
 * separate: SetStyle stores settings and camera, and the visibility and instance methods read them
 * at drawing time, so zooming needs no rebuild.
 */
#include "Map/Source/Map/Groups/World/Borders/BordersObject.h"

#include "Map/Source/Map/Groups/World/PointTiles/CBordersGroupManager.h"
#include "Map/Source/Map/Groups/World/Roads/CRoadGeometry.h"
#include "Map/Source/Map/Utils/Math/CRoadCutTemplate.h"
#include "Map/Source/Map/Utils/Tiles/CachedTileData.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/ErrorText.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace Map
{
namespace
{
// Widths in pixels at a device scale of 1, used when the style has no width function.
constexpr float kDefaultLineWidth = 5.0f;
constexpr float kDefaultOutlineWidth = 2.0f;
// Pixels of outline at a device scale of 1, whatever the style says.
constexpr float kMinOutlinePixels = 1.5f;

// The object the load reads for, stamped as used; null when it is gone or the load is no longer wanted.
BordersObject* WantingObject(const BordersLoadContext& load, const CBordersGroupManager& objects)
{
    return WantedTileData<BordersObject>(objects, load.tile->GetId(), load.m_bValid);
}

// The ribbons of one path type while they are built.
struct TypeArrays
{
    // Positions, uvs, vectors and values run in parallel, one entry a vertex; each path records
    // its own range of vertices and indices in them.
    std::vector<Library::Point3> positions;
    std::vector<Library::Point2> uvs;
    std::vector<Library::Point3> vectors;
    std::vector<uint16_t> indices;
    std::vector<float> values;
    std::vector<PathGeometry> paths;
};
}  // namespace

uint32_t BordersObject::ms_clrBBox = 0xFFFFFFFFu;
uint32_t BordersObject::ms_clrBSphere = 0xFFFFFFFFu;

BordersObject::BordersObject(const Library::LONGRECT& area, const MapReader::Lod& level)
    : CPathGeometryObject(kPathTypes, /*compactLayout=*/level.GetValue() > 0), m_area(area), m_level(level),
      m_fCorrectionX(Renderer::CCamera::GetCorrectionX(area))
{
    // Two passes over the same ribbons: the first draws the outline, the second, with default
    // settings, the line on top of it.
    auto first = std::make_shared<PassRenderSettings>();
    first->bRenderBorder = true;
    SetPassRenderSettings(first, std::make_shared<PassRenderSettings>());
}

BordersObject::~BordersObject() = default;

void BordersObject::ProcessBorders(const std::shared_ptr<MapReader::IBorderTile>& tile, const BordersLoading& loading,
                                   size_t& budget)
{
    // The budget is tested before building, not during it, so the tile that crosses the limit is
    // still finished; at worst a pass overshoots by one tile.
    const std::shared_ptr<BordersLoadContext> load =
        LoadToBuild(budget < kBuildBudget, [&] { StartRead(tile, loading); });
    if (load == nullptr)
        return;
    // Walks the enumerator to its end, so a load can be built from only once.
    budget += GenerateGeometry(*load->borders);
    UpdateSizes();
    // Lets go of the finished load and, with it, the lines it read.
    m_vecPending.clear();
}

void BordersObject::StartRead(const std::shared_ptr<MapReader::IBorderTile>& tile, const BordersLoading& loading)
{
    // Shared by this object and the callbacks, so it outlives whichever of them goes first.
    auto load = std::make_shared<BordersLoadContext>(BordersLoadContext{tile, nullptr, true});
    m_vecRunning.push_back(load);
    // The lambdas copy the loading struct, but its members are references: the manager and the
    // executors themselves must still exist when the callbacks run.
    Library::Async("ReadBorders", loading.workers,
                   [load, loading]
                   {
                       load->tile->GetData()
                           .Then(
                               "DeliverBorders",
                               [load, loading](Library::CFuture<MapReader::IBorderTile::Enumerator> done)
                               {
                                   MapReader::IBorderTile::Enumerator borders = done.GetValue();
                                   // Looked up through the manager rather than captured, because
                                   // the object may have been evicted while the read ran. A result
                                   // that comes too late, finds geometry already built or carries
                                   // no lines is dropped.
                                   BordersObject* object = WantingObject(*load, loading.objects);
                                   if (object == nullptr || object->HasAnyGeometry() || !borders)
                                       return;
                                   load->borders = std::move(borders);
                                   object->m_nState = 2;
                                   object->m_vecPending.push_back(load);
                               },
                               loading.engine)
                           .OnFailure(
                               "FailBorders",
                               [load, loading](std::exception_ptr failure)
                               {
                                   BordersObject* object = WantingObject(*load, loading.objects);
                                   // CountFailedRead decides whether this failure is reported, so
                                   // not each failed attempt has to reach the log.
                                   if (object != nullptr && object->CountFailedRead())
                                       MORVA_LOG(Error) << "Failed to load borders rect: " << load->tile->GetArea()
                                                        << " (" << Library::ErrorText(failure) << ")";
                               },
                               loading.engine);
                   });
}

size_t BordersObject::GenerateGeometry(Root::IEnumerator<MapReader::IBorder::Ptr>& borders)
{
    const bool flat = m_level.GetValue() == 0;
    // Vertices are built relative to the tile's south-west corner, the same corner at which the
    // group places flat tiles.
    const Library::LONGPOSITION origin(m_area.lLeft, m_area.lBottom);
    CRoadGeometry::CSettings settings(m_fCorrectionX, origin, /*flat=*/true, mPathGeometryWidth, /*details=*/0,
                                      Library::LONGPOSITION::Invalid, Library::LONGPOSITION::Invalid);
    std::array<TypeArrays, kPathTypes> types;
    std::vector<Library::LONGPOSITION> cut;
    for (MapReader::IBorder::Ptr border = borders.GetNext(); border; border = borders.GetNext())
    {
        const std::vector<Library::LONGPOSITION>& vertices = border->GetVertices();
        // A line needs two points; shorter ones would give an empty ribbon.
        if (vertices.size() < 2)
            continue;
        // Flat ribbons lie on the terrain's triangles, so each piece stays inside one.
        const std::vector<Library::LONGPOSITION>* points = &vertices;
        if (flat)
        {
            cut.clear();
            cut.reserve(vertices.size());
            // Cuts segment by segment, appending to the same list: four vertices make three calls.
            // The buffer is cleared and reused from border to border to spare allocations.
            for (size_t i = 0; i + 1 < vertices.size(); ++i)
                CRoadCutTemplate<Library::LONGPOSITION>::CutLine(vertices[i], vertices[i + 1], cut);
            points = &cut;
        }
        // Type 0 goes to slot 0, which SettingsOf styles as Country; any other type goes to slot
        // 1, styled as State.
        TypeArrays& arrays = types[border->GetType() != 0 ? 1 : 0];
        // Taken before the ribbon is appended, so the counts below are differences. If the first
        // ribbon adds 8 vertices and 18 indices, its path is 0, 8, 0, 18 and the next one starts
        // at vertex 8 and index 18.
        const auto firstVertex = static_cast<int32_t>(arrays.positions.size());
        const auto firstIndex = static_cast<int32_t>(arrays.indices.size());
        // Level 0 uses the flat map's vertex generator, the other levels the globe's; both append
        // to the same arrays and return the line's length.
        const float length = flat ? CRoadGeometry::AddVTI<CVertexGenerator0, CUVGeneratorFloatingV>(
                                        settings, arrays.positions, &arrays.uvs, arrays.indices, &arrays.vectors,
                                        points->data(), static_cast<int>(points->size()), /*split=*/true)
                                  : CRoadGeometry::AddVTI<CVertexGenerator123, CUVGeneratorFloatingV>(
                                        settings, arrays.positions, &arrays.uvs, arrays.indices, &arrays.vectors,
                                        points->data(), static_cast<int>(points->size()), /*split=*/true);
        // Resizing fills only the new entries, so each vertex carries the length of its own line
        // and earlier lines keep theirs.
        arrays.values.resize(arrays.positions.size(), length);
        arrays.paths.push_back({firstVertex, static_cast<int32_t>(arrays.positions.size()) - firstVertex, firstIndex,
                                static_cast<int32_t>(arrays.indices.size()) - firstIndex});
    }
    size_t written = 0;
    for (size_t type = 0; type < kPathTypes; ++type)
    {
        const TypeArrays& arrays = types[type];
        if (arrays.positions.empty())
            continue;
        // Borders have no direction of travel, so their vertices all get the same value.
        const std::vector<EPathDirection> directions(arrays.positions.size(), PdClosed);
        written += UpdateVertexBuffer(
            type, origin,
            {arrays.positions, arrays.uvs, arrays.vectors, arrays.indices, directions, arrays.values, arrays.paths});
    }
    // Committed once, after both types are written.
    CommitChangedGeometry(/*discardAfterUpload=*/false);
    return written;
}

// Keeps the pointer, not a copy: the settings map must stay alive until the object has been drawn
// or is given another style.
void BordersObject::SetStyle(const CBorderSettingsMap* settings, const RoadStyleCamera& camera)
{
    m_pSettings = settings;
    m_camera = camera;
}

// Null both without a map and without an entry for the type; IsTypeVisible then hides that type
// and FillPathInstanceData declines to fill it.
const CBorderSettings* BordersObject::SettingsOf(const CBorderSettingsMap* settings, size_t pathType)
{
    if (settings == nullptr)
        return nullptr;
    const auto found = settings->find(pathType != 0 ? EBorderType::State : EBorderType::Country);
    return found != settings->end() ? &found->second : nullptr;
}

CLinearSeqmentsTwoColorsFunction::Colors BordersObject::GetBorderColors(float zoom, const CBorderSettings& settings)
{
    if (const CLinearSeqmentsTwoColorsFunction* colors = settings.mColorsByZoomLevel.Get())
        return colors->GetValue(zoom);
    // The fallback is a white line with a black outline.
    return {Library::Point4(1.0f, 1.0f, 1.0f, 1.0f), Library::Point4(0.0f, 0.0f, 0.0f, 1.0f)};
}

float BordersObject::GetRoadWidth(float zoom, const CBorderSettings& settings)
{
    const CLinearSeqmentsFunction* width = settings.mWidthByZoomLevel.Get();
    // The scale applies to the fallback as well: without a function, a scale of 2 gives 10 pixels.
    return settings.mWidthScale * (width != nullptr ? width->GetValue(zoom) : kDefaultLineWidth);
}

float BordersObject::GetBorderWidth(float zoom, const CBorderSettings& settings)
{
    const CLinearSeqmentsFunction* width = settings.mBorderWidthByZoomLevel.Get();
    return settings.mBorderWidthScale * (width != nullptr ? width->GetValue(zoom) : kDefaultOutlineWidth);
}

bool BordersObject::IsTypeVisible(size_t pathType)
{
    const CBorderSettings* settings = SettingsOf(m_pSettings, pathType);
    // Each type has its own height limit in kilometres, so one may disappear while the other is
    // still drawn; the group's limit is the larger of them.
    return settings != nullptr && m_camera.groundKm <= settings->mMaxGroundDistance;
}

bool BordersObject::FillPathInstanceData(CPathInstance& instance, size_t pathType)
{
    const CBorderSettings* settings = SettingsOf(m_pSettings, pathType);
    if (settings == nullptr)
        return false;
    const CLinearSeqmentsTwoColorsFunction::Colors colors = GetBorderColors(m_camera.zoom, *settings);
    instance.mColor = colors.m_first;
    instance.mBorderColor = colors.m_second;
    // Style widths become device pixels here. With the fallback widths, scales of 1 and a device
    // scale of 2, the line is 10 and the outline max(3, 4) = 4, so the ribbon has to cover 10 + 2
    // × 4 = 18 pixels.
    const float width = GetRoadWidth(m_camera.zoom, *settings) * m_camera.deviceScale;
    const float outline = std::max(kMinOutlinePixels * m_camera.deviceScale,
                                   GetBorderWidth(m_camera.zoom, *settings) * m_camera.deviceScale);
    // The ribbon is built mPathGeometryWidth wide; scaled, it and both outlines cover width + 2 × outline pixels.
    instance.mWidthScales =
        Library::Point2((width + 2.0f * outline) * m_camera.unitsPerPixel / mPathGeometryWidth, outline);
    // A distance function that cannot be read bounds nothing: the camera height alone decides.
    const CLinearFunction* maxDistance = settings->mMaxDistanceByGroundDistance.Get();
    instance.mMaxDistance =
        maxDistance != nullptr ? maxDistance->GetValue(m_camera.groundKm) : std::numeric_limits<float>::max();
    instance.mMasksScales = Library::Point3(settings->mMaskScale, settings->mMaskScale, settings->mMaskScale);
    // The same mask fills all three slots, so the pattern does not depend on the direction stored
    // in the vertices.
    instance.mMask = settings->mMask;
    instance.mMaskOneway = settings->mMask;
    instance.mMaskClosed = settings->mMask;
    return true;
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::BordersObject, Map::CPathGeometryObject)
REGISTER_STATIC_MEMBER(ms_clrBBox, 0)
REGISTER_STATIC_MEMBER(ms_clrBSphere, 0)
END_REGISTER_CLASS()
