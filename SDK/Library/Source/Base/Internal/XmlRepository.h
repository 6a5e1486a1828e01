#pragma once

#include "Root/Source/Base/Serialize/ISerializerRepository.h"

namespace tinyxml2
{
class XMLElement;
}  // namespace tinyxml2

namespace Library
{
class CSerializeXml;
}  // namespace Library

namespace Library::Details
{

// The string-tree cursor over one XML element: blocks are elements, texts are attributes.
class XmlRepository : public Root::Serialize::StringTree::ISerializerRepository
{
public:
    using CBlockIterator = Root::Serialize::StringTree::CBlockIterator;

    // The element may be null: then nothing is found and nothing can be written.
    XmlRepository(tinyxml2::XMLElement* element, CSerializeXml& serializer);

    bool Store(Root::CString const& key, Root::CString const& text) override;
    bool Load(Root::CString const& key, Root::CString& text) const override;
    bool StoreValue(Root::CString const& text, Root::CString const& type) override;
    bool LoadValue(Root::CString& text, Root::CString const& expectedType) const override;
    bool IsSerializable(Root::TMember const& member) const override;
    bool InspectSerializableMembers(Root::CClassInfo const* info) const override;
    Root::CString GetBlockName() const override;
    Ptr CreateBlock(Root::CString const& name, Root::CString const& type, bool forceType) override;
    // Reuses the first "object" child of that name, its children removed and its attributes kept.
    Ptr CreateObjectBlock(Root::CString const& name, Root::CString const& type) override;
    bool IsObjectBlock(Root::CString& name, Root::CString const& expectedType) const override;
    Ptr CreateParentClassBlock(Root::CString const& className) override;
    bool IsParentClassBlock(Root::CString& className) const override;
    Root::CSerialize* GetNativeSerializer() const override;
    Ptr Clone() const override;
    Ptr GetChildBlock(CBlockIterator& iterator) const override;

private:
    Ptr On(tinyxml2::XMLElement* element) const;
    bool HasName(char const* name) const;
    // With type checking on and an expected type, a "type" attribute must match it; a missing one passes.
    bool TypeAccepted(Root::CString const& expectedType) const;

    tinyxml2::XMLElement* m_pElement;
    CSerializeXml& m_serializer;
};

}  // namespace Library::Details
