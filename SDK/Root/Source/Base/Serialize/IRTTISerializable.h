#pragma once

#include "Root/Source/String/CString.h"

namespace Root
{
class CBaseObject;
class TMember;
}  // namespace Root

namespace Root::Serialize::StringTree
{

class ISerializerRepository;

// Turns values of one type into blocks and texts and back. "object" is the holder of a member (an object
// or a POD record), "value" the address of a value of this serializer's type. Implementations are
// stateless and may be shared between threads.
class IRTTISerializable
{
public:
    virtual ~IRTTISerializable() = default;

    virtual bool StoreMember(TMember const& member, void const* object, ISerializerRepository& repository) const = 0;
    virtual bool LoadMember(TMember const& member, void* object, ISerializerRepository& repository) const = 0;
    virtual bool StoreValue(void const* value, ISerializerRepository& repository) const = 0;
    virtual bool LoadValue(void* value, ISerializerRepository& repository) const = 0;
    virtual bool StoreObject(CBaseObject const& object, ISerializerRepository& repository) const = 0;
    virtual bool LoadObject(CBaseObject& object, ISerializerRepository& repository) const = 0;
    virtual CString GetTypeName() const = 0;
    virtual CString GetMemberName(TMember const& member, void const* object) const = 0;
    virtual CString GetMemberTypeName(TMember const& member) const = 0;
    virtual bool StoreMemberValue(TMember const& member, void const* value,
                                  ISerializerRepository& repository) const = 0;
    virtual bool LoadMemberValue(TMember const& member, void* value, ISerializerRepository& repository) const = 0;
};

// The serializer family of a type; specialised in TypeSerializer.h.
template <class T, class Enable = void> struct TypeSerializer;

// The one serializer object of a type, stored in the member records of that type.
template <class T> struct GetTypeSerializer
{
    static constinit inline TypeSerializer<T> const instance{};
};

}  // namespace Root::Serialize::StringTree
