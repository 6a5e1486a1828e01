#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MapReader
{
// A junction-view picture as one packed word (0: none):
//
//   bits 30-31 both set: a level-3 view   24-29 provider (24-25 background)   16-23 type (23 mirrored)
//   19 arrow direction   15-18 lanes coming in   11-14 lanes going right   7-10 lanes going left   6 road end
class IJunctionView
{
public:
    using Ptr = std::shared_ptr<IJunctionView>;

    virtual ~IJunctionView() = default;

    virtual bool IsValid() const = 0;
    virtual bool GetLOD3() const = 0;
    virtual int GetProvider() const = 0;
    virtual int GetType() const = 0;
    virtual int GetFromLanes() const = 0;
    virtual int GetToLanesRight() const = 0;
    virtual int GetToLanesLeft() const = 0;
    // 1002, or 1001 with bit 6 set.
    virtual int GetRoadEnd() const = 0;
    // 2001, or 2002 with bit 19 set.
    virtual int GetArrowDirection() const = 0;
    virtual int GetBackGround() const = 0;
    virtual bool GetMirroring() const = 0;
};

class CJunctionView final : public IJunctionView
{
public:
    explicit CJunctionView(uint32_t word) : m_dwWord(word) {}

    bool IsValid() const override { return m_dwWord != 0; }
    bool GetLOD3() const override { return (m_dwWord & 0xC0000000) == 0xC0000000; }
    int GetProvider() const override { return Bits(24, 6); }
    int GetType() const override { return Bits(16, 8); }
    int GetFromLanes() const override { return Bits(15, 4); }
    int GetToLanesRight() const override { return Bits(11, 4); }
    int GetToLanesLeft() const override { return Bits(7, 4); }
    int GetRoadEnd() const override { return 1002 - Bits(6, 1); }
    int GetArrowDirection() const override { return 2001 + Bits(19, 1); }
    int GetBackGround() const override { return Bits(24, 2); }
    bool GetMirroring() const override { return Bits(23, 1) != 0; }

private:
    int Bits(unsigned first, unsigned count) const
    {
        return static_cast<int>((m_dwWord >> first) & ((1u << count) - 1));
    }

    uint32_t m_dwWord;
};

// One line of a signpost. The flags byte: bit 0 a new line starts; bits 1-2 the kind of information (1 connection
// or branch, 2 destination or towards, 3 exit); bit 3 ambiguous; bits 4-7 the element type (1 route number,
// 2 exit number, 3 street name, 4 exit name, 5 pictogram, 6 place name, 7 other destination). The info byte: a
// route number's type (bits 0-3), directional (bits 4-5) and priority (bits 6-7), or a pictogram's code.
class ISignLine
{
public:
    using Ptr = std::shared_ptr<ISignLine>;

    virtual ~ISignLine() = default;

    virtual bool LineChanging() const = 0;
    virtual bool IsConnectionBranchInfo() const = 0;
    virtual bool IsDestinationTowardsInfo() const = 0;
    virtual bool IsExitInfo() const = 0;
    virtual bool IsAmbigous() const = 0;
    virtual bool IsRouteNumber() const = 0;
    virtual bool IsExitNumber() const = 0;
    virtual bool IsStreetName() const = 0;
    virtual bool IsExitName() const = 0;
    virtual bool IsPictogram() const = 0;
    virtual bool IsPlaceName() const = 0;
    virtual bool IsOtherDestination() const = 0;
    virtual int GetRouteNumberType() const = 0;
    // Masked, not shifted: 0, 16, 32 or 48.
    virtual int GetRouteDirectional() const = 0;
    // Masked, not shifted: 0, 64, 128 or 192.
    virtual int GetRouteNumberPriority() const = 0;
    virtual int GetPictogramType() const = 0;
    virtual int GetElementType() const = 0;
    virtual const Root::CString& GetName() const = 0;
    virtual const Root::CString& GetPhoneme() const = 0;
    virtual const Root::CString& GetNameIso() const = 0;
};

class CSignLine final : public ISignLine
{
public:
    // The sign reader fills the name and the phoneme.
    CSignLine(uint8_t flags, uint8_t info, const Root::CString& nameIso, const Library::CIso& mapIso)
        : m_byFlags(flags), m_byInfo(info), m_nameIso(nameIso), m_mapIso(mapIso)
    {
    }

    bool LineChanging() const override { return (m_byFlags & 1) != 0; }
    bool IsConnectionBranchInfo() const override { return InfoKind() == 1; }
    bool IsDestinationTowardsInfo() const override { return InfoKind() == 2; }
    bool IsExitInfo() const override { return InfoKind() == 3; }
    bool IsAmbigous() const override { return (m_byFlags & 8) != 0; }
    bool IsRouteNumber() const override { return GetElementType() == 1; }
    bool IsExitNumber() const override { return GetElementType() == 2; }
    bool IsStreetName() const override { return GetElementType() == 3; }
    bool IsExitName() const override { return GetElementType() == 4; }
    bool IsPictogram() const override { return GetElementType() == 5; }
    bool IsPlaceName() const override { return GetElementType() == 6; }
    bool IsOtherDestination() const override { return GetElementType() == 7; }
    int GetRouteNumberType() const override { return m_byInfo & 0x0F; }
    int GetRouteDirectional() const override { return m_byInfo & 0x30; }
    int GetRouteNumberPriority() const override { return m_byInfo & 0xC0; }
    int GetPictogramType() const override { return m_byInfo; }
    int GetElementType() const override { return m_byFlags >> 4; }
    const Root::CString& GetName() const override { return m_name; }
    const Root::CString& GetPhoneme() const override { return m_phoneme; }
    const Root::CString& GetNameIso() const override { return m_nameIso; }

    const Library::CIso& GetMapIso() const { return m_mapIso; }
    void SetFlags(uint8_t flags) { m_byFlags = flags; }
    void SetName(const Root::CString& name) { m_name = name; }
    void SetPhoneme(const Root::CString& phoneme) { m_phoneme = phoneme; }

private:
    int InfoKind() const { return (m_byFlags >> 1) & 3; }

    uint8_t m_byFlags;
    uint8_t m_byInfo;
    Root::CString m_nameIso;
    Library::CIso m_mapIso;
    Root::CString m_name;
    Root::CString m_phoneme;
};

// A direction sign at the end of a road: its lines top to bottom, the roads it points to, its colours as the map
// stores them and an optional junction view. Only the from-road id and the hit flag change after reading; both
// are for the one consumer that owns the result.
class ISignPost
{
public:
    using Ptr = std::shared_ptr<ISignPost>;

    virtual ~ISignPost() = default;

    virtual const std::vector<CObjectId>& GetToRoadIds() const = 0;
    virtual const std::vector<ISignLine::Ptr>& GetLanes() const = 0;
    virtual void SetFromRoadId(const CObjectId& id) = 0;
    virtual bool GetHit() const = 0;
    virtual void SetHit(bool hit) = 0;
    virtual uint32_t GetBackgroundColor() const = 0;
    virtual uint32_t GetBorderColor() const = 0;
    virtual uint32_t GetTextColor() const = 0;
    // Null when the sign has none.
    virtual IJunctionView::Ptr GetJunctionView() const = 0;
};

class CSignPost final : public ISignPost
{
public:
    struct Palette
    {
        uint32_t background = 0;
        uint32_t border = 0;
        uint32_t text = 0;
    };

    // The from-road id starts as the empty road id.
    explicit CSignPost(const Library::CIso& mapIso);

    const std::vector<CObjectId>& GetToRoadIds() const override { return m_toRoadIds; }
    const std::vector<ISignLine::Ptr>& GetLanes() const override { return m_lines; }
    void SetFromRoadId(const CObjectId& id) override { m_fromRoadId = id; }
    bool GetHit() const override { return m_bHit; }
    void SetHit(bool hit) override { m_bHit = hit; }
    uint32_t GetBackgroundColor() const override { return m_palette.background; }
    uint32_t GetBorderColor() const override { return m_palette.border; }
    uint32_t GetTextColor() const override { return m_palette.text; }
    IJunctionView::Ptr GetJunctionView() const override { return m_pJunctionView; }

    const CObjectId& GetFromRoadId() const { return m_fromRoadId; }
    const Library::CIso& GetMapIso() const { return m_mapIso; }
    void AddToRoadId(const CObjectId& id) { m_toRoadIds.push_back(id); }
    void AddLine(ISignLine::Ptr line) { m_lines.push_back(std::move(line)); }
    void SetPalette(const Palette& palette) { m_palette = palette; }
    void SetJunctionView(IJunctionView::Ptr view) { m_pJunctionView = std::move(view); }

private:
    CObjectId m_fromRoadId;
    Library::CIso m_mapIso;
    Palette m_palette;
    bool m_bHit = false;
    std::vector<ISignLine::Ptr> m_lines;
    std::vector<CObjectId> m_toRoadIds;
    IJunctionView::Ptr m_pJunctionView;
};
}  // namespace MapReader
