/*
 * Sets up a mark that draws from its own vertex buffer, and registers the four material parameters
 * under the names by which styles and the Blinn effect find them.
 */
#include "Map/Source/Map/Objects/Marks/BlinnShadingModel.h"

#include "Root/Source/Base/RTTIRegistration.h"

uint32_t BlinnShadingModel::ms_clrBBox = 0xFFFFFFFFu;
uint32_t BlinnShadingModel::ms_clrBSphere = 0xFFFFFFFFu;

// The instance list holds just this object's own address; a copy of the list would still point at
// the source object.
BlinnShadingModel::BlinnShadingModel() : mInstances{this}
{
    mVertexBuffer.m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangles;
}

Renderer::CVertexBufferBaseRenderData* BlinnShadingModel::GetRenderData(bool /*prepare*/)
{
    return mVertexBuffer.GetRenderData();
}

BEGIN_REGISTER_CLASS(BlinnShadingModel, C3DMapMarkObject)
REGISTER_MEMBER_ALIAS(mColorAmbient, "colorAmbient", Root::MfSer)
REGISTER_MEMBER_ALIAS(mColorDiffuse, "colorDiffuse", Root::MfSer)
REGISTER_MEMBER_ALIAS(mColorSpecular, "colorSpecular", Root::MfSer)
REGISTER_MEMBER_ALIAS(mShininess, "shininess", Root::MfSer)
REGISTER_STATIC_MEMBER(ms_clrBBox, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_clrBSphere, Root::MfExternal)
END_REGISTER_CLASS()
