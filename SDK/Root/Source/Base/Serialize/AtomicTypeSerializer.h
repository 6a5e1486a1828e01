#pragma once

#include "Root/Source/Base/MemberRegistration.h"
#include "Root/Source/Base/Serialize/CBaseTypeSerializer.h"

#include <atomic>

namespace Root::Serialize::StringTree
{

// An atomic value travels as the plain value it holds, read and written in one atomic step each; a member's flags
// (hexadecimal text among them) play no part. A member's block carries the value's type, which the value's own load
// expects.
//
//   std::atomic<int> m_nFlag;  REGISTER_MEMBER_ALIAS(m_nFlag, "flag", Root::MfSer)  ->  <flag value="6"/>
template <class T> class AtomicTypeSerializer : public CBaseTypeSerializer
{
public:
    constexpr AtomicTypeSerializer() = default;

    CString GetTypeName() const override
    {
        static CString const s_name = CBaseTypeSerializer::GetTypeName(CTemplateTypeHelper<std::atomic<T>>::Value());
        return s_name;
    }

    CString GetMemberTypeName(TMember const& /*member*/) const override { return ValueSerializer().GetTypeName(); }

    bool StoreValue(void const* value, ISerializerRepository& repository) const override
    {
        T const plain = static_cast<std::atomic<T> const*>(value)->load();
        return ValueSerializer().StoreValue(&plain, repository);
    }

    bool LoadValue(void* value, ISerializerRepository& repository) const override
    {
        T plain{};
        if (!ValueSerializer().LoadValue(&plain, repository))
            return false;
        static_cast<std::atomic<T>*>(value)->store(plain);
        return true;
    }

    bool StoreMemberValue(TMember const& /*member*/, void const* value,
                          ISerializerRepository& repository) const override
    {
        return StoreValue(value, repository);
    }

    bool LoadMemberValue(TMember const& /*member*/, void* value, ISerializerRepository& repository) const override
    {
        return LoadValue(value, repository);
    }

private:
    static IRTTISerializable const& ValueSerializer() { return GetTypeSerializer<T>::instance; }
};

}  // namespace Root::Serialize::StringTree
