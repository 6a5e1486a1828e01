#pragma once

#include "Root/Source/Base/RTTIDeclare.h"
#include "Root/Source/Base/Serialize/CBaseTypeSerializer.h"

namespace Root::Serialize::StringTree
{

// Enumeration values as the fully qualified name of their first constant; a value without constant is
// written as the empty text and a text that names no constant fails the load.
class CEnumSerializerBase : public CBaseTypeSerializer
{
public:
    constexpr CEnumSerializerBase() = default;

    CString GetTypeName() const override;
    bool StoreMemberValue(TMember const& member, void const* value, ISerializerRepository& repository) const override;
    // A member keeps its value when the text names no constant.
    bool LoadMemberValue(TMember const& member, void* value, ISerializerRepository& repository) const override;
    bool StoreValue(void const* value, ISerializerRepository& repository) const override;
    // An element is set to 0 when the text names no constant.
    bool LoadValue(void* value, ISerializerRepository& repository) const override;

protected:
    virtual CEnumInfo const& GetEnumInfo() const = 0;
};

template <class E> class EnumTypeSerializer : public CEnumSerializerBase
{
public:
    constexpr EnumTypeSerializer() = default;

protected:
    CEnumInfo const& GetEnumInfo() const override { return CEnumRegistration<E>::m_enumInfo; }
};

}  // namespace Root::Serialize::StringTree
