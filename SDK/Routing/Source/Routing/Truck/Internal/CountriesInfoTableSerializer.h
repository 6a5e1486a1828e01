#pragma once

#include "Routing/Source/Routing/Truck/CCountriesInfo.h"

#include "Root/Source/Base/Serialize/CBaseTypeSerializer.h"

namespace RouteCompute::Truck
{
// The generic map encoding ("size", then "data" blocks of "key" and "value"), read one country at a time: an
// entry whose code or record cannot be read is refused with an Error line naming it, and the countries after it
// still load. A block without key or value adds nothing. Loading fails, keeping what it read, when an entry was
// refused or a stated size differs from the countries loaded.
class CCountriesInfoTableSerializer : public Root::Serialize::StringTree::CBaseTypeSerializer
{
public:
    constexpr CCountriesInfoTableSerializer() = default;

    Root::CString GetTypeName() const override;
    bool StoreValue(const void* value, Root::Serialize::StringTree::ISerializerRepository& repository) const override;
    bool LoadValue(void* value, Root::Serialize::StringTree::ISerializerRepository& repository) const override;
};
}  // namespace RouteCompute::Truck

template <>
struct Root::Serialize::StringTree::TypeSerializer<RouteCompute::Truck::CountriesInfoTable, void>
    : RouteCompute::Truck::CCountriesInfoTableSerializer
{
};
