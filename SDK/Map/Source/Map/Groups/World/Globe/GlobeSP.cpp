/*
 * Splits the globe into a tree of patches and tells which of them a camera can see. A patch's
 * constructor first works out the corners and their outward directions, then the sphere around
 * those corners, and the visibility test reads nothing but these stored results and the level.
 * Splitting a patch looks up the factor of the next level, refines the grid by it and makes one
 * child per new cell. Parents own their children, so destroying a patch frees the whole branch
 * below it.
 */
#include "Map/Source/Map/Groups/World/Globe/GlobeSP.h"

#include "Map/Source/Map/Groups/World/Globe/CTexCell.h"

#include "Library/Source/Math/CMath.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"

#include <algorithm>

namespace Map
{
namespace
{
// Maps u and v in 0..1 to longitude and latitude, v growing northwards: u = 0.75, v = 0.5 gives 90
// degrees east on the equator.
Library::Point3 OnSphere(float u, float v, float radius)
{
    return Library::CMath::GeoTo3d(Library::Point2((2.0f * u - 1.0f) * 180.0f, (2.0f * v - 1.0f) * 90.0f)) * radius;
}

// A zero vector comes back unchanged instead of being divided by its length of 0.
Library::Point3 Unit(const Library::Point3& vector)
{
    const float length = vector.Length();
    return length == 1.0f || length == 0.0f ? vector : vector / length;
}
}  // namespace

// The planes are held by reference, so the camera must outlive this object; the eye position is a
// sum stored by value.
GlobeSP::CameraInfo::CameraInfo(const Renderer::CCamera& camera)
    : planes(camera.m_FOV.m_arrPlanes), position(camera.m_vTranslation + camera.m_vWorldOffset)
{
}

void GlobeSP::Sphere::Create(const OBBox& box)
{
    // The mean of the four corners lies below the globe's surface, not on it.
    centre = (box.corners[0] + box.corners[1] + box.corners[2] + box.corners[3]) * 0.25f;
    radius = 0.0f;
    for (const Library::Point3& corner : box.corners)
        radius = std::max(radius, (corner - centre).Length());
}

GlobeSP::GlobeSP(float radius) : GlobeSP(radius, 0, {1, 1}, {0, 0}) {}

GlobeSP::GlobeSP(float radius, int level, const Library::Point2i& grid, const Library::Point2i& cell)
    : m_nLevel(level), m_vGrid(grid), m_vCell(cell), m_fRadius(radius)
{
    // The box must come first, as the sphere is built from its corners.
    CreateBBox();
    m_Sphere.Create(m_Box);
}

// Defined here because destroying the owned CTexCell needs its full type, which the header only
// declares.
GlobeSP::~GlobeSP() = default;

void GlobeSP::CreateBBox()
{
    const float w = static_cast<float>(m_vGrid.x);
    const float h = static_cast<float>(m_vGrid.y);
    const float west = static_cast<float>(m_vCell.x) / w;
    const float east = static_cast<float>(m_vCell.x + 1) / w;
    // Rows count from the north while v grows northwards, hence the flip: in a grid of 4 rows, row
    // 0 spans v 0.75 to 1.
    const float south = static_cast<float>(m_vGrid.y - 1 - m_vCell.y) / h;
    const float north = static_cast<float>(m_vGrid.y - m_vCell.y) / h;
    m_Box.corners = {OnSphere(west, south, m_fRadius), OnSphere(east, south, m_fRadius),
                     OnSphere(east, north, m_fRadius), OnSphere(west, north, m_fRadius)};
    const Library::Point3 centre = OnSphere((west + east) * 0.5f, (south + north) * 0.5f, m_fRadius);
    for (size_t k = 0; k < 4; ++k)
    {
        const Library::Point3& corner = m_Box.corners[k];
        // Scales the corner until its projection on the centre's ray equals the centre: a corner
        // 60 degrees away is pushed out by 1 / cos 60 = 2.
        m_Box.tops[k] = corner * (centre.LengthSquared() / corner.Dot(centre));
        m_Box.directions[k] = Unit(m_Box.tops[k] - corner);
    }
}

bool GlobeSP::IsVisible(const CameraInfo& camera) const
{
    if (m_nLevel <= 1)
        return true;
    const OBBox& box = m_Box;
    const Library::Point3 normal = (box.corners[3] - box.corners[2]).Cross(box.corners[1] - box.corners[2]);
    const Library::Point3 toPatch = m_Sphere.centre - camera.position;
    // One corner direction turned towards the eye is enough to keep the patch, so curved patches
    // at the globe's rim are not dropped early.
    if (normal.Dot(toPatch) > 0.0f &&
        std::all_of(box.directions.begin(), box.directions.end(),
                    [&toPatch](const Library::Point3& direction) { return direction.Dot(toPatch) >= 0.0f; }))
        return false;
    const Library::Point3& c = m_Sphere.centre;
    // Planes 0 and 1, near and far, are left out.
    for (size_t plane = 2; plane < 6; ++plane)
    {
        const Library::Point4& p = camera.planes[plane];
        // With unit plane normals this is the distance outside: for a radius of 10, a centre 12
        // outside hides the patch, 8 outside does not.
        if (-(p.x * c.x + p.y * c.y + p.z * c.z + p.w) > m_Sphere.radius)
            return false;
    }
    return true;
}

const std::vector<Library::Point2i>& GlobeSP::IncrementRules()
{
    static const std::vector<Library::Point2i> rules{{1, 1}, {3, 1}, {1, 3}, {3, 1}, {1, 2}, {2, 1}, {1, 2}, {2, 1},
                                                     {1, 2}, {2, 1}, {1, 2}, {2, 1}, {1, 2}, {2, 1}, {1, 2}};
    return rules;
}

void GlobeSP::CreateChilds()
{
    const std::vector<Library::Point2i>& rules = IncrementRules();
    const size_t next = static_cast<size_t>(m_nLevel + 1);
    // The finest level of the rules is never split: the finest target grid is its grid.
    if (next >= rules.size())
        return;
    const Library::Point2i factor = rules[next];
    const Library::Point2i grid(m_vGrid.x * factor.x, m_vGrid.y * factor.y);
    // Frees former children with their branches and texture cells; pointers to them end here.
    m_vecChildren.clear();
    const int count = factor.x * factor.y;
    for (int i = 0; i < count; ++i)
    {
        // One factor is 1, so i runs along the split axis alone: cell (1, 0) split by (3, 1) gives
        // (3, 0), (4, 0) and (5, 0).
        const Library::Point2i cell = factor.x > factor.y
                                          ? Library::Point2i(m_vCell.x * factor.x + i, m_vCell.y * factor.y)
                                          : Library::Point2i(m_vCell.x * factor.x, m_vCell.y * factor.y + i);
        m_vecChildren.push_back(std::make_unique<GlobeSP>(m_fRadius, m_nLevel + 1, grid, cell));
    }
}

void GlobeSP::SetTexCell(std::unique_ptr<CTexCell> cell)
{
    m_pTexCell = std::move(cell);
}

// Adds up the branch recursively; a patch without a texture cell counts as 0 itself.
int32_t GlobeSP::GetSize(Library::CResource::EMemTarget target) const
{
    int32_t size = m_pTexCell != nullptr ? m_pTexCell->GetSize(target) : 0;
    for (const std::unique_ptr<GlobeSP>& child : m_vecChildren)
        size += child->GetSize(target);
    return size;
}
}  // namespace Map
