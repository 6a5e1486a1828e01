#pragma once

#include "Root/Source/String/CString.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace MapReader
{
// One attribute of a POI detail. The values the maps use are 10 to 48; the public places interface names them
// by subtracting 10. A detail record may carry any byte, which is kept as it is.
enum class EPoiAttribute : int32_t
{
    Name = 10,
    AltName = 11,
    Address = 12,
    Phone = 13,
    Mail = 14,
    Url = 15,
    Fax = 16,
    Image = 17,
    ShortDesc = 18,
    LongDesc = 19,
    SubType = 20,  // stored as a number, not as a name offset
    OpenHours = 21,
    Costs = 22,
    BookAdvis = 23,
    CreditCards = 24,
    BrandNames = 25,
    NearTrain = 26,
    RoomCount = 27,
    Decor = 28,
    Breakfast = 29,
    Takeaways = 30,
    DisabledAccess = 31,
    HomeDelivery = 32,
    Conferences = 33,
    CheckInOut = 34,
    AccommodationType = 35,
    HotelServices = 36,
    SpecialFeatures = 37,
    SeasonDate = 38,
    RelevantPOIS = 39,
    Comments = 40,
    Rating = 41,
    NonhotelCosts = 42,
    Street = 43,
    Postal = 44,
    HouseNum = 45,
    City = 46,
    WikiDescription = 47,
    GPS = 48,
};

// The attributes of one POI, each with its texts in the order they were added; attributes ascend.
//
//   MapReader::CPoiDetail detail;
//   detail.SetAttribute(MapReader::EPoiAttribute::Phone, "+33 1 23");
//   detail.GetAttribute(MapReader::EPoiAttribute::Phone).front();   // "+33 1 23"
class CPoiDetail
{
public:
    bool IsEmpty() const { return m_mapAttributes.empty(); }
    // The number of texts of the attribute; 0 when it is absent.
    std::size_t HasAttribute(EPoiAttribute attribute) const;
    // The texts of the attribute; an absent one gives an empty list that lives as long as the process.
    const std::vector<Root::CString>& GetAttribute(EPoiAttribute attribute) const;
    // Appends the text to the attribute's list.
    void SetAttribute(EPoiAttribute attribute, Root::CString text);
    // Replaces the attribute's whole list.
    void SetAttributes(EPoiAttribute attribute, std::vector<Root::CString> texts);
    // Every present attribute with its texts, attributes ascending.
    const std::map<EPoiAttribute, std::vector<Root::CString>>& GetAttributes() const { return m_mapAttributes; }

    bool operator==(const CPoiDetail& other) const = default;

private:
    std::map<EPoiAttribute, std::vector<Root::CString>> m_mapAttributes;
};
}  // namespace MapReader
