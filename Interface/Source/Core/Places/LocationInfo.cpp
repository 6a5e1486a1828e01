/*
 * Converts a POI's detail texts between the engine's attributes and the public fields in both
 * directions, and looks up the texts of one field. Both directions use the same offset and the
 * same range, so a field converted to an attribute and back is unchanged. A single value out of
 * range falls back to the long description, while the conversion of a whole set skips it.
 */
#include "Core/Places/LocationInfo.h"

#include "Core/Places/StringLists.h"

namespace Morva
{
namespace
{
// Attribute 10 is field 0 (Name), and attribute 13 is field 3 (Phone).
constexpr int32_t kFirstAttribute = 10;
// Has to name the last enumerator, 38 here: a field added after GPS would count as out of range
// until this is changed.
constexpr int32_t kLastField = static_cast<int32_t>(Places::ELocationInfoField::GPS);
}  // namespace

const std::vector<std::string>& Places::LocationInfo::ValueForField(ELocationInfoField field) const
{
    // Static, because the method returns a reference that must outlive the call; a reference to a
    // present field's texts lasts only while its entry stays in the map.
    static const std::vector<std::string> kNone;
    const auto found = fields.find(field);
    return found == fields.end() ? kNone : found->second;
}

Places::ELocationInfoField TypeLinkerTempl<MapReader::EPoiAttribute, Places::ELocationInfoField>::operator()(
    const MapReader::EPoiAttribute& attribute) const
{
    // Attribute 5 gives -5 and attribute 60 gives 50, both outside 0 to 38, so both become
    // LongDesc; the result alone does not tell them from a real long description.
    const int32_t field = static_cast<int32_t>(attribute) - kFirstAttribute;
    return field >= 0 && field <= kLastField ? static_cast<Places::ELocationInfoField>(field)
                                             : Places::ELocationInfoField::LongDesc;
}

MapReader::EPoiAttribute TypeLinkerTempl<Places::ELocationInfoField, MapReader::EPoiAttribute>::operator()(
    const Places::ELocationInfoField& field) const
{
    const auto value = static_cast<int32_t>(field);
    return value >= 0 && value <= kLastField ? static_cast<MapReader::EPoiAttribute>(value + kFirstAttribute)
                                             : MapReader::EPoiAttribute::LongDesc;
}

Places::LocationInfo
TypeLinkerTempl<MapReader::CPoiDetail, Places::LocationInfo>::operator()(const MapReader::CPoiDetail& detail) const
{
    Places::LocationInfo info;
    for (const auto& [attribute, texts] : detail.GetAttributes())
    {
        // An attribute no field names (a map's byte) is left out: on the long description it would hide the real one.
        const int32_t value = static_cast<int32_t>(attribute) - kFirstAttribute;
        if (value < 0 || value > kLastField)
            continue;
        info.fields.emplace(static_cast<Places::ELocationInfoField>(value),
                            TypeLinkerTempl<std::vector<Root::CString>, std::vector<std::string>>()(texts));
    }
    return info;
}

MapReader::CPoiDetail
TypeLinkerTempl<Places::LocationInfo, MapReader::CPoiDetail>::operator()(const Places::LocationInfo& info) const
{
    MapReader::CPoiDetail detail;
    for (const auto& [field, texts] : info.fields)
    {
        // The map is public and can hold any cast number, so the range is tested before the
        // converter is called: its fallback would store a stray field's texts under the long
        // description.
        if (const auto value = static_cast<int32_t>(field); value >= 0 && value <= kLastField)
            detail.SetAttributes(TypeLinkerTempl<Places::ELocationInfoField, MapReader::EPoiAttribute>()(field),
                                 TypeLinkerTempl<std::vector<std::string>, std::vector<Root::CString>>()(texts));
    }
    return detail;
}
}  // namespace Morva
