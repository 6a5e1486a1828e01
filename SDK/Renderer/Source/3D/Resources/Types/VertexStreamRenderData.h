#pragma once

#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"
#include "Renderer/Source/3D/Resources/Types/ResourceKinds.h"

#include <cstdint>
#include <vector>

namespace Renderer
{
// One attribute of a stream element: what it feeds (0 to 7 are the attribute numbers of
// Library::C3DTypes::EAttribute, 8 marks 16-bit index data), its data type and its byte offset in the element.
struct StreamComponent
{
    enum EUsage : int32_t
    {
        UsPosition0,
        UsPosition1,
        UsTexCoord0,
        UsTexCoord1,
        UsTexCoord2,
        UsTexCoord3,
        UsColor0,
        UsNormal0,
        UsIndex
    };
    EUsage m_eUsage = UsPosition0;
    Library::C3DTypes::EDataType m_eType = Library::C3DTypes::DtFloatVec3;
    uint32_t m_dwOffset = 0;
    bool m_bNormalized = true;
};

// The draw description of one stream that the GL side binds: the slot of its server buffer (a slot holding null
// means client memory), its element count, its client data, the byte offset of its first element, its stride and
// its components.
struct CVertexStreamRenderData
{
    CVertexBufferState* const* m_ppState = nullptr;
    int32_t m_nCount = 0;
    const void* m_pClientData = nullptr;
    uint32_t m_dwOffset = 0;
    uint32_t m_dwStride = 0;
    const std::vector<StreamComponent>* m_pComponents = nullptr;

    CVertexBufferState* GetServerState() const { return m_ppState != nullptr ? *m_ppState : nullptr; }
};
}  // namespace Renderer
