#pragma once

#include "Root/Source/Base/RTTIDeclareValue.h"
#include "Root/Source/Base/Serialize/CBaseTypeSerializer.h"

namespace Library::Timestamp
{
// A stamp travels as its count in the stamp's unit (a Runtime_t as milliseconds), in decimal.
class CTimestampTypeSerializerBase : public Root::Serialize::StringTree::CBaseTypeSerializer
{
public:
    constexpr CTimestampTypeSerializerBase() = default;

protected:
    using ISerializerRepository = Root::Serialize::StringTree::ISerializerRepository;

    static bool StoreCount(int count, const Root::CString& typeName, ISerializerRepository& repository);
    // False for a missing text or one that is not a whole number.
    static bool LoadCount(int& count, const Root::CString& typeName, ISerializerRepository& repository);
};

template <class TStamp> class CTimestampTypeSerializer : public CTimestampTypeSerializerBase
{
public:
    constexpr CTimestampTypeSerializer() = default;

    Root::CString GetTypeName() const override
    {
        static const Root::CString s_name =
            CBaseTypeSerializer::GetTypeName(&Root::CCustomRegistration<TStamp>::m_customType);
        return s_name;
    }

    bool StoreValue(const void* value, ISerializerRepository& repository) const override
    {
        return StoreCount(static_cast<const TStamp*>(value)->Get(), GetTypeName(), repository);
    }

    bool LoadValue(void* value, ISerializerRepository& repository) const override
    {
        int count = 0;
        if (!LoadCount(count, GetTypeName(), repository))
            return false;
        *static_cast<TStamp*>(value) = TStamp::FromNumber(count);
        return true;
    }
};
}  // namespace Library::Timestamp

// In a stamp's header, after the class: the custom type and its serializer.
#define DECLARE_TIMESTAMP_TYPE(T)                                                                                      \
    DECLARE_CUSTOM_TYPE(T)                                                                                             \
    template <>                                                                                                        \
    struct Root::Serialize::StringTree::TypeSerializer<T, void> : Library::Timestamp::CTimestampTypeSerializer<T>      \
    {                                                                                                                  \
    };
