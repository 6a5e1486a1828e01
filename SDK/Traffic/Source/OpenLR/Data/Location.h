#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Traffic/Source/OpenLR/Data/StatusCode.h"
#include "Traffic/Source/OpenLR/Map/OpenLRLine.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace OpenLR
{
class CRawLocationReference;

// A decoded location, as the decoded-location cache holds it.
class CLocation
{
public:
    using Ptr = std::shared_ptr<CLocation>;
    virtual ~CLocation() = default;
};

// A decoded location: the lines it was placed on (in driving order), or why it could not be placed. Immutable.
class CAbstractLocation : public CLocation
{
public:
    using Lines = std::vector<CAbstractOpenLRLine::Ptr>;

    CAbstractLocation(uint32_t id, CLocationType type, const CStatusCode* code, Lines&& lines)
        : m_nId(id), m_eType(type), m_pCode(code), m_lines(std::move(lines))
    {
    }

    bool IsValid() const { return m_pCode == nullptr; }
    const CStatusCode* GetReturnCode() const { return m_pCode; }
    const Lines& GetLocationLines() const { return m_lines; }
    uint32_t GetID() const { return m_nId; }
    CLocationType GetLocationType() const { return m_eType; }
    // Writes the location into the entry; true when the entry got a polyline of at least two points.
    virtual bool FillInfo(const std::shared_ptr<Traffic::CTrafficEntry>& entry) const = 0;

private:
    uint32_t m_nId;
    CLocationType m_eType;
    const CStatusCode* m_pCode;
    Lines m_lines;
};

// Lines with the offsets in metres from the start of the first line and from the end of the last.
class CLineLocation : public CAbstractLocation
{
public:
    CLineLocation(uint32_t id, Lines&& lines, double positive = 0, double negative = 0)
        : CAbstractLocation(id, CLocationType::LineLocation, nullptr, std::move(lines)),
          m_dPositive(positive),
          m_dNegative(negative)
    {
    }

    double GetPositiveOffset() const { return m_dPositive; }
    double GetNegativeOffset() const { return m_dNegative; }
    bool HasPositiveOffset() const { return m_dPositive > 0; }
    bool HasNegativeOffset() const { return m_dNegative > 0; }
    bool FillInfo(const std::shared_ptr<Traffic::CTrafficEntry>& entry) const override;

private:
    double m_dPositive;
    double m_dNegative;
};

class CInvalidLocation : public CAbstractLocation
{
public:
    CInvalidLocation(uint32_t id, const CStatusCode* code, CLocationType type, Lines&& lines = {})
        : CAbstractLocation(id, type, code, std::move(lines))
    {
    }
    bool FillInfo(const std::shared_ptr<Traffic::CTrafficEntry>&) const override { return false; }
};

// A reference taken over without matching, for a map streamed online: its full geometry when the server sent one,
// else its points; its offsets are not applied.
class CUnmatchedLocation : public CAbstractLocation
{
public:
    explicit CUnmatchedLocation(const std::shared_ptr<CRawLocationReference>& raw);
    bool FillInfo(const std::shared_ptr<Traffic::CTrafficEntry>& entry) const override;

private:
    std::vector<Library::LONGPOSITION> m_vecPositions;
    Library::LONGRECT m_rcBounds{1, -1, -1, 1};
    Traffic::CTrafficEntry::TrafficVisualStyle m_style;
};
}  // namespace OpenLR
