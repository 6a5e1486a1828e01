#pragma once

#include "Library/Source/Geo/DoublePosition.h"

#include <cstdint>

namespace Map
{
// The kind of a user map object record. A plain record as the public interface builds it before it becomes a
// specific one, and a cluster layer, keep NoParticularKind.
enum class EMapObjectType : int32_t
{
    Marker = 0,
    Route = 1,
    Circle = 2,
    Polyline = 3,
    SmartLabel = 4,
    NoParticularKind = 5,
};

// What every user map object record has: where it stands (1e-5 degree; a circle's centre, a marker's anchor), its
// drawing order, whether it is shown, the zoom band in which markers and smart labels show (both ends exclusive),
// the id the map model gave it (below 1 until it is added) and its kind. The two flags are the model's protocol
// with the layers: a new record is changed; the model marks a removed one, and its layer purges it.
struct CMapObject
{
    CMapObject() = default;
    CMapObject(int32_t id, const Library::DOUBLEPOSITION& position, bool visible, int32_t zIndex, EMapObjectType type)
        : m_position(position), m_zIndex(zIndex), m_visible(visible), m_id(id), m_type(type)
    {
    }
    CMapObject(EMapObjectType type, const CMapObject& base) : CMapObject(base) { m_type = type; }

    const Library::DOUBLEPOSITION& GetPosition() const { return m_position; }
    int32_t GetId() const { return m_id; }
    void SetId(int32_t id) { m_id = id; }
    EMapObjectType GetType() const { return m_type; }
    bool IsExisting() const { return m_id > 0; }

    // Records are the same object when their ids are equal, whatever else differs.
    bool operator==(const CMapObject& other) const { return m_id == other.m_id; }

    Library::DOUBLEPOSITION m_position = Library::DOUBLEPOSITION::Invalid;
    int32_t m_zIndex = 0;
    bool m_visible = true;
    float m_minZoom = 0.0f;
    float m_maxZoom = 21.0f;
    int32_t m_id = 0;
    EMapObjectType m_type = EMapObjectType::NoParticularKind;
    bool m_changed = true;
    bool m_removed = false;
};
}  // namespace Map
