/*
 * Presents one XML element as a block that the type serializers can store to and load from. Values
 * go into attributes, while members, parent classes and objects become child elements, each
 * wrapped in a repository of its own. All of these share the CSerializeXml, whose settings decide
 * which members take part and whether types are written and compared. A repository owns neither
 * its element nor the serializer, so both must outlive it.
 */
#include "Library/Source/Base/Internal/XmlRepository.h"

#include "Library/Source/Base/CSerializeXml.h"
#include "Library/Source/Base/Internal/XmlNames.h"

#include <tinyxml2.h>

#include <cstring>
#include <memory>

namespace Library::Details
{

using Root::CString;

namespace
{

CString AttributeOf(tinyxml2::XMLElement const* element, char const* name)
{
    return CString(element->Attribute(name));
}

}  // namespace

XmlRepository::XmlRepository(tinyxml2::XMLElement* element, CSerializeXml& serializer)
    : m_pElement(element), m_serializer(serializer)
{
}

bool XmlRepository::Store(CString const& key, CString const& text)
{
    if (!m_pElement)
        return false;
    // Replaces the attribute's value when the key is already there.
    m_pElement->SetAttribute(key.GetBuffer(), text.GetBuffer());
    return true;
}

bool XmlRepository::Load(CString const& key, CString& text) const
{
    char const* value = m_pElement ? m_pElement->Attribute(key.GetBuffer()) : nullptr;
    if (!value)
        return false;
    text = value;
    return true;
}

bool XmlRepository::StoreValue(CString const& text, CString const& type)
{
    if (!Store(CString(ATTR_VALUE_STR), text))
        return false;
    // The type is left out when checking is off, so such a file can later be read with checking on
    // only because TypeAccepted lets a missing type pass.
    if (!type.IsEmpty() && m_serializer.GetTypeCheck())
        Store(CString(ATTR_TYPE_STR), type);
    return true;
}

bool XmlRepository::LoadValue(CString& text, CString const& expectedType) const
{
    // Load comes first because it fails on a null element, which TypeAccepted would dereference.
    // The text is already filled in when the type is refused.
    return Load(CString(ATTR_VALUE_STR), text) && TypeAccepted(expectedType);
}

bool XmlRepository::IsSerializable(Root::TMember const& member) const
{
    return m_serializer.IsSerializable(member);
}

bool XmlRepository::InspectSerializableMembers(Root::CClassInfo const* info) const
{
    return m_serializer.InspectSerializableMembers(info);
}

CString XmlRepository::GetBlockName() const
{
    return m_pElement ? CString(m_pElement->Name()) : CString();
}

XmlRepository::Ptr XmlRepository::CreateBlock(CString const& name, CString const& type, bool forceType)
{
    if (!m_pElement)
        return nullptr;
    tinyxml2::XMLElement* block = m_pElement->GetDocument()->NewElement(name.GetBuffer());
    // Always appends, so storing the same name twice gives two elements; CreateObjectBlock reuses
    // one instead.
    m_pElement->InsertEndChild(block);
    if (!type.IsEmpty() && (m_serializer.GetTypeCheck() || forceType))
        block->SetAttribute(ATTR_TYPE_STR, type.GetBuffer());
    return On(block);
}

XmlRepository::Ptr XmlRepository::CreateObjectBlock(CString const& name, CString const& type)
{
    if (!m_pElement)
        return nullptr;
    for (tinyxml2::XMLElement* object = m_pElement->FirstChildElement(NAME_OBJECT_STR); object;
         object = object->NextSiblingElement(NAME_OBJECT_STR))
    {
        if (AttributeOf(object, ATTR_NAME_STR) == name)
        {
            // Old content goes, so that values from an earlier store do not mix with the new ones.
            // The element keeps its place and its attributes.
            object->DeleteChildren();
            return On(object);
        }
    }
    tinyxml2::XMLElement* object = m_pElement->GetDocument()->NewElement(NAME_OBJECT_STR);
    m_pElement->InsertEndChild(object);
    // An unnamed object gets no "name" attribute at all. It reads back as an empty name, so the
    // search above finds it again.
    if (!name.IsEmpty())
        object->SetAttribute(ATTR_NAME_STR, name.GetBuffer());
    if (!type.IsEmpty() && m_serializer.GetTypeCheck())
        object->SetAttribute(ATTR_TYPE_STR, type.GetBuffer());
    return On(object);
}

bool XmlRepository::IsObjectBlock(CString& name, CString const& expectedType) const
{
    if (!HasName(NAME_OBJECT_STR))
        return false;
    // Set before the type test, so the caller has the name even when the type is refused.
    name = AttributeOf(m_pElement, ATTR_NAME_STR);
    return TypeAccepted(expectedType);
}

XmlRepository::Ptr XmlRepository::CreateParentClassBlock(CString const& className)
{
    // The class name is kept in the "type" attribute and IsParentClassBlock rejects a block
    // without it, so it is written even with type checking off.
    return CreateBlock(CString(PARENT_CLASS_STR), className, /*forceType=*/true);
}

bool XmlRepository::IsParentClassBlock(CString& className) const
{
    if (!HasName(PARENT_CLASS_STR))
        return false;
    className = AttributeOf(m_pElement, ATTR_TYPE_STR);
    return !className.IsEmpty();
}

Root::CSerialize* XmlRepository::GetNativeSerializer() const
{
    return &m_serializer;
}

XmlRepository::Ptr XmlRepository::Clone() const
{
    // A second repository on the same element; the XML is not copied, and changes through one show
    // in the other.
    return On(m_pElement);
}

XmlRepository::Ptr XmlRepository::GetChildBlock(CBlockIterator& iterator) const
{
    if (!m_pElement)
        return nullptr;
    // An empty iterator starts at the first child; otherwise it holds the child returned last,
    // which must still be in the document for its sibling to be found.
    tinyxml2::XMLElement* next = iterator.IsEmpty()
                                     ? m_pElement->FirstChildElement()
                                     : static_cast<tinyxml2::XMLElement*>(iterator.Get())->NextSiblingElement();
    iterator.Set(next);
    return next ? On(next) : nullptr;
}

XmlRepository::Ptr XmlRepository::On(tinyxml2::XMLElement* element) const
{
    return std::make_unique<XmlRepository>(element, m_serializer);
}

bool XmlRepository::HasName(char const* name) const
{
    return m_pElement && std::strcmp(m_pElement->Name(), name) == 0;
}

// Expects a non-null element, which both callers have tested by then. With checking on and "int"
// expected, an element typed "float" is refused, while one typed "int" or without a type passes.
bool XmlRepository::TypeAccepted(CString const& expectedType) const
{
    if (!m_serializer.GetTypeCheck() || expectedType.IsEmpty())
        return true;
    char const* type = m_pElement->Attribute(ATTR_TYPE_STR);
    return !type || expectedType == type;
}

}  // namespace Library::Details
