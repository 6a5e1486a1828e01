/*
 * Registers CRendererResource and CAttachableBuffer with their class names, each under its direct
 * base class.
 */
#include "Renderer/Source/3D/Resources/Types/CRendererResource.h"

#include "Root/Source/Base/RTTIRegistration.h"

BEGIN_REGISTER_CLASS(Renderer::CRendererResource, Library::CResource)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Renderer::CAttachableBuffer, Renderer::CRendererResource)
END_REGISTER_CLASS()
