#pragma once

#include "Root/Source/String/CString.h"

#include <memory>

namespace Root
{
class CClassInfo;
class CSerialize;
class TMember;
}  // namespace Root

namespace Root::Serialize::StringTree
{

// Position of a walk over the child blocks of one block; starts empty.
class CBlockIterator
{
public:
    bool IsEmpty() const { return m_pPosition == nullptr; }
    void* Get() const { return m_pPosition; }
    void Set(void* position) { m_pPosition = position; }

private:
    void* m_pPosition = nullptr;
};

// A cursor on one block of a concrete document: a named block with text attributes and ordered children.
class ISerializerRepository
{
public:
    using Ptr = std::unique_ptr<ISerializerRepository>;

    virtual ~ISerializerRepository() = default;

    virtual bool Store(CString const& key, CString const& text) = 0;
    virtual bool Load(CString const& key, CString& text) const = 0;
    // The "value" attribute, with the type text when type checking is on and the text is not empty.
    virtual bool StoreValue(CString const& text, CString const& type) = 0;
    // With type checking on, a "type" attribute that differs from a non-empty expected type fails.
    virtual bool LoadValue(CString& text, CString const& expectedType) const = 0;
    virtual bool IsSerializable(TMember const& member) const = 0;
    virtual bool InspectSerializableMembers(CClassInfo const* info) const = 0;
    virtual CString GetBlockName() const = 0;
    // Null when this cursor has no block.
    virtual Ptr CreateBlock(CString const& name, CString const& type, bool forceType) = 0;
    virtual Ptr CreateObjectBlock(CString const& name, CString const& type) = 0;
    virtual bool IsObjectBlock(CString& name, CString const& expectedType) const = 0;
    virtual Ptr CreateParentClassBlock(CString const& className) = 0;
    virtual bool IsParentClassBlock(CString& className) const = 0;
    virtual CSerialize* GetNativeSerializer() const = 0;
    virtual Ptr Clone() const = 0;
    // The next child block in document order, or null at the end.
    virtual Ptr GetChildBlock(CBlockIterator& iterator) const = 0;
};

}  // namespace Root::Serialize::StringTree
