#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>
#include <vector>

// The visibility tests of the engine's culling, per frame of 4096 objects placed by their model matrices (the
// engine's heap objects, tested through CGeometryObject::IsVisible): the sphere test and the sphere then the box,
// beside the baseline of transforming the eight corners of each box into clip space, and the floor of six dot
// products over packed spheres already in local coordinates.
namespace
{
using Library::Matrix4;
using Library::Point3;
using Library::Point4;

constexpr int kObjects = 4096;

// A camera 3000 units over the ground looking ahead and down, over objects scattered around it.
struct TScene
{
    TScene()
    {
        Renderer::CFOV fov;
        fov.Set(45.0f, Library::CSize{1024, 768});
        fov.SetNearFar(10.0f, 20000.0f);
        camera.SetFOV(fov);
        camera.SetTranslationLocal(Point3(0, 3000, 0));
        camera.SetRotationRad(Point3(-0.9f, 0.3f, 0.0f));
        camera.Update();
        std::mt19937 random(68);
        std::uniform_real_distribution<float> place(-12000.0f, 12000.0f);
        std::uniform_real_distribution<float> size(5.0f, 120.0f);
        for (int i = 0; i < kObjects; ++i)
        {
            auto object = std::make_unique<Renderer::CGeometryObject>();
            const float half = size(random);
            object->SetBounds(Library::CBBox(Point3(-half, 0, -half), Point3(half, 2 * half, half)), nullptr);
            object->SetTransformationType(Renderer::CObject3D::TtCameraAndObject);
            object->m_matModel.Rotate(0.0f, place(random) * 0.001f, 0.0f);
            object->m_matModel.m_m[12] = place(random);
            object->m_matModel.m_m[14] = place(random);
            objects.push_back(std::move(object));
        }
    }

    Renderer::CCamera camera;
    std::vector<std::unique_ptr<Renderer::CGeometryObject>> objects;
};

const TScene& Scene()
{
    static const TScene s_scene;
    return s_scene;
}

// Arg 0: the sphere test alone; arg 1: the sphere then the box.
void BM_CullBySphereThenBox(benchmark::State& state)
{
    const TScene& scene = Scene();
    const bool box = state.range(0) != 0;
    int visible = 0;
    for (auto _ : state)
    {
        visible = 0;
        for (const auto& object : scene.objects)
            visible += object->IsVisible(scene.camera, box, nullptr, nullptr, nullptr, nullptr) ? 1 : 0;
        benchmark::DoNotOptimize(visible);
    }
    state.counters["visible"] = visible;
}
BENCHMARK(BM_CullBySphereThenBox)->Arg(0)->Arg(1);

// The baseline: each box's eight corners through the model and the view-projection into clip space, culled when
// all of them lie beyond one of the six clip planes.
void BM_CullEightTransformedCorners(benchmark::State& state)
{
    const TScene& scene = Scene();
    int visible = 0;
    for (auto _ : state)
    {
        visible = 0;
        for (const auto& object : scene.objects)
        {
            Matrix4 toClip;
            object->m_matModel.Multiply(toClip, scene.camera.m_matViewProjection);
            Point3 corners[8];
            object->m_BBox.GeneratePoints(corners, false);
            std::array<Point4, 8> clip;
            for (int k = 0; k < 8; ++k)
                toClip.TransformPoint(clip[static_cast<size_t>(k)], Point4(corners[k].x, corners[k].y, corners[k].z, 1.0f));
            bool culled = false;
            for (int axis = 0; axis < 3 && !culled; ++axis)
                for (const float side : {1.0f, -1.0f})
                {
                    bool outside = true;
                    for (const Point4& p : clip)
                        outside = outside && side * (&p.x)[axis] > p.w;
                    culled = culled || outside;
                }
            visible += culled ? 0 : 1;
        }
        benchmark::DoNotOptimize(visible);
    }
    state.counters["visible"] = visible;
}
BENCHMARK(BM_CullEightTransformedCorners);

// The floor: the spheres packed in local coordinates, six dot products each at most.
void BM_CullPackedSixDots(benchmark::State& state)
{
    const TScene& scene = Scene();
    std::vector<Point4> spheres;
    for (const auto& object : scene.objects)
    {
        Point3 centre;
        object->m_matModel.TransformPoint43(centre, object->m_BSphere.m_ptCenter);
        spheres.emplace_back(centre.x, centre.y, centre.z, object->m_BSphere.m_fRadius);
    }
    const Point4* planes = scene.camera.m_FOV.m_arrPlanes;
    int visible = 0;
    for (auto _ : state)
    {
        visible = 0;
        for (const Point4& s : spheres)
        {
            bool inside = true;
            for (int plane = 0; plane < 6 && inside; ++plane)
                inside = planes[plane].x * s.x + planes[plane].y * s.y + planes[plane].z * s.z + planes[plane].w > -s.w;
            visible += inside ? 1 : 0;
        }
        benchmark::DoNotOptimize(visible);
    }
    state.counters["visible"] = visible;
}
BENCHMARK(BM_CullPackedSixDots);
}  // namespace
