#include "Core/Map/View/SelectedObjects.h"

#include "Core/Map/Objects/MapObjectConversions.h"
#include "Core/Navigation/WarningConversions.h"
#include "Core/Places/PickedObjects/ProxyObjects.h"
#include "Core/Position/GeoCoordinatesFactory.h"

#include "Map/Source/Map/MapModel/ISDKMapModel.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamera.h"

#include "Root/Source/Log/Log.h"

#include <cstdint>
#include <mutex>

namespace Morva::Map
{
namespace
{
// The model's live record of the label's object, as a new public object; none when the model has no such record.
template <class Record, class Public>
std::shared_ptr<ViewObject> HeldObject(::Map::ISDKMapModel& model, const ::Map::CScreenLabel& label)
{
    // The view selection carries the model's identifier in its low 32 bits.
    const auto id = static_cast<std::int32_t>(static_cast<std::uint32_t>(label.GetViewSelection()));
    std::pair<::Map::EMapObjectResult, Record> held;
    {
        const std::lock_guard lock(model.m_lock);
        held = model.FindObjectImpl(id, typename Record::Tag{});
    }
    if (held.first != ::Map::EMapObjectResult::Success || held.second.m_removed)
        return nullptr;
    return std::make_shared<Public>(TypeLinkerTempl<Record, Public>()(held.second));
}

Position::GeoCoordinates PositionOf(const ::Map::CScreenLabel& label)
{
    return TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>()(label.GetPosition());
}

// The camera as the camera data has it now; none when it is gone from there.
std::shared_ptr<ViewObject> SpeedCamera(MapReader::ISDKMapReader& reader, const ::Map::CScreenLabel& label)
{
    const std::shared_ptr<MapReader::CSpeedCamera> camera = reader.GetSpeedCamera(label.GetMapId());
    if (!camera)
        return nullptr;
    return std::make_shared<Places::SpeedCamObject>(
        PositionOf(label), camera->GetCameraId(),
        TypeLinkerTempl<MapReader::CSpeedCamera::ERadarType, Navigation::ERadarType>()(camera->GetType()));
}

// A POI or a city label by its map id's bytes; none for a label without one (an invalid id has no bytes).
template <class Picked> std::shared_ptr<ViewObject> MapItem(const ::Map::CScreenLabel& label)
{
    if (!label.GetMapId().IsValid())
        return nullptr;
    return std::make_shared<Picked>(PositionOf(label), ObjectId(label.GetMapId().Serialize().GetBytes()));
}
}  // namespace

std::vector<std::shared_ptr<ViewObject>> ConvertSelectedObjects(const std::vector<::Map::CScreenLabel>& labels,
                                                                ::Map::ISDKMapModel& model,
                                                                MapReader::ISDKMapReader& reader)
{
    std::vector<std::shared_ptr<ViewObject>> objects;
    for (const ::Map::CScreenLabel& label : labels)
    {
        std::shared_ptr<ViewObject> object;
        switch (label.GetType())
        {
        case ::Map::ELabelType::LtRoute:
            object = HeldObject<::Map::CMapRoute, MapRoute>(model, label);
            break;
        case ::Map::ELabelType::LtMapMarker:
            object = HeldObject<::Map::CMapMarker, MapMarker>(model, label);
            break;
        case ::Map::ELabelType::LtSmartLabel:
            object = HeldObject<::Map::MapSmartLabel, MapSmartLabel>(model, label);
            break;
        case ::Map::ELabelType::LtMapPosition:
            object = std::make_shared<ViewObject>(ViewObject::kScreenPoint, PositionOf(label));
            break;
        case ::Map::ELabelType::LtSpeedCam:
            object = SpeedCamera(reader, label);
            break;
        case ::Map::ELabelType::LtPoi:
            object = MapItem<Places::PoiObject>(label);
            break;
        case ::Map::ELabelType::LtCityCenter:
            object = MapItem<Places::CityObject>(label);
            break;
        case ::Map::ELabelType::LtNone:
        default:
            MORVA_LOG(Error) << "ConvertSelectedObjects: Trying to convert unknown object.";
            break;
        }
        if (object)
            objects.push_back(std::move(object));
    }
    return objects;
}
}  // namespace Morva::Map
