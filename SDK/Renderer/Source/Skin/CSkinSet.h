#pragma once

#include "Renderer/Source/Resources/ResPtr.h"
#include "Renderer/Source/Skin/CSkinSerializeXml.h"

#include "Root/Source/String/CFilePath.h"

#include <map>
#include <vector>

namespace tinyxml2
{
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace Library
{
class CSkinLoader;
class CSkinManager;

// One skin: its parsed skin file, the map from every key of the file to the "object" element that holds the style
// object, and its parents. A key is the names of the enclosing path elements, then the object's name, joined with
// "/" ("map/roads/settings"); keys are case-sensitive.
//
//   <skin><map><roads><object name="settings" type="Map::CRoadsSettings">...</object></roads></map></skin>
//
// The document lives as long as the skin: the loaders it makes read from it. Engine thread only.
class CSkinSet
{
public:
    struct LoaderDescriptor
    {
        tinyxml2::XMLElement* m_pElement = nullptr;  // the "object" element
        const Root::CClassInfo* m_pClassInfo = nullptr;
    };
    using LoaderMap = std::map<Root::CString, LoaderDescriptor>;

    CSkinSet(const Root::CString& name, bool hidden, CSkinManager* manager);
    CSkinSet(const CSkinSet&) = delete;
    CSkinSet& operator=(const CSkinSet&) = delete;

    // False when the file cannot be read as XML or its root is not "skin" (any case).
    bool Parse(const Root::CFilePath& path);
    void AddParent(CSkinSet* parent) { m_vecParents.push_back(parent); }

    const Root::CString& GetName() const { return m_strName; }
    bool IsHidden() const { return m_bHidden; }
    const std::vector<CSkinSet*>& GetParents() const { return m_vecParents; }
    bool HasKey(const Root::CString& key) const { return m_mapLoaders.count(key) != 0; }
    const LoaderMap& GetLoaders() const { return m_mapLoaders; }
    tinyxml2::XMLDocument* GetXmlDocument() const { return m_Serializer.GetXmlDocument(); }
    const Root::CFilePath& GetFilename() const { return m_Serializer.GetFilename(); }

    // A new loader of the key's object (the caller owns it), or null when the skin has no such key.
    CSkinLoader* CreateLoader(const Root::CString& key) const;
    CSkinLoader* CreateLoader(const Root::CString& key, const LoaderDescriptor& descriptor) const;

    // Writes the object's current member values into its element, creating the path elements that are missing.
    void Store(const Root::CString& key, const ResPtr<CResource>& resource);
    // A new object of the class with its default values, written as "name" (with its "type") in the element at
    // the path and listed under path/name; its element, or null.
    tinyxml2::XMLElement* InsertResource(const Root::CString& path, const Root::CString& name,
                                         const Root::CClassInfo* classInfo);
    // Re-keys the entries that begin with the old prefix (a plain text prefix); the document is not changed.
    void RemapKey(const Root::CString& oldPrefix, const Root::CString& newPrefix);
    // Forgets the keys that begin with the prefix and returns the path element it names (null, and nothing
    // forgotten, when there is none); removing it from the document is the caller's.
    tinyxml2::XMLElement* RemoveKeys(const Root::CString& prefix);
    // Forgets the key and returns its element, or null.
    tinyxml2::XMLElement* RemoveResource(const Root::CString& key);
    // Writes the document to the path, or back to the file it was read from when the path is empty; false when
    // it cannot be written.
    bool Save(const Root::CFilePath& path);

private:
    void Walk(tinyxml2::XMLElement* element, const Root::CString& path);
    void Enter(tinyxml2::XMLElement* object, const Root::CString& path);
    // The keys from the first not less than the prefix while they begin with it.
    std::vector<Root::CString> KeysWithPrefix(const Root::CString& prefix) const;

    Root::CString m_strName;
    bool m_bHidden;
    std::vector<CSkinSet*> m_vecParents;
    LoaderMap m_mapLoaders;
    CSkinSerializeXml m_Serializer;
};
}  // namespace Library
