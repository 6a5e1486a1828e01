#pragma once

#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Math/CBBox.h"
#include "Library/Source/Math/CBSphere.h"
#include "Library/Source/Math/Matrix4.h"
#include "Library/Source/Screen/CRect.h"
#include "Root/Source/Base/CBaseObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Library
{
class CEffect;
}  // namespace Library

namespace Renderer
{
class CCamera;

// The engine's toolbox for drawing outside the geometry groups: immediate items in screen space, flushed layer by
// layer between the groups, and debug primitives in the scene (object bounds, a camera's frustum), all with the
// line effect "runtime_debuglines". Colours are packed bytes, red in the lowest.
//
//   Renderer::CBaseRenderer::Init();                                   // when the engine starts
//   Renderer::CBaseRenderer::Square(rect, 0xFF0000FFu, 2, /*layer=*/5);  // a red mark in layer 5
//   Renderer::CBaseRenderer::Layer() = 5;
//   Renderer::CBaseRenderer::FlushItems();                              // draws layer 5; Layer() is the next one
//   Renderer::CBaseRenderer::DebugBBox(object.m_BBox, 0xFFFFFFFFu, &object.m_matModel);
//
// Engine thread only; nothing here is reentrant.
class CBaseRenderer : public Root::CBaseObject
{
    DECLARE_CLASS(Renderer::CBaseRenderer)

public:
    // The layer value that stands for every layer.
    static constexpr int32_t kAllLayers = 2147483647;

    // Something drawn in viewport pixels (y downward) when its layer is flushed.
    struct TItem
    {
        explicit TItem(int32_t layer) : m_nLayer(layer) {}
        virtual ~TItem() = default;
        virtual void Draw() const = 0;

        int32_t m_nLayer;
    };

    // (Re)registers the line effect, loaded by its first draw.
    static void Init();
    static void Clear();

    static bool IsAnyObject() { return !ms_arrItems.empty(); }
    static void RemoveItems() { ms_arrItems.clear(); }
    // The layer being flushed; kAllLayers for every layer.
    static int32_t& Layer();
    // The pixel projection of the viewport, no depth test or writes; then the items of Layer(), or all of them.
    // Layer() becomes the next layer above with items and they stay; when there is none every item is deleted
    // (those below the first layer flushed undrawn) and Layer() is kAllLayers again.
    static void FlushItems();

    // A filled rectangle of the viewport, grown by width on every side; nothing for a width below 1 or a rectangle
    // that misses the viewport.
    static void Square(const Library::CRect& rect, uint32_t colour, int width, int32_t layer);
    // The twelve edges of a valid box, its corners transformed by the matrix when one is given.
    static void DebugBBox(const Library::CBBox& box, uint32_t colour, const Library::Matrix4* matrix);
    // Two circles of eight points (in the XY and the YZ plane); a matrix moves the centre and scales the radius by
    // its largest axis.
    static void DebugBSphere(const Library::CBSphere& sphere, uint32_t colour, const Library::Matrix4* matrix);
    // The frustum of the shown camera as the viewer sees it.
    static void DebugCamera(const CCamera& shown, const CCamera& viewer, uint32_t colour);

    static Library::ResPtr<Library::CEffect> m_resEffect;
    static std::vector<std::unique_ptr<TItem>> ms_arrItems;
    // Set by the engine while a geometry group updates.
    static bool ms_bPersisting;
};
}  // namespace Renderer
