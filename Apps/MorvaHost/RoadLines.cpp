/*
 * Turns map roads into line objects the renderer can draw. RoadLineObjects gathers the roads of
 * one kind into a shared batch of points and index pairs and hands each full batch to Lines, which
 * moves them into the streams of a new object's vertex buffer. The objects come out from Railway
 * down to Class0, each in the colour at its kind's index. The caller supplies the effect, the
 * transformation type and the function that places the points.
 */
#include "MorvaHost/RoadLines.h"

#include "Renderer/Source/3D/Resources/Shaders/CShaderFiles.h"

#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"

#include <utility>

namespace MorvaHost
{
namespace
{
using Renderer::CGeometryObject;

// With at most 65535 points in an object the highest index is 65534, so each index fits in
// uint16_t.
constexpr size_t kMostPoints = 65535;

std::unique_ptr<CGeometryObject> Lines(std::vector<Library::Point3> points, std::vector<uint16_t> indices,
                                       uint32_t colour, const Library::ResPtr<Library::CEffect>& effect,
                                       Renderer::CObject3D::ETransformationType transform)
{
    auto object = std::make_unique<CGeometryObject>();
    Renderer::CVertexBuffer* buffer = object->GetVertexBuffer();
    buffer->m_Settings.m_ePrimitiveType = Library::C3DTypes::PtLines;
    // The colours take their count from points, so this stream must be filled before points is
    // moved away for the vertices.
    buffer->GetColorsStreamSafe(false, false, 0)->LockArray() = std::vector<uint32_t>(points.size(), colour);
    buffer->GetColorsStreamSafe(false, false, 0)->UnlockArray(Renderer::UcUpload);
    buffer->GetVerticesStreamSafe(false, false, 0)->LockArray() = std::move(points);
    buffer->GetVerticesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcUpload);
    buffer->GetIndicesStreamSafe(false, false, 0)->LockArray() = std::move(indices);
    buffer->GetIndicesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcUpload);
    object->RecomputeBounds(nullptr, 0, 0);
    object->SetProperties(CGeometryObject::DgWorld, transform, CGeometryObject::VtBSphere, /*callUpdate=*/false);
    object->SetEffect(effect);
    return object;
}
}  // namespace

Library::CEffectSettings RoadLinesEffectSettings()
{
    Library::CEffectSettings settings;
    settings.m_shaderFiles = Library::CShaderFiles("common.vsh", "common.psh", "VERTEX_COLOR", "", "");
    settings.m_dwFlags = Library::CEffect::EfCullFaceDisabled;
    return settings;
}

Library::ResPtr<Library::CEffect> LoadRoadLinesEffect()
{
    return Root::CDeletableBaseObjectSingleton<Library::CEffectManager>::ref().Load<Library::CEffectLoader>(
        "effect.roads", RoadLinesEffectSettings(), /*load=*/false);
}

std::vector<std::unique_ptr<CGeometryObject>> RoadLineObjects(const std::vector<PictureRoad>& roads,
                                                              const RoadColours& colours, const PlaceOnScene& place,
                                                              const Library::ResPtr<Library::CEffect>& effect,
                                                              Renderer::CObject3D::ETransformationType transform)
{
    std::vector<std::unique_ptr<CGeometryObject>> objects;
    for (int kind = PictureRoad::Railway; kind >= PictureRoad::Class0; --kind)
    {
        std::vector<Library::Point3> points;
        std::vector<uint16_t> indices;
        // Closes the current batch. An empty batch makes no object, so a kind without roads adds
        // nothing. The clear() calls are needed because a moved-from vector may hold anything, and
        // the next road counts its indices from points.size().
        const auto flush = [&]
        {
            if (!indices.empty())
                objects.push_back(Lines(std::move(points), std::move(indices), colours[static_cast<size_t>(kind)],
                                        effect, transform));
            points.clear();
            indices.clear();
        };
        for (const PictureRoad& road : roads)
        {
            // A road of fewer than two points has no segment to draw, and one over the limit would
            // not fit even in an empty batch.
            if (road.kind != kind || road.points.size() < 2 || road.points.size() > kMostPoints)
                continue;
            // Closing the batch before the road is added keeps each road whole in one object: with
            // 65000 points held, a road of 600 would make 65600, so it starts a new batch at index
            // 0.
            if (points.size() + road.points.size() > kMostPoints)
                flush();
            const auto first = static_cast<uint16_t>(points.size());
            for (const Library::LONGPOSITION& point : road.points)
                points.push_back(place(point));
            // Pairs each point with the next, beginning at this road's own first point, so that no
            // line joins it to the road before. With 3 points held and a road of 3, first is 3 and
            // the pairs are 3-4 and 4-5.
            for (uint16_t k = first; k + 1u < points.size(); ++k)
                indices.insert(indices.end(), {k, static_cast<uint16_t>(k + 1)});
        }
        flush();
    }
    return objects;
}

}  // namespace MorvaHost
