/*
 * Indexes a skin document as a sorted map from key to element and class, and makes loaders or
 * edits from that index. Parse opens the file, Walk follows the nested elements and Enter lists
 * each usable object. Index and document change separately: RemapKey, RemoveKeys and
 * RemoveResource touch only the index, Store writes only the document, and InsertResource updates
 * both. One serializer serves reading and writing, so the writing methods return it to read mode
 * when they finish.
 */
#include "Renderer/Source/Skin/CSkinSet.h"

#include "Renderer/Source/Skin/CSkinLoader.h"

#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Log/Log.h"

#include <tinyxml2.h>

#include <memory>

namespace Library
{
namespace
{
// Only the tag names "skin" and "object" are matched in any case. Path elements keep their
// spelling in the key, so "Map" and "map" lead to different keys.
bool NamedNoCase(const tinyxml2::XMLElement* element, const char* name)
{
    return Root::CString(element->Name()).CompareNoCase(Root::CString(name)) == 0;
}

Root::CString Join(const Root::CString& path, const Root::CString& name)
{
    // Top-level names get no leading slash.
    return path.IsEmpty() ? name : path + "/" + name;
}
}  // namespace

CSkinSet::CSkinSet(const Root::CString& name, bool hidden, CSkinManager* manager)
    : m_strName(name), m_bHidden(hidden), m_Serializer(manager)
{
}

bool CSkinSet::Parse(const Root::CFilePath& path)
{
    if (!m_Serializer.Open(path, Root::CSerialize::ModeRead))
    {
        return false;
    }
    tinyxml2::XMLElement* root = m_Serializer.GetXmlDocument()->FirstChildElement();
    if (root == nullptr || !NamedNoCase(root, "skin"))
    {
        return false;
    }
    // Starts below the root with an empty path, so "skin" is not part of any key.
    Walk(root, Root::CString());
    return true;
}

void CSkinSet::Walk(tinyxml2::XMLElement* element, const Root::CString& path)
{
    for (tinyxml2::XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
    {
        // An object's own children are its data and are not walked, so an object nested inside it
        // gets no key.
        if (NamedNoCase(child, "object"))
        {
            Enter(child, path);
        }
        else
        {
            Walk(child, Join(path, Root::CString(child->Name())));
        }
    }
}

void CSkinSet::Enter(tinyxml2::XMLElement* object, const Root::CString& path)
{
    const char* name = object->Attribute("name");
    // Without a name there is no key to list the object under.
    if (name == nullptr || *name == 0)
    {
        return;
    }
    const char* type = object->Attribute("type");
    const Root::CClassInfo* info = type != nullptr ? Root::CRTTI::GetClassInfo(Root::CString(type)) : nullptr;
    // Rejected types never enter the index, so HasKey is false for them and a later skin in the
    // search order can still answer the key.
    if (info == nullptr || !info->IsDerivedFrom(&CResource::m_ClassInfo))
    {
        MORVA_LOG(Warn) << "Unknown type of resource \"" << (type != nullptr ? type : "") << "\" in skin \""
                        << m_strName << "\" path \"" << path << "\"";
        return;
    }
    // A key given twice is the first object's, the one a search by name among the path's children finds.
    m_mapLoaders.try_emplace(Join(path, Root::CString(name)), LoaderDescriptor{object, info});
}

CSkinLoader* CSkinSet::CreateLoader(const Root::CString& key) const
{
    const auto found = m_mapLoaders.find(key);
    return found != m_mapLoaders.end() ? CreateLoader(key, found->second) : nullptr;
}

CSkinLoader* CSkinSet::CreateLoader(const Root::CString& key, const LoaderDescriptor& descriptor) const
{
    if (descriptor.m_pClassInfo == nullptr || descriptor.m_pElement == nullptr)
    {
        return nullptr;
    }
    // Making a loader leaves the skin unchanged, hence the const method, but loading moves the
    // serializer's position, so the loader needs it non-const.
    return new CSkinLoader(const_cast<CSkinSerializeXml*>(&m_Serializer), descriptor.m_pElement, key, m_strName,
                           descriptor.m_pClassInfo);
}

void CSkinSet::Store(const Root::CString& key, const ResPtr<CResource>& resource)
{
    m_Serializer.SwitchMode(Root::CSerialize::ModeWrite);
    CSerializeXml::ElementPath parts = CSerializeXml::ConvertKey(key);
    if (!parts.empty())
    {
        // The last part is the object's own name, and writing starts at the element that encloses
        // it: for "map/roads/settings" that is map, roads.
        parts.pop_back();
    }
    if (CResourceHolder* holder = resource.GetHolder(); holder && m_Serializer.SetXmlSerializationElement(parts))
    {
        if (CResource* object = holder->Access())
        {
            object->Serialize(m_Serializer);
        }
    }
    // Reached whether or not anything was written, because loaders read through this same
    // serializer.
    m_Serializer.SwitchMode(Root::CSerialize::ModeRead);
}

tinyxml2::XMLElement* CSkinSet::InsertResource(const Root::CString& path, const Root::CString& name,
                                               const Root::CClassInfo* classInfo)
{
    // The instance only supplies default values to write; it is freed on return, and the element
    // remains in the document.
    std::unique_ptr<Root::CBaseObject> object(classInfo != nullptr ? classInfo->CreateInstance() : nullptr);
    if (!object)
    {
        return nullptr;
    }
    m_Serializer.SwitchMode(Root::CSerialize::ModeWrite);
    // The name must be set before serializing, so that it is written with the object.
    object->SetObjectName(name);
    // The steps run in this order and stop at the first failure, so an element is taken only after
    // a successful write.
    const bool written = m_Serializer.SetXmlSerializationElement(CSerializeXml::ConvertKey(path)) &&
                         object->Serialize(m_Serializer) && m_Serializer.GetLastSerializedElement() != nullptr;
    tinyxml2::XMLElement* element = written ? m_Serializer.GetLastSerializedElement() : nullptr;
    m_Serializer.SwitchMode(Root::CSerialize::ModeRead);
    if (element == nullptr)
    {
        return nullptr;
    }
    // Listed as parsing the saved file lists it: a file without "type" would drop the object.
    element->SetAttribute("type", classInfo->GetClassName().GetBuffer());
    m_mapLoaders.emplace(Join(path, name), LoaderDescriptor{element, classInfo});
    return element;
}

std::vector<Root::CString> CSkinSet::KeysWithPrefix(const Root::CString& prefix) const
{
    std::vector<Root::CString> keys;
    // The map is sorted, so keys sharing a prefix lie next to each other and the walk can stop at
    // the first mismatch. The match is by characters, not path parts: "map/road" also finds
    // "map/roads/settings".
    for (auto entry = m_mapLoaders.lower_bound(prefix); entry != m_mapLoaders.end() && entry->first.StartsWith(prefix);
         ++entry)
    {
        keys.push_back(entry->first);
    }
    return keys;
}

void CSkinSet::RemapKey(const Root::CString& oldPrefix, const Root::CString& newPrefix)
{
    const std::string oldText = oldPrefix.GetBuffer();
    // KeysWithPrefix returns copies, so entries can be erased and added during the loop.
    for (const Root::CString& key : KeysWithPrefix(oldPrefix))
    {
        // Copied, because erasing destroys the entry.
        const LoaderDescriptor descriptor = m_mapLoaders[key];
        m_mapLoaders.erase(key);
        // The part after the old prefix is kept: going from "map/roads" to "map/streets",
        // "map/roads/settings" leaves "/settings" and becomes "map/streets/settings".
        const std::string rest = std::string(key.GetBuffer()).substr(oldText.size());
        m_mapLoaders.emplace(newPrefix + Root::CString(rest), descriptor);
    }
}

tinyxml2::XMLElement* CSkinSet::RemoveKeys(const Root::CString& prefix)
{
    // Looked up before any key is erased, so a missing path leaves the index as it was.
    tinyxml2::XMLElement* element = m_Serializer.GetXmlSerializationElement(CSerializeXml::ConvertKey(prefix));
    if (element == nullptr)
    {
        return nullptr;
    }
    for (const Root::CString& key : KeysWithPrefix(prefix))
    {
        m_mapLoaders.erase(key);
    }
    return element;
}

tinyxml2::XMLElement* CSkinSet::RemoveResource(const Root::CString& key)
{
    const auto found = m_mapLoaders.find(key);
    if (found == m_mapLoaders.end())
    {
        return nullptr;
    }
    // Read before the entry is erased; the element itself still belongs to the document.
    tinyxml2::XMLElement* element = found->second.m_pElement;
    m_mapLoaders.erase(found);
    return element;
}

bool CSkinSet::Save(const Root::CFilePath& path)
{
    if (m_Serializer.GetXmlDocument() == nullptr)
    {
        return false;
    }
    if (path.IsEmpty())
    {
        return m_Serializer.Flush();
    }
    // Writes a readable, indented file straight from the document, without going through the
    // serializer's own file.
    return m_Serializer.GetXmlDocument()->SaveFile(path.GetBuffer(), /*compact=*/false) == tinyxml2::XML_SUCCESS;
}
}  // namespace Library
