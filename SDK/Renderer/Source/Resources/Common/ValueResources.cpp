/*
 * Gives the plain value resources their memory sizes and registers them for reflection, which ties
 * each mValue to the key a skin writes. The GetSize methods share one template, and the
 * REGISTER_INTERFACES lines name the value interface of a class where it has one.
 */
#include "Renderer/Source/Resources/Common/ValueResources.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Library
{
namespace
{
// T is the static type at the call, so a class that derives from one of these and adds members has
// to override GetSize to have them counted. Memory that a member holds outside the object is not
// in sizeof.
template <class T> int32_t ObjectSize(const T&, CResource::EMemTarget target)
{
    return target == CResource::MtMem ? static_cast<int32_t>(sizeof(T)) : 0;
}
}  // namespace

int32_t CFloatResource::GetSize(EMemTarget target) const
{
    return ObjectSize(*this, target);
}

int32_t CVec2Resource::GetSize(EMemTarget target) const
{
    return ObjectSize(*this, target);
}

int32_t CVec3Resource::GetSize(EMemTarget target) const
{
    return ObjectSize(*this, target);
}

int32_t CVec4Resource::GetSize(EMemTarget target) const
{
    return ObjectSize(*this, target);
}

std::vector<Root::CString> CVec4Resource::EnumerateFloatVec4InterfacesKeys() const
{
    return {Root::CString("vec4")};
}

int32_t CStringResource::GetSize(EMemTarget target) const
{
    return ObjectSize(*this, target);
}
}  // namespace Library

// The alias is the name in the skin text, so renaming it breaks skins that use it. MfOptional lets
// the value be left out, and mValue then keeps its initial 0.0f.
BEGIN_REGISTER_CLASS(Library::CFloatResource, Library::CResource)
REGISTER_INTERFACES(Library::IResourceFloat)
REGISTER_MEMBER_ALIAS(mValue, "float", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Library::CVec2Resource, Library::CResource)
REGISTER_INTERFACES(Library::IResourceFloatVec2)
REGISTER_MEMBER_ALIAS(mValue, "vec2", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Library::CVec3Resource, Library::CResource)
REGISTER_INTERFACES(Library::IResourceFloatVec3)
REGISTER_MEMBER_ALIAS(mValue, "vec3", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Library::CVec4Resource, Library::CResource)
REGISTER_INTERFACES(Library::IResourceFloatVec4)
REGISTER_MEMBER_ALIAS(mValue, "vec4", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Library::CStringResource, Library::CResource)
REGISTER_MEMBER_ALIAS(mValue, "string", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Library::COneParameterFunctionObject, Library::CResource)
END_REGISTER_CLASS()
