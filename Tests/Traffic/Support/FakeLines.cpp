/*
 * Gives route searches a small road graph whose junction reads the test controls. Add creates the
 * lines and Join links them; a line then asks its network for its successors, and the read mode
 * decides whether the future is complete, failed or parked until Deliver. Lines keep a plain
 * pointer to the network, so it must stay at its address and outlive their reads.
 */
#include "Traffic/Support/FakeLines.h"

#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include <stdexcept>

namespace MorvaTest
{
FakeLine::FakeLine(uint32_t road, double length, Library::LONGPOSITION start, Library::LONGPOSITION end,
                   OpenLR::CFunctionalRoadClass frc, const FakeLineNetwork* network)
    : m_nRoad(road), m_dLength(length), m_start(start), m_end(end), m_frc(frc),
      m_id(MapReader::CRoadIdImpl::Create(Library::CIso("deu"), road, MapReader::Lod::FromNew(0))), m_pNetwork(network)
{
}

Library::CFuture<std::vector<OpenLR::CAbstractOpenLRLine::Ptr>> FakeLine::GetNextLines(bool) const
{
    if (!m_pNetwork)
        return Library::MakeReadyFuture(std::vector<Ptr>());
    return m_pNetwork->NextLinesOf(*this);
}

std::shared_ptr<FakeLine> FakeLineNetwork::Add(uint32_t road, double length, int32_t x, int32_t toX,
                                               OpenLR::CFunctionalRoadClass frc)
{
    m_lines.push_back(std::make_shared<FakeLine>(road, length, Library::LONGPOSITION(x, 0),
                                                 Library::LONGPOSITION(toX, 0), frc, this));
    // The bare index creates an empty successor list. Without it, at() would throw for a line that
    // was never joined to another, such as a dead end.
    m_next[m_lines.back().get()];
    return m_lines.back();
}

void FakeLineNetwork::Join(const std::shared_ptr<FakeLine>& from, const std::shared_ptr<FakeLine>& to)
{
    // Joins one way only; travel in both directions needs a second call with the lines swapped.
    m_next.at(from.get()).push_back(to);
}

Library::CFuture<std::vector<OpenLR::CAbstractOpenLRLine::Ptr>> FakeLineNetwork::NextLinesOf(const FakeLine& line) const
{
    ++m_nReads;
    // A copy taken at the time of the read, so a later Join does not change a read that is already
    // waiting.
    std::vector<OpenLR::CAbstractOpenLRLine::Ptr> next = m_next.at(&line);
    switch (m_eReads)
    {
    case EReads::AtHand:
        return Library::MakeReadyFuture(std::move(next));
    case EReads::Failing:
        return Library::MakeExceptionalFuture<std::vector<OpenLR::CAbstractOpenLRLine::Ptr>>(
            std::make_exception_ptr(std::runtime_error("unreadable junction")));
    case EReads::OnTheirWay:
        break;
    }
    m_waiting.push_back({{}, std::move(next)});
    return m_waiting.back().promise.GetFuture();
}

bool FakeLineNetwork::Deliver(bool failed)
{
    if (m_waiting.empty())
        return false;
    // Taken off the queue before it is completed, so the queue is in order if completing it starts
    // another read.
    Waiting waiting = std::move(m_waiting.front());
    m_waiting.pop_front();
    if (failed)
        waiting.promise.SetException(std::make_exception_ptr(std::runtime_error("unreadable junction")));
    else
        waiting.promise.SetValue(std::move(waiting.lines));
    return true;
}
}  // namespace MorvaTest
