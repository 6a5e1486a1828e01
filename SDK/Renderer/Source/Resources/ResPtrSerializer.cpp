/*
 * Writes a resource handle as its loader's key and turns such a key back into a handle through the
 * resolver that owns the loading context.
 */
#include "Renderer/Source/Resources/ResPtrSerializer.h"

#include "Renderer/Source/Resources/CResourceLoader.h"

#include "Root/Source/Base/CSerialize.h"
#include "Root/Source/Base/Serialize/ISerializerRepository.h"

namespace Library::Details
{
ResPtr<CResource> LoadResourceValue(Root::Serialize::StringTree::ISerializerRepository& repository,
                                    const Root::CString& typeName, bool& ok)
{
    Root::CString key;
    ok = repository.LoadValue(key, typeName);
    auto* resolver = dynamic_cast<IResourceResolver*>(repository.GetNativeSerializer());
    // ok reports only whether the text was read, so an empty key or a missing resolver gives an
    // empty handle with ok still true.
    if (!ok || resolver == nullptr || key.IsEmpty())
    {
        return {};
    }
    return resolver->ResolveResource(key);
}

bool StoreResourceValue(const ResPtr<CResource>& handle, Root::Serialize::StringTree::ISerializerRepository& repository,
                        const Root::CString& typeName)
{
    const CResourceHolder* holder = handle.GetHolder();
    // An empty handle is stored as an empty key, which loading turns back into an empty handle.
    const Root::CString key =
        holder != nullptr && holder->GetLoader() != nullptr ? holder->GetLoader()->GetKeyStr() : Root::CString();
    return repository.StoreValue(key, typeName);
}
}  // namespace Library::Details
