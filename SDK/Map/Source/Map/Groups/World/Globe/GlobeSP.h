#pragma once

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"
#include "Library/Source/Math/Point4.h"
#include "Renderer/Source/Resources/CResource.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Renderer
{
class CCamera;
}  // namespace Renderer

namespace Map
{
class CTexCell;

// One patch of the globe's lazily refined tree: a cell (x east from -180 degrees, y south from the north pole) of
// its level's grid, its four corners on the sphere with their radial directions, the sphere around them, its
// children once a walk first descends into it, and the texture cell it owns once gathered at the target level.
// Each level splits one axis of the level above (IncrementRules), from 1 x 1 at level 0 to 288 x 192 at level 14.
//
//   Map::GlobeSP root(C3DMapView::ms_fGlobeRadius);
//   root.Recurse(walker, /*grid=*/false);     // walker(patch, grid) -> descend?
//
// Engine thread only.
class GlobeSP
{
public:
    // Corners in the order south-west, south-east, north-east, north-west.
    struct OBBox
    {
        std::array<Library::Point3, 4> corners;
        // Each corner pushed out along its ray onto the plane tangent to the sphere at the patch centre.
        std::array<Library::Point3, 4> tops;
        // Unit vectors from the corners to their tops; zero where they meet.
        std::array<Library::Point3, 4> directions;
    };
    struct Sphere
    {
        void Create(const OBBox& box);

        Library::Point3 centre;
        float radius = 0.0f;
    };
    // What the visibility test needs of a camera: its six frustum planes (near, far, then the sides) and its eye in
    // world coordinates.
    struct CameraInfo
    {
        explicit CameraInfo(const Renderer::CCamera& camera);

        const Library::Point4 (&planes)[6];
        Library::Point3 position;
    };

    explicit GlobeSP(float radius);
    GlobeSP(float radius, int level, const Library::Point2i& grid, const Library::Point2i& cell);
    ~GlobeSP();
    GlobeSP(const GlobeSP&) = delete;
    GlobeSP& operator=(const GlobeSP&) = delete;

    // Levels 0 and 1 always; else not when the patch faces away from the camera or its sphere lies outside one of
    // the four side planes.
    bool IsVisible(const CameraInfo& camera) const;
    // The children of the next level (replacing any).
    void CreateChilds();
    // Depth first: the walker decides on each patch whether to descend; children are made on the way.
    template <class Walker> void Recurse(Walker& walker, bool grid)
    {
        if (!walker(*this, grid))
            return;
        if (m_vecChildren.empty())
            CreateChilds();
        for (const std::unique_ptr<GlobeSP>& child : m_vecChildren)
            child->Recurse(walker, grid);
    }
    // The texture cell's bytes and those of every child.
    int32_t GetSize(Library::CResource::EMemTarget target) const;

    // How much each level multiplies the grid of the level above; entry 0 unused.
    static const std::vector<Library::Point2i>& IncrementRules();

    int GetLevel() const { return m_nLevel; }
    const Library::Point2i& GetGrid() const { return m_vGrid; }
    const Library::Point2i& GetCell() const { return m_vCell; }
    const OBBox& GetBox() const { return m_Box; }
    const Sphere& GetSphere() const { return m_Sphere; }
    const std::vector<std::unique_ptr<GlobeSP>>& GetChildren() const { return m_vecChildren; }
    CTexCell* GetTexCell() const { return m_pTexCell.get(); }
    void SetTexCell(std::unique_ptr<CTexCell> cell);

private:
    void CreateBBox();

    int m_nLevel = 0;
    Library::Point2i m_vGrid{1, 1};
    Library::Point2i m_vCell{0, 0};
    float m_fRadius = 0.0f;
    std::vector<std::unique_ptr<GlobeSP>> m_vecChildren;
    OBBox m_Box;
    Sphere m_Sphere;
    std::unique_ptr<CTexCell> m_pTexCell;
};
}  // namespace Map
