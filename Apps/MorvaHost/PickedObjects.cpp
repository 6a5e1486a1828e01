/*
 * Turns the labels picked on the map into one line of text, in the order given. Each label
 * contributes its kind, a detail looked up in the map reader by the label's map id, and its
 * position. The lookups wait for the reader's answers, and a lookup that throws only changes that
 * label's detail.
 */
#include "MorvaHost/PickedObjects.h"

#include "MorvaHost/TakeInTime.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenter.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamera.h"
#include "MapReader/Source/MapReader/Poi/IPoi.h"

#include <cstdio>
#include <exception>
#include <memory>

namespace MorvaHost
{
namespace
{
const char* LabelKind(Map::ELabelType type)
{
    switch (type)
    {
    case Map::ELabelType::LtRoute:
        return "route";
    case Map::ELabelType::LtSpeedCam:
        return "speed camera";
    case Map::ELabelType::LtPoi:
        return "POI";
    case Map::ELabelType::LtCityCenter:
        return "city centre";
    case Map::ELabelType::LtMapPosition:
        return "map position";
    case Map::ELabelType::LtMapMarker:
        return "map marker";
    case Map::ELabelType::LtSmartLabel:
        return "smart label";
    case Map::ELabelType::LtNone:
        break;
    }
    // Shared by LtNone and by values outside the enumeration, as the switch has no default.
    return "nothing";
}

// The object's name or camera, after its kind; empty when the map reader has none for it.
std::string Detail(MapReader::ISDKMapReader& maps, const Map::CScreenLabel& label)
{
    try
    {
        switch (label.GetType())
        {
        case Map::ELabelType::LtPoi:
            // Either the POI or its name may be missing; both cases fall through to the empty
            // detail, and the label then reads "POI at ...".
            if (const std::shared_ptr<MapReader::IPoi> poi =
                    TakeInTime(maps.GetPoi(label.GetMapId()), "the POI reader"))
                if (const MapReader::IName::Ptr name = TakeInTime(poi->GetName(), "the POI name reader"))
                    return " \"" + std::string(name->ToString().GetBuffer()) + "\"";
            return "";
        case Map::ELabelType::LtCityCenter:
            if (const std::shared_ptr<MapReader::ICityCenter> place =
                    TakeInTime(maps.GetCityCenter(label.GetMapId()), "the place reader"))
                return " \"" + std::string(place->GetName().GetBuffer()) + "\"";
            return "";
        case Map::ELabelType::LtSpeedCam:
            // Unlike the lookups above, this one returns the camera directly, so there is no wait
            // to bound.
            if (const std::shared_ptr<MapReader::CSpeedCamera> camera = maps.GetSpeedCamera(label.GetMapId()))
                return " (radar type " + std::to_string(static_cast<int32_t>(camera->GetType())) + ", limit " +
                       std::to_string(camera->GetSpeedLimit()) + ")";
            return "";
        default:
            return "";
        }
    }
    catch (const std::exception& failure)
    {
        // The failure becomes part of the text, as in "POI (unread: ...) at ...", so the remaining
        // labels are still described.
        return std::string(" (unread: ") + failure.what() + ")";
    }
}
}  // namespace

std::string DescribePicked(MapReader::ISDKMapReader& maps, const std::vector<Map::CScreenLabel>& picked)
{
    std::string text;
    for (const Map::CScreenLabel& label : picked)
    {
        char position[64];
        std::snprintf(position, sizeof(position), " at %.5f, %.5f", label.GetPosition().lY * 1e-5,
                      label.GetPosition().lX * 1e-5);
        // The separator is added only once there is text, so one label has none and an empty list
        // gives an empty string.
        text += (text.empty() ? "" : "; ") + std::string(LabelKind(label.GetType())) + Detail(maps, label) + position;
    }
    return text;
}
}  // namespace MorvaHost
