/*
 * Turns the numeric road, lane and sign attributes of the map data into words for the debug log.
 * Three helpers do the work: BitList for masks where several words can hold at once, IndexedWord
 * for codes that count up from 0, and KeyedWord for codes that start elsewhere or have gaps.
 * Single codes without a word give kUnknownWord, whereas mask bits without a word are left out.
 * ObjectIdsToStr writes ids in the same bracketed, comma-separated form as the masks.
 */
#include "Map/Source/Map/Debug/Texts/RoadAttributeTexts.h"

#include "Root/Source/String/CString.h"

#include <array>
#include <string_view>
#include <unordered_map>

namespace Map
{
namespace
{
// Word i stands for bit i, so the order of the array is part of the data's meaning. The list runs
// from the lowest bit up; a mask of 0, or one with only bits past the array, gives "[]". N must
// not exceed 32, the width of the value being shifted.
template <size_t N> std::string BitList(uint32_t value, const std::array<std::string_view, N>& words)
{
    std::string list;
    for (size_t bit = 0; bit < N; ++bit)
    {
        if ((value >> bit) & 1u)
        {
            // The text so far tells whether a comma is due, which works because no word is empty.
            if (!list.empty())
                list += ',';
            list += words[bit];
        }
    }
    return "[" + list + "]";
}

// The value is unsigned, so a negative code converted on the way in arrives as a huge number and
// also ends in the unknown word.
template <size_t N> std::string IndexedWord(uint32_t value, const std::array<std::string_view, N>& words)
{
    return std::string(value < N ? words[value] : kUnknownWord);
}

using WordsByValue = std::unordered_map<int, std::string_view>;

// Looks the value up with find and not with operator[], which would not compile on a const map and
// would otherwise insert missing keys.
std::string KeyedWord(int value, const WordsByValue& words)
{
    const auto word = words.find(value);
    return std::string(word == words.end() ? kUnknownWord : word->second);
}
}  // namespace

std::string TranslateVehicleTypes(uint16_t mask)
{
    // Bits 0 to 10 in order: a mask of 5 has bits 0 and 2 set and gives "[Car,Bus]".
    static constexpr std::array<std::string_view, 11> kWords{"Car",
                                                             "Taxi",
                                                             "Bus",
                                                             "Track",
                                                             "Bicycle",
                                                             "Motocycle",
                                                             "ResidentialVehicle",
                                                             "HighOccupancyVehicle",
                                                             "EmergencyVehicle",
                                                             "DeliveryTruck",
                                                             "Pedestrian"};
    return BitList(mask, kWords);
}

std::string TranslaneLaneDirectionSymbols(uint32_t mask)
{
    // Bits 0 to 8, and not in the order of turning angle: 65 is 64 + 1, bits 6 and 0, and gives
    // "[Straight,Left]".
    static constexpr std::array<std::string_view, 9> kWords{
        "Straight", "HalfRight", "Right", "SharpRight", "UTurnLeft", "SharpLeft", "Left", "HalfLeft", "UTurnRight"};
    return BitList(mask, kWords);
}

std::string TranslateLaneDirection(uint8_t direction)
{
    static constexpr std::array<std::string_view, 4> kWords{"Open", "OpenPositive", "OpenNegative", "Closed"};
    return IndexedWord(direction, kWords);
}

std::string TranslateLaneType(uint32_t type)
{
    static constexpr std::array<std::string_view, 5> kWords{"NotSpecified", "ExitEntrance", "ShoulderEmergency",
                                                            "Parking", "HOV"};
    return IndexedWord(type, kWords);
}

std::string TranslateMinVehicleOccupancy(uint32_t occupancy)
{
    static constexpr std::array<std::string_view, 5> kWords{"Driver", "DriverAnd1", "DriverAnd2", "DriverAnd3",
                                                            "DriverAnd4"};
    return IndexedWord(occupancy, kWords);
}

std::string TranslateSingleOccupancy(uint32_t code)
{
    // Only 0 and 1 have words; 2 and above give the unknown word.
    static constexpr std::array<std::string_view, 2> kWords{"CleanFuelService", "TollPaymanet"};
    return IndexedWord(code, kWords);
}

std::string TranslateFormingEnding(uint32_t state)
{
    static constexpr std::array<std::string_view, 5> kWords{"None", "Forming", "Ending", "FormingEnding", "Junction"};
    return IndexedWord(state, kWords);
}

std::string TranslateJunctionBackground(int background)
{
    // Like the other maps here, built once on the first call and then shared by later ones.
    static const WordsByValue kWords{{0, "Default"}, {1, "Forest"}, {2, "City"}};
    return KeyedWord(background, kWords);
}

std::string TranslateJunctionRoadType(int type)
{
    // These codes start at 1001, so an indexed array would be nearly all gaps. The arrow codes
    // below have their own range from 2001: 1002 is "Exit" here and unknown there.
    static const WordsByValue kWords{{1001, "Bifurcation"}, {1002, "Exit"}};
    return KeyedWord(type, kWords);
}

std::string TranslateJunctionArrowType(int arrow)
{
    static const WordsByValue kWords{{2001, "Left"}, {2002, "Right"}};
    return KeyedWord(arrow, kWords);
}

std::string TranslateSignLineDirectional(int directional)
{
    // Counts from 1, so 0 gives the unknown word. The caller must shift the field down first: an
    // unshifted 16 would not be found, while 16 >> 4 = 1 gives "Northbound".
    static const WordsByValue kWords{{1, "Northbound"}, {2, "Eastbound"}, {3, "Southbound"}, {4, "Westbound"}};
    return KeyedWord(directional, kWords);
}

std::string TranslateSignLineElementType(int type)
{
    // Here 0 is a real code, the line break, unlike in the pictogram table, where 0 has no word.
    static const WordsByValue kWords{{0, "LineBreak"}, {1, "RouteNumber"}, {2, "ExitNumber"}, {3, "StreetName"},
                                     {4, "ExitName"},  {5, "Pictogram"},   {6, "PlaceName"},  {7, "OtherDestination"}};
    return KeyedWord(type, kWords);
}

std::string TranslateSignLinePictogramType(int type)
{
    static const WordsByValue kWords{{1, "Airport"},
                                     {2, "BusStation"},
                                     {3, "Fair"},
                                     {4, "FerryConnection"},
                                     {5, "FirstAidPost"},
                                     {6, "Harbour"},
                                     {7, "Hospital"},
                                     {8, "HotelOrMotel"},
                                     {9, "IndustrialArea"},
                                     {10, "InformationCenter"},
                                     {11, "ParkingFacility"},
                                     {12, "PetrolStation"},
                                     {13, "RailwayStation"},
                                     {14, "RestArea"},
                                     {15, "Restaurant"},
                                     {16, "Toilet"}};
    return KeyedWord(type, kWords);
}

std::string ObjectIdsToStr(const std::vector<MapReader::CObjectId>& ids)
{
    std::string list;
    for (const MapReader::CObjectId& id : ids)
    {
        if (!list.empty())
            list += ',';
        if (!id.IsValid())
        {
            // An invalid id keeps its place in the list, so the number of entries still equals the
            // number of ids: a valid one and then an invalid one give "[<id>,invalid]".
            list += "invalid";
            continue;
        }
        const Root::CString text = id.Dump();
        list.append(text.GetBuffer(), text.GetBufferSize());
    }
    return "[" + list + "]";
}
}  // namespace Map
