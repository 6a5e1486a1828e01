#pragma once

#include "MapReader/Source/MapReader/Lod.h"

#include <memory>
#include <utility>

namespace Map
{
class CMapObjectsGroup;

// What a drawable of the map objects layer is made from: the layer's read-only copy of its record, its level of
// detail and the layer.
template <class T> struct CMapObjectConstructorArgs
{
    std::shared_ptr<const T> m_record;
    MapReader::Lod m_lod;
    CMapObjectsGroup* m_group;
};

// The base of the layer's drawables of one record kind: the current record, the one before the last change, and
// whether that change still waits to be taken over (OnChange).
template <class T> class CMapObjectBase
{
public:
    explicit CMapObjectBase(const CMapObjectConstructorArgs<T>& args)
        : m_current(args.m_record), m_lod(args.m_lod), m_group(args.m_group)
    {
    }
    virtual ~CMapObjectBase() = default;
    CMapObjectBase(const CMapObjectBase&) = delete;
    CMapObjectBase& operator=(const CMapObjectBase&) = delete;

    // Takes the record's change over; nothing here.
    virtual void OnChange(const std::shared_ptr<const T>& /*previous*/) {}

    // The record becomes current and the change waits for the next OnChange.
    void SetRecord(std::shared_ptr<const T> record)
    {
        m_previous = std::move(m_current);
        m_current = std::move(record);
        m_dirty = true;
    }
    // OnChange with the previous record, when a change waits.
    void TakeChange()
    {
        if (!m_dirty)
            return;
        OnChange(m_previous);
        m_dirty = false;
    }

    const T& GetRecord() const { return *m_current; }
    const MapReader::Lod& GetLod() const { return m_lod; }
    bool IsDirty() const { return m_dirty; }

protected:
    std::shared_ptr<const T> m_previous;
    std::shared_ptr<const T> m_current;
    MapReader::Lod m_lod;
    CMapObjectsGroup* m_group;
    bool m_dirty = true;
};
}  // namespace Map
