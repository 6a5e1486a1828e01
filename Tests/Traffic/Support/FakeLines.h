#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CPromise.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Traffic/Source/OpenLR/Map/OpenLRLine.h"

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace MorvaTest
{
class FakeLineNetwork;

// A line of a road id, a length, two nodes and a road class, without geometry; its next lines come from its network
// (none without one).
class FakeLine : public OpenLR::CAbstractOpenLRLine
{
public:
    FakeLine(uint32_t road, double length, Library::LONGPOSITION start, Library::LONGPOSITION end,
             OpenLR::CFunctionalRoadClass frc = OpenLR::CFunctionalRoadClass::FRC4,
             const FakeLineNetwork* network = nullptr);

    const Library::LONGPOSITION& GetStartNode() const override { return m_start; }
    const Library::LONGPOSITION& GetEndNode() const override { return m_end; }
    OpenLR::CFormOfWay GetFOW() const override { return OpenLR::CFormOfWay::Undefined; }
    OpenLR::CFunctionalRoadClass GetFRC() const override { return m_frc; }
    Library::LONGPOSITION GetGeoCoordinateAlongLine(double) const override { return m_start; }
    double GetLineLength() const override { return m_dLength; }
    const MapReader::CObjectId& GetID() const override { return m_id; }
    Library::CFuture<std::vector<Ptr>> GetNextLines(bool) const override;
    double DistanceToPoint(const Library::LONGPOSITION&) const override { return 0; }
    double MeasureAlongLine(const Library::LONGPOSITION&) const override { return 0; }
    std::shared_ptr<MapReader::IRoadExtended> GetRoadData() const override { return nullptr; }
    EOrientation GetOrientation() const override { return AlongRoad; }

    uint32_t Road() const { return m_nRoad; }

private:
    uint32_t m_nRoad;
    double m_dLength;
    Library::LONGPOSITION m_start;
    Library::LONGPOSITION m_end;
    OpenLR::CFunctionalRoadClass m_frc;
    MapReader::CObjectId m_id;
    const FakeLineNetwork* m_pNetwork;
};

// Lines joined in code. Their next-line reads are at hand (complete at once), on their way (complete when the test
// delivers them, oldest first) or failing.
class FakeLineNetwork
{
public:
    enum class EReads
    {
        AtHand,
        OnTheirWay,
        Failing,
    };

    explicit FakeLineNetwork(EReads reads) : m_eReads(reads) {}

    // The line of road id road, from node (x, 0) to node (toX, 0), x in 1e-5 degree.
    std::shared_ptr<FakeLine> Add(uint32_t road, double length, int32_t x, int32_t toX,
                                  OpenLR::CFunctionalRoadClass frc = OpenLR::CFunctionalRoadClass::FRC4);
    // to may follow from.
    void Join(const std::shared_ptr<FakeLine>& from, const std::shared_ptr<FakeLine>& to);

    // Completes the oldest read on its way, with its lines or failed; false when none is waiting.
    bool Deliver(bool failed = false);
    size_t Reads() const { return m_nReads; }

    Library::CFuture<std::vector<OpenLR::CAbstractOpenLRLine::Ptr>> NextLinesOf(const FakeLine& line) const;

private:
    struct Waiting
    {
        Library::CPromise<std::vector<OpenLR::CAbstractOpenLRLine::Ptr>> promise;
        std::vector<OpenLR::CAbstractOpenLRLine::Ptr> lines;
    };

    EReads m_eReads;
    std::vector<std::shared_ptr<FakeLine>> m_lines;
    // Plain pointers: the network owns its lines, and they point back to it.
    std::unordered_map<const FakeLine*, std::vector<OpenLR::CAbstractOpenLRLine::Ptr>> m_next;
    mutable std::deque<Waiting> m_waiting;
    mutable size_t m_nReads = 0;
};
}  // namespace MorvaTest
