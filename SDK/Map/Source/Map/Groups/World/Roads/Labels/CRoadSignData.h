#pragma once

#include "Map/Source/Map/Groups/World/Roads/CRoadType.h"
#include "Map/Source/Map/Views/CSurfacePosition.h"

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Root/Source/String/CStringHashKey.h"

#include <cstddef>
#include <vector>

class CRoadSignRule;

namespace Map
{
// One road-number shield within one render tile: every point of the roads that carry it as a place the shield may
// stand, the rule that draws it (null when none matched, and then it is never drawn) and its text. Records of one
// key (the number as the map has it, then the country code) are merged.
//
//   Map::CRoadSignData sign(match.m_label, Root::CStringHashKey("A8"), type, match.m_pRule, Library::CIso("fra"));
//   sign.AddPositions(type, *road->GetGeometry());
class CRoadSignData
{
public:
    CRoadSignData(const Root::CString& text, const Root::CStringHashKey& number, CRoadType::EType type,
                  const CRoadSignRule* rule, const Library::CIso& iso);

    // The key of a number in a country: its text, then the code's characters.
    static Root::CStringHashKey KeyOf(const Root::CStringHashKey& number, const Library::CIso& iso);

    // The type becomes the less important of the two; each point a position at height 0.
    void AddPositions(CRoadType::EType type, const std::vector<Library::LONGPOSITION>& points);
    // Appends the other record's positions; the caller merges records of one key only, so rule, text and key stay.
    void Merge(CRoadSignData&& other);

    const std::vector<CSurfacePosition>& GetPositions() const { return m_positions; }
    const CRoadSignRule* GetRule() const { return m_pRule; }
    // Around every position; empty (right left of left) before the first.
    const Library::LONGRECT& GetArea() const { return m_area; }
    const Root::CStringHashKey& GetText() const { return m_text; }
    const Root::CStringHashKey& GetKey() const { return m_key; }
    CRoadType::EType GetType() const { return m_eType; }

    // The record, the characters of text and key and one position per reserved slot.
    size_t GetSize() const;

private:
    std::vector<CSurfacePosition> m_positions;
    const CRoadSignRule* m_pRule;  // owned by the road-sign settings, which outlive the record
    Library::LONGRECT m_area;
    Root::CStringHashKey m_text;
    Root::CStringHashKey m_key;
    CRoadType::EType m_eType;
};
}  // namespace Map
