#pragma once

#include "Root/Source/Base/Serialize/CBaseTypeSerializer.h"

namespace Root
{
class CClassInfo;
}  // namespace Root

namespace Root::Serialize::StringTree
{

// Every class derived from Root::CBaseObject. A stored object is an "object" block whose first child is the
// "parent" block of its nearest base with serializable members (itself starting with its own base's block),
// followed by one block per serializable member of the class. Nested objects use the block given.
class BaseObjectTypeSerializer : public CBaseTypeSerializer
{
public:
    constexpr BaseObjectTypeSerializer() = default;

    CString GetTypeName() const override;
    bool StoreObject(CBaseObject const& object, ISerializerRepository& repository) const override;
    // The first "object" block of an acceptable type whose name is empty or the object's (class) name.
    bool LoadObject(CBaseObject& object, ISerializerRepository& repository) const override;
    bool StoreValue(void const* value, ISerializerRepository& repository) const override;
    bool LoadValue(void* value, ISerializerRepository& repository) const override;

    bool StoreSuperClass(CBaseObject const& object, CClassInfo const* info, ISerializerRepository& repository) const;
    bool LoadSuperClass(CBaseObject& object, CClassInfo const* info, ISerializerRepository& repository) const;

    // The name an object is stored and found under: its object name, else its class name.
    static CString StoredName(CBaseObject const& object);

protected:
    // The object at the address of a value of the serializer's type.
    virtual CBaseObject* ToObject(void* value) const;

private:
    bool StoreBody(CBaseObject const& object, ISerializerRepository& repository) const;
    bool LoadBody(CBaseObject& object, ISerializerRepository& repository) const;
};

template <class T> class ClassTypeSerializer : public BaseObjectTypeSerializer
{
public:
    constexpr ClassTypeSerializer() = default;

    CString GetTypeName() const override
    {
        static CString const s_name = T::m_ClassInfo.GetFullTypeName();
        return s_name;
    }

protected:
    CBaseObject* ToObject(void* value) const override { return static_cast<T*>(value); }
};

}  // namespace Root::Serialize::StringTree
