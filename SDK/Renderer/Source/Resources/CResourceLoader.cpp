/*
 * Turns the 64-bit key of a loader that makes nothing into text, and registers the loader classes
 * with the run-time type information.
 */
#include "Renderer/Source/Resources/CResourceLoader.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/String/CStringConversion.h"

namespace Library
{
Root::CString CResourceLoaderQWORD::GetKeyStr() const
{
    return Root::CStringConversion::ToString(m_Key);
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CResourceLoaderBase, Root::CBaseObject)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Library::CResourceLoaderQWORD, Library::CResourceLoaderBase)
END_REGISTER_CLASS()
