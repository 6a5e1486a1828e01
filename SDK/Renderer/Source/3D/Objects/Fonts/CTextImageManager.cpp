/*
 * Registers the label picture manager's class with the runtime type system.
 */
#include "Renderer/Source/3D/Objects/Fonts/CTextImageManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

BEGIN_REGISTER_CLASS(Renderer::CTextImageManager, Library::CResourceManagers)
END_REGISTER_CLASS()
