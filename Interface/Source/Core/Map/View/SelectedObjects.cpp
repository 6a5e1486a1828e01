#include "Core/Map/View/SelectedObjects.h"

#include "Core/Map/Objects/MapObjectConversions.h"
#include "Core/Position/GeoCoordinatesFactory.h"

#include "Map/Source/Map/MapModel/ISDKMapModel.h"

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
}  // namespace

std::vector<std::shared_ptr<ViewObject>> ConvertSelectedObjects(const std::vector<::Map::CScreenLabel>& labels,
                                                                ::Map::ISDKMapModel& model)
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
            object = std::make_shared<ViewObject>(
                ViewObject::kScreenPoint,
                TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>()(label.GetPosition()));
            break;
        case ::Map::ELabelType::LtSpeedCam:
        case ::Map::ELabelType::LtPoi:
        case ::Map::ELabelType::LtCityCenter:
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
