/*
 * Keeps one TinyXML-2 document in memory and moves reflected objects between it and a file. Open
 * or OpenForUpdate sets the mode, the path and the current element; Serialize then wraps that
 * element in an XmlRepository and hands it to the type serializer for base objects. Mode and
 * current element are the state the methods share, so a path has to be selected before the object
 * is serialized. Storing changes the document in memory, and Flush, called directly or through
 * Close, writes it to the file. Element pointers handed out belong to the document and die when
 * Close clears it.
 */
#include "Library/Source/Base/CSerializeXml.h"

#include "Library/Source/Base/Internal/XmlFiles.h"
#include "Library/Source/Base/Internal/XmlNames.h"
#include "Library/Source/Base/Internal/XmlRepository.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/File/CFile.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Base/Serialize/BaseObjectTypeSerializer.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringTokenizer.h"

#include <tinyxml2.h>

namespace Library
{

using Root::CString;

namespace
{

CString StoredName(Root::CBaseObject const& object)
{
    return Root::Serialize::StringTree::BaseObjectTypeSerializer::StoredName(object);
}

// The "object" child that storing the object wrote: the first one under its name, as the writer reuses it.
tinyxml2::XMLElement* StoredObjectElement(tinyxml2::XMLElement& parent, Root::CBaseObject const& object)
{
    CString name = StoredName(object);
    // An object stored under the bare base class name counts as unnamed, so it is compared as an
    // empty name and matches a child without a "name" attribute.
    if (name == Root::CBaseObject::m_ClassInfo.GetClassName())
        name.Clear();
    for (tinyxml2::XMLElement* child = parent.FirstChildElement(Details::NAME_OBJECT_STR); child;
         child = child->NextSiblingElement(Details::NAME_OBJECT_STR))
    {
        if (CString(child->Attribute(Details::ATTR_NAME_STR)) == name)
            return child;
    }
    return nullptr;
}

void LogLoadFailure(tinyxml2::XMLDocument const& document, tinyxml2::XMLError error, Root::CFilePath const& path)
{
    // TinyXML-2 keeps one error text; the second is always absent.
    char const* detail = document.ErrorStr();
    MORVA_LOG(Info) << "XMLDocument error '" << tinyxml2::XMLDocument::ErrorIDToName(error)
                    << "' str1=" << (detail && *detail ? detail : "nullptr") << "str2=nullptr";
    MORVA_LOG(Error) << "Deserialization error: Cannot load file \"" << path << "\"";
}

}  // namespace

CSerializeXml::CSerializeXml(uint32_t memberFilter, bool typeCheck)
    : CSerialize(ModeNone, memberFilter, typeCheck),
      m_pDocument(std::make_unique<tinyxml2::XMLDocument>(/*processEntities=*/true, tinyxml2::PRESERVE_WHITESPACE))
{
}

CSerializeXml::~CSerializeXml() = default;

bool CSerializeXml::Open(Root::CFilePath const& path, EMode mode)
{
    // Has to come before m_path changes: a document still open for writing is flushed here, and it
    // must go to its own file, not to the new one.
    Close();
    m_eMode = mode;
    if (mode == ModeNone)
        return false;
    m_path = path;

    if (mode == ModeRead)
    {
        tinyxml2::XMLError const error = Details::XmlFiles::Load(*m_pDocument, path);
        if (error != tinyxml2::XML_SUCCESS)
        {
            // Logged before Clear, which resets the error text that the document holds.
            LogLoadFailure(*m_pDocument, error, path);
            m_pCurrentElement = nullptr;
            m_pDocument->Clear();
            m_eMode = ModeNone;
            return false;
        }
        // Null when the file parses but has no element, for example only a comment. Open still
        // succeeds then, and Serialize refuses until an element is set.
        m_pCurrentElement = m_pDocument->FirstChildElement();
        return true;
    }

    tinyxml2::XMLElement* root = m_pDocument->NewElement(Details::ROOT_ELEMENT_STR);
    m_pDocument->InsertFirstChild(root);
    m_pCurrentElement = root;
    return true;
}

bool CSerializeXml::OpenForUpdate(Root::CFilePath const& path)
{
    if (!CFile::Exists(path))
        return Open(path, ModeWrite);
    // Reading first protects the file: a failed Open leaves ModeNone, so a later Close does not
    // flush an empty document over it. The mode turns to writing only once the old content is in
    // memory.
    if (!Open(path, ModeRead))
        return false;
    if (!m_pCurrentElement)
        m_pCurrentElement =
            m_pDocument->InsertEndChild(m_pDocument->NewElement(Details::ROOT_ELEMENT_STR))->ToElement();
    m_eMode = ModeWrite;
    return true;
}

void CSerializeXml::Close()
{
    // Runs while the document and the mode are still intact, since the steps below drop them.
    // Close returns nothing, so a caller that must know whether the save worked calls Flush
    // itself, as SimpleSerialize does.
    if (m_eMode == ModeWrite)
        Flush();
    CSerialize::Close();
    m_pCurrentElement = nullptr;
    m_pDocument->Clear();
}

void CSerializeXml::SetMode(EMode mode)
{
    // The path goes in as a copy, so that Open's argument does not refer to the m_path it assigns.
    Open(Root::CFilePath(m_path), mode);
}

void CSerializeXml::SwitchMode(EMode mode)
{
    if (m_eMode != ModeNone && mode != ModeNone)
        m_eMode = mode;
}

bool CSerializeXml::Flush()
{
    Root::CFilePath const folder = m_path.GetPath();
    // A path without a folder part needs no directory. Otherwise a folder that cannot be created
    // ends the save before any file is touched.
    if (!folder.IsEmpty() && !CFile::Exists(folder) && !CFile::CreateDirectory(folder))
        return false;
    return Details::XmlFiles::Save(*m_pDocument, m_path);
}

bool CSerializeXml::Serialize(Root::CBaseObject& object)
{
    if (m_eMode == ModeNone || !m_pCurrentElement)
        return false;
    Details::XmlRepository repository(m_pCurrentElement, *this);
    auto const& serializer = Root::Serialize::StringTree::GetTypeSerializer<Root::CBaseObject>::instance;
    if (m_eMode == ModeRead && serializer.LoadObject(object, repository))
        return true;
    if (m_eMode == ModeWrite && serializer.StoreObject(object, repository))
    {
        // StoreObject reports only success, so the element it wrote is looked up again by name for
        // GetLastSerializedElement.
        m_pLastSerializedElement = StoredObjectElement(*m_pCurrentElement, object);
        return true;
    }
    MORVA_LOG(Error) << "Cannot load object \"" << StoredName(object) << "\" (" << object.GetClassInfo()->GetClassName()
                     << ")";
    return false;
}

bool CSerializeXml::LoadObjectFrom(tinyxml2::XMLElement& element, Root::CBaseObject& object)
{
    if (m_eMode != ModeRead)
        return false;
    Details::XmlRepository repository(&element, *this);
    CString name;
    auto const& serializer = Root::Serialize::StringTree::GetTypeSerializer<Root::CBaseObject>::instance;
    // The repository stands on the "object" element itself, not on its parent as in Serialize. Tag
    // and type are therefore checked here before the value is loaded; the name is read but not
    // compared with the object's.
    if (repository.IsObjectBlock(name, CString(object.GetClassInfo()->GetName())) &&
        serializer.LoadValue(&object, repository))
        return true;
    MORVA_LOG(Error) << "Cannot load object \"" << StoredName(object) << "\" (" << object.GetClassInfo()->GetClassName()
                     << ")";
    return false;
}

uint32_t CSerializeXml::GetMemorySize() const
{
    return 0;
}

tinyxml2::XMLDocument* CSerializeXml::GetXmlDocument() const
{
    return m_eMode == ModeNone ? nullptr : m_pDocument.get();
}

void CSerializeXml::SetXmlSerializationElement(tinyxml2::XMLElement* element)
{
    if (m_eMode != ModeNone)
        m_pCurrentElement = element ? element : m_pDocument->FirstChildElement();
}

bool CSerializeXml::SetXmlSerializationElement(ElementPath const& path)
{
    tinyxml2::XMLElement* element = GetXmlSerializationElement(path);
    if (!element)
        return false;
    // Reached only when the whole path was found or created, so a failed call leaves the current
    // element as it was.
    m_pCurrentElement = element;
    return true;
}

void CSerializeXml::RemoveStoredObjects()
{
    if (m_eMode != ModeWrite || !m_pCurrentElement)
        return;
    // Starts again from the first "object" child each time, because DeleteChild frees the element
    // and its sibling link with it.
    while (tinyxml2::XMLElement* object = m_pCurrentElement->FirstChildElement(Details::NAME_OBJECT_STR))
        m_pCurrentElement->DeleteChild(object);
}

tinyxml2::XMLElement* CSerializeXml::GetXmlSerializationElement(ElementPath const& path) const
{
    if (m_eMode == ModeNone)
        return nullptr;
    tinyxml2::XMLElement* element = m_pDocument->FirstChildElement();
    // Walks from the root, not from the current element, and an empty path gives the root. Writing
    // {"map", "roads"} into a document that has only "map" finds the first and adds "roads" below
    // it; reading the same path ends with null.
    for (size_t i = 0; element && i < path.size(); ++i)
    {
        tinyxml2::XMLElement* child = element->FirstChildElement(path[i].GetBuffer());
        if (!child && m_eMode == ModeWrite)
            child = element->InsertEndChild(m_pDocument->NewElement(path[i].GetBuffer()))->ToElement();
        element = child;
    }
    return element;
}

bool CSerializeXml::FindXmlElement(tinyxml2::XMLElement*& cursor, CString const& name, CString const& type) const
{
    while (tinyxml2::XMLElement* element = cursor)
    {
        // Moved on before the tests, so after a type mismatch the cursor already stands behind the
        // refused element, and after a search without a match it is null. On a match it is set
        // back to the found element, so the caller must advance it before looking for another of
        // the same name.
        cursor = element->NextSiblingElement();
        if (name != element->Name())
            continue;
        CString const found(element->Attribute(Details::ATTR_TYPE_STR));
        // An element without a "type" attribute also fails here when a type is asked for and
        // checking is on, whereas XmlRepository accepts it.
        if (!type.IsEmpty() && found != type && m_bTypeCheck)
        {
            MORVA_LOG(Error) << "Deserialization error: Member types doesn't match! name=\"" << name << "\" type=\""
                             << type << "\"";
            return false;
        }
        cursor = element;
        return true;
    }
    return false;
}

CSerializeXml::ElementPath CSerializeXml::ConvertKey(CString const& key)
{
    ElementPath names;
    Root::CStringTokenizer tokens(key, false, CString("/"));
    while (tokens.HasMoreTokens())
        names.push_back(tokens.NextToken());
    return names;
}

bool CSerializeXml::SimpleLoad(Root::CFilePath const& path, ElementPath const& elementPath, Root::CBaseObject& object)
{
    // Tested up front so that a missing file returns false quietly, without the error messages a
    // failed Open logs.
    if (!CFile::Exists(path))
        return false;
    return SimpleSerialize(path, ModeRead, elementPath, object);
}

bool CSerializeXml::SimpleSave(Root::CFilePath const& path, ElementPath const& elementPath, Root::CBaseObject& object)
{
    return SimpleSerialize(path, ModeWrite, elementPath, object);
}

bool CSerializeXml::SimpleSerialize(Root::CFilePath const& path, EMode mode, ElementPath const& elementPath,
                                    Root::CBaseObject& object)
{
    // With type checking off, value types are neither written nor compared; parent class blocks
    // still carry their type.
    CSerializeXml serializer(FilterSerializable, /*typeCheck=*/false);
    if (!serializer.Open(path, mode))
    {
        MORVA_LOG(Error) << "Unable to access xml file " << path;
        return false;
    }
    if (!serializer.SetXmlSerializationElement(elementPath) || !serializer.Serialize(object))
    {
        MORVA_LOG(Error) << "Unable to read data from " << path << " file or data are incorrect! (object name =\""
                         << StoredName(object) << "\")";
        return false;
    }
    // The explicit Flush is what saves the object, as the local serializer's destructor writes
    // nothing, and it passes a failed save on to the caller.
    return mode == ModeRead || serializer.Flush();
}

}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CSerializeXml, Root::CSerialize)
END_REGISTER_CLASS()

IMPLEMENT_CUSTOM_TYPE(Library::CIso)
