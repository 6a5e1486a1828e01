/*
 * Builds a style object by creating an instance through its class info, naming it after its key
 * and filling it from its XML element. The instance is owned locally until loading succeeds, so
 * every failing exit frees it.
 */
#include "Renderer/Source/Skin/CSkinLoader.h"

#include "Library/Source/Base/CSerializeXml.h"
#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <tinyxml2.h>

#include <memory>
#include <string>

namespace Library
{
CSkinLoader::CSkinLoader(CSerializeXml* serializer, tinyxml2::XMLElement* element, const Root::CString& key,
                         const Root::CString& skinName, const Root::CClassInfo* classInfo)
    : CResourceLoader(key), m_pSerializer(serializer), m_pElement(element), m_strSkinName(skinName),
      m_pClassInfo(classInfo)
{
}

CResource* CSkinLoader::Load()
{
    const std::string key = m_Key.GetBuffer();
    // The object's name is the last part of the key: "map/roads/settings" gives "settings", and a
    // key without a slash is used whole.
    const size_t slash = key.rfind('/');
    const Root::CString name(slash == std::string::npos ? key : key.substr(slash + 1));

    std::unique_ptr<Root::CBaseObject> object(m_pClassInfo != nullptr ? m_pClassInfo->CreateInstance() : nullptr);
    auto* resource = dynamic_cast<CResource*>(object.get());
    if (resource == nullptr || m_pSerializer == nullptr || m_pElement == nullptr)
    {
        return nullptr;
    }
    tinyxml2::XMLNode* parent = m_pElement->Parent();
    // All loaders of a skin share its serializer, so its position must be set anew for each load.
    m_pSerializer->SetXmlSerializationElement(parent != nullptr ? parent->ToElement() : nullptr);
    resource->SetObjectName(name);
    if (!m_pSerializer->LoadObjectFrom(*m_pElement, *resource))
    {
        MORVA_LOG(Error) << "Skin \"" << m_strSkinName << "\" failed to load object \"" << m_Key << "\"";
        return nullptr;
    }
    // Ownership passes to the caller only now.
    object.release();
    return resource;
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CSkinLoader, Library::CResourceLoaderBase)
END_REGISTER_CLASS()
