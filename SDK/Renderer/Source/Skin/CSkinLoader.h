#pragma once

#include "Renderer/Source/Resources/CResourceLoader.h"

namespace tinyxml2
{
class XMLElement;
}  // namespace tinyxml2

namespace Library
{
class CSerializeXml;

// Makes one style object of a skin: a new instance of the object's class, filled from its "object" element in the
// skin's document. Made by CSkinSet::CreateLoader; reads the document of its skin, which must outlive it.
class CSkinLoader : public CResourceLoader<Root::CString>
{
    DECLARE_CLASS(Library::CSkinLoader)

public:
    CSkinLoader() = default;
    // element: the object's "object" element, read in place (not looked for among its siblings).
    CSkinLoader(CSerializeXml* serializer, tinyxml2::XMLElement* element, const Root::CString& key,
                const Root::CString& skinName, const Root::CClassInfo* classInfo);

    // Null, with an error line, when the object does not load.
    CResource* Load() override;
    Root::CString GetKeyStr() const override { return m_Key; }
    // Whether the skin of that name made the loader.
    bool Compare(const Root::CString& skinName) const override { return skinName == m_strSkinName; }
    // A bad object stays bad until the skin changes.
    bool IsFailureFinal() const override { return true; }

    const Root::CString& GetSkinName() const { return m_strSkinName; }

private:
    CSerializeXml* m_pSerializer = nullptr;
    tinyxml2::XMLElement* m_pElement = nullptr;
    Root::CString m_strSkinName;
    const Root::CClassInfo* m_pClassInfo = nullptr;
};
}  // namespace Library
