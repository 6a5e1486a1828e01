#pragma once

#include "Renderer/Source/Resources/ResPtr.h"

namespace Library
{
// The owner of a loading context that turns a resource key met in serialized text into a handle: the serializer of
// a skin resolves keys through its skin manager.
class IResourceResolver
{
public:
    virtual ~IResourceResolver() = default;

    // An empty handle when nothing answers the key.
    virtual ResPtr<CResource> ResolveResource(const Root::CString& key) = 0;
};
}  // namespace Library
