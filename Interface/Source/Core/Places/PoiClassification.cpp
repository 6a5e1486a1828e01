/*
 * Converts POI types and groups from the engine's numbering to the public one, and categories back
 * again. Categories go through two lookup tables, one for each direction, filled together from the
 * engine's list of named types when a conversion first needs them and only read afterwards. Groups
 * go one way, through a switch that throws for the deprecated ones; PublicGroupOf wraps that
 * switch for callers that need a value instead of an exception.
 */
#include "Core/Places/PoiClassification.h"

#include "Root/Source/Log/Log.h"

#include <array>
#include <span>
#include <stdexcept>

namespace Morva
{
namespace
{
using MapReader::EPoiType;
using Places::EPoiCategory;

// The last enumerator of each enum sizes the tables, so a type added after it needs these two
// lines changed as well.
constexpr size_t kCategories = static_cast<size_t>(EPoiCategory::Chevrolet_Car_Repair);
constexpr size_t kHighestEngineType = static_cast<size_t>(EPoiType::Chevrolet_Car_Repair);

// Category n is the n-th named engine type, counted in ascending engine order.
struct CategoryTables
{
    std::array<EPoiType, kCategories + 1> engineOfCategory{};
    // Engine numbers without a named type keep their initial zero, which is EPoiCategory::Unknown.
    std::array<EPoiCategory, kHighestEngineType + 1> categoryOfEngine{};

    CategoryTables()
    {
        const std::span<const MapReader::SPoiTypeGroup> named = MapReader::PoiGroupTable();
        if (named.size() != kCategories)
            throw std::logic_error("The public POI categories do not match the engine's POI types");
        for (size_t index = 0; index < named.size(); ++index)
        {
            // Index 26 becomes category 27, Camping_Ground, whose engine type is 28. Slot 0 of
            // engineOfCategory is left for Unknown.
            const auto category = static_cast<EPoiCategory>(index + 1);
            engineOfCategory[index + 1] = named[index].m_eType;
            categoryOfEngine.at(static_cast<size_t>(named[index].m_eType)) = category;
        }
    }
};

const CategoryTables& Tables()
{
    // Built once even when several threads call; if the constructor throws, the exception reaches
    // the converting caller and the next call tries again.
    static const CategoryTables tables;
    return tables;
}
}  // namespace

Places::EPoiCategory
TypeLinkerTempl<MapReader::EPoiType, Places::EPoiCategory>::operator()(const MapReader::EPoiType& type) const
{
    const auto value = static_cast<size_t>(type);
    // A negative type would turn into a huge size_t, so this one comparison covers both ends of
    // the range.
    return value <= kHighestEngineType ? Tables().categoryOfEngine[value] : EPoiCategory::Unknown;
}

MapReader::EPoiType
TypeLinkerTempl<Places::EPoiCategory, MapReader::EPoiType>::operator()(const Places::EPoiCategory& category) const
{
    const auto value = static_cast<int32_t>(category);
    // The sign is tested before the cast to size_t; zero, which is Unknown, never reaches the
    // table.
    return value > 0 && static_cast<size_t>(value) <= kCategories ? Tables().engineOfCategory[value]
                                                                  : EPoiType::Unknown;
}

Places::EPoiGroup
TypeLinkerTempl<MapReader::EPoiGroup, Places::EPoiGroup>::operator()(const MapReader::EPoiGroup& group) const
{
    using MapReader::EPoiGroup;
    using Public = Places::EPoiGroup;
    switch (group)
    {
    case EPoiGroup::Extensions:
    case EPoiGroup::FourSquare:
    case EPoiGroup::LocalSearch:
    case EPoiGroup::CustomPois:
    case EPoiGroup::Friends:
    case EPoiGroup::Photos:
        throw std::invalid_argument("Deprecated MapReader::EPoiGroup type!");
    case EPoiGroup::Food_and_Drink:
        return Public::Food_and_Drink;
    case EPoiGroup::Accommodation:
        return Public::Accommodation;
    case EPoiGroup::Shopping:
        return Public::Shopping;
    case EPoiGroup::Transportation:
        return Public::Transportation;
    case EPoiGroup::Tourism:
        return Public::Tourism;
    case EPoiGroup::Social_Life:
        return Public::Social_Life;
    case EPoiGroup::Services_and_Education:
        return Public::Services_and_Education;
    case EPoiGroup::Sport:
        return Public::Sport;
    case EPoiGroup::Vehicle_Services:
        return Public::Vehicle_Services;
    case EPoiGroup::Emergency:
        return Public::Emergency;
    case EPoiGroup::Guides:
        return Public::Guides;
    case EPoiGroup::Parking:
        return Public::Parking;
    case EPoiGroup::Petrol_Station:
        return Public::Petrol_Station;
    case EPoiGroup::BankATM:
        return Public::BankATM;
    case EPoiGroup::Unknown:
        break;
    }
    // Reached by Unknown and, since the switch has no default, by a value outside the enumerators.
    return Public::Unknown;
}

Places::EPoiGroup Places::PublicGroupOf(MapReader::EPoiGroup group)
{
    try
    {
        return TypeLinkerTempl<MapReader::EPoiGroup, EPoiGroup>()(group);
    }
    catch (const std::invalid_argument& error)
    {
        MORVA_LOG(Warn) << "A POI of the engine's group " << static_cast<int>(group) << ": " << error.what();
        return EPoiGroup::Unknown;
    }
}
}  // namespace Morva
