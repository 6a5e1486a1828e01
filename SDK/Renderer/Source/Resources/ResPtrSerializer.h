#pragma once

#include "Renderer/Source/Resources/IResourceResolver.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Root/Source/Base/MemberRegistration.h"
#include "Root/Source/Base/Serialize/CBaseTypeSerializer.h"

// The text form of resource handle members: the handle's loader key; reading resolves the key through the
// loading context's IResourceResolver. Included by the registration of every class with a handle member.
namespace Library
{
template <class T> class ResPtr;

namespace Details
{
struct ResPtrName
{
    static constexpr const char* Text = "Library::ResPtr";
};

// The handle the context's resolver gives for the member's text (empty without a resolver or an answer); ok is
// whether the text was present.
ResPtr<CResource> LoadResourceValue(Root::Serialize::StringTree::ISerializerRepository& repository,
                                    const Root::CString& typeName, bool& ok);
// The key of the handle's loader, an empty text without holder or loader.
bool StoreResourceValue(const ResPtr<CResource>& handle, Root::Serialize::StringTree::ISerializerRepository& repository,
                        const Root::CString& typeName);

template <class T> class ResPtrTypeSerializer : public Root::Serialize::StringTree::CBaseTypeSerializer
{
public:
    constexpr ResPtrTypeSerializer() = default;

    Root::CString GetTypeName() const override
    {
        static const Root::CString s_name = Root::CTemplateTypeHelper<ResPtr<T>>::Value()->GetFullTypeName();
        return s_name;
    }
    bool StoreValue(const void* value, Root::Serialize::StringTree::ISerializerRepository& repository) const override
    {
        return StoreResourceValue(ResPtr<CResource>(*static_cast<const ResPtr<T>*>(value)), repository, GetTypeName());
    }
    bool LoadValue(void* value, Root::Serialize::StringTree::ISerializerRepository& repository) const override
    {
        bool ok = false;
        *static_cast<ResPtr<T>*>(value) = ResPtr<T>(LoadResourceValue(repository, GetTypeName(), ok));
        return ok;
    }
};
}  // namespace Details
}  // namespace Library

template <class T>
struct Root::CTemplateTraits<Library::ResPtr<T>> : Root::CTemplateTraitsOf<Library::Details::ResPtrName, T>
{
};

template <class T>
struct Root::Serialize::StringTree::TypeSerializer<Library::ResPtr<T>, void> : Library::Details::ResPtrTypeSerializer<T>
{
};
