/*
 * Hands the renderer the render data of the object's own buffer and registers the class as a kind
 * of CGeometryObject.
 */
#include "Map/Source/Map/Utils/LaneAssist/CLaneAssistObject.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
CLaneAssistObject::~CLaneAssistObject() = default;

Renderer::CVertexBufferBaseRenderData* CLaneAssistObject::GetRenderData(bool /*prepare*/)
{
    return m_VertexBuffer.GetRenderData();
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CLaneAssistObject, Renderer::CGeometryObject)
END_REGISTER_CLASS()
