#pragma once

#include "Root/Source/Base/RTTIDeclare.h"
#include "Root/Source/Base/Serialize/CBaseTypeSerializer.h"

namespace Root::Serialize::StringTree
{

// A POD record: its serializable members as member blocks inside the record's block.
class CPodSerializerBase : public CBaseTypeSerializer
{
public:
    constexpr CPodSerializerBase() = default;

    CString GetTypeName() const override;
    bool StoreValue(void const* value, ISerializerRepository& repository) const override;
    bool LoadValue(void* value, ISerializerRepository& repository) const override;

protected:
    virtual CPodType const& GetPodType() const = 0;
};

template <class T> class PodTypeSerializer : public CPodSerializerBase
{
public:
    constexpr PodTypeSerializer() = default;

protected:
    CPodType const& GetPodType() const override { return CPodRegistration<T>::m_podType; }
};

}  // namespace Root::Serialize::StringTree
