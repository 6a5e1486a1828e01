#pragma once

#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"
#include "Renderer/Source/3D/Resources/Types/CRendererResourceState.h"
#include "Renderer/Source/Resources/CResource.h"

#include "PAL/System/Sigslot.h"

namespace Renderer
{
// The engine-side half of a GPU object: a resource that the managers key, count and evict, and the state the
// renderer made for it (none until the GPU object exists).
class CRendererResource : public Library::CResource
{
    DECLARE_CLASS(Renderer::CRendererResource)

public:
    CRendererResourceState* GetState() const { return m_pState; }
    void SetState(CRendererResourceState* state) { m_pState = state; }

protected:
    CRendererResourceState* m_pState = nullptr;
};

// What a render target attaches: a texture or a render buffer. Its deletion signal fires with the buffer itself
// before it gives its GPU object back, so targets that hold it let go first.
class CAttachableBuffer : public CRendererResource
{
    DECLARE_CLASS(Renderer::CAttachableBuffer)

public:
    virtual Library::C3DTypes::EBufferType GetBufferType() const = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;

    sigslot::signal<const CAttachableBuffer*> m_sigDeleted;
};
}  // namespace Renderer
