#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElementSource.h"
#include "MapReader/Source/MapReader/Map/AttributeMask.h"

#include <memory>
#include <set>
#include <stdexcept>

namespace MorvaTest
{
// Element records stand for themselves in graph tests: the element of offset o is road o, running from the
// junction position (o, 1) to (o, 2), open in its direction unless reversed. Offsets in m_absent give no element,
// those in m_failing a failed read, those in m_walkways a walkway.
class FakeGraphElements : public MapReader::IGraphElementSource
{
public:
    Library::CFuture<MapReader::GraphElementInfoPtr> GetElement(const std::shared_ptr<const MapReader::CMMFMap>&,
                                                                uint8_t, uint32_t offset, bool reversed, bool extraByte,
                                                                MapReader::CNodePool*) override
    {
        ++m_nCalls;
        m_bExtraByteAsked = m_bExtraByteAsked || extraByte;
        if (m_failing.count(offset) != 0)
            return Library::MakeExceptionalFuture<MapReader::GraphElementInfoPtr>(
                std::make_exception_ptr(std::runtime_error("element read failed")));
        if (m_absent.count(offset) != 0)
            return Library::MakeReadyFuture(MapReader::GraphElementInfoPtr());
        auto info = std::make_shared<MapReader::GraphElementInfo>();
        info->element.m_nRoadOffset = offset;
        info->element.m_nLevelAndFlags = 0xE0;
        info->element.SetFromPosition({static_cast<int32_t>(offset), 1, 0});
        info->element.SetToPosition({static_cast<int32_t>(offset), 2, 0});
        info->element.m_attributes.SetMask(&MapReader::CAttributeMask::defNewRoadAttributeMask);
        info->element.m_attributes.SetAttribute2(0, 0);
        if (m_walkways.count(offset) != 0)
            info->element.m_attributes.SetAttributeValue(MapReader::Walkway, 1);
        info->directionPos = reversed ? 0 : 1;
        info->directionNeg = 1;
        info->adjacentLogisticOffset = offset + 1;
        return Library::MakeReadyFuture(info);
    }

    std::set<uint32_t> m_absent;
    std::set<uint32_t> m_failing;
    std::set<uint32_t> m_walkways;
    bool m_bExtraByteAsked = false;
    int m_nCalls = 0;
};
}  // namespace MorvaTest
