#pragma once

#include "Renderer/Source/Resources/IResourceResolver.h"

#include "Library/Source/Base/CSerializeXml.h"

namespace Library
{
class CSkinManager;

// The serializer of a skin's document: members flagged as serialized, no type attributes, and resource handles
// resolved by key through the skin manager that owns the skin.
class CSkinSerializeXml : public CSerializeXml, public IResourceResolver
{
public:
    explicit CSkinSerializeXml(CSkinManager* manager)
        : CSerializeXml(FilterSerializable, /*typeCheck=*/false), m_pSkinManager(manager)
    {
    }

    ResPtr<CResource> ResolveResource(const Root::CString& key) override;

private:
    CSkinManager* m_pSkinManager;
};
}  // namespace Library
