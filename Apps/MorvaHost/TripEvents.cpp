#include "MorvaHost/TripEvents.h"

#include "MorvaHost/TripListing.h"

#include <cmath>
#include <cstdio>

namespace MorvaHost
{
TripEvents::TripEvents(Waylog::ISDKWaylog& waylog)
{
    waylog.m_tripStarted.connect(this, &TripEvents::Started);
    waylog.m_tripFinished.connect(this, &TripEvents::Finished);
    waylog.m_tripSaved.connect(this, &TripEvents::Saved);
    waylog.m_tripDiscarded.connect(this, &TripEvents::Discarded);
}

TripEvents::~TripEvents()
{
    disconnect_all();
}

void TripEvents::Print()
{
    std::deque<std::string> lines;
    {
        const std::lock_guard lock(m_mutex);
        lines.swap(m_lines);
    }
    for (const std::string& line : lines)
        std::printf("%s\n", line.c_str());
}

size_t TripEvents::Saved() const
{
    const std::lock_guard lock(m_mutex);
    return m_nSaved;
}

size_t TripEvents::Discarded() const
{
    const std::lock_guard lock(m_mutex);
    return m_nDiscarded;
}

size_t TripEvents::Unsaved() const
{
    const std::lock_guard lock(m_mutex);
    return m_nFinished - m_nSaved;
}

void TripEvents::Finished(std::shared_ptr<Waylog::ITrip>)
{
    const std::lock_guard lock(m_mutex);
    ++m_nFinished;
}

void TripEvents::Started(std::shared_ptr<Waylog::ITrip> trip)
{
    Add("trip started at " + EndText(*trip->GetStartPoint()), nullptr);
}

void TripEvents::Saved(Root::CString, std::shared_ptr<Waylog::ITrip> trip)
{
    Add("trip saved: " + TripLine(*trip) + "\n  from " + EndText(*trip->GetStartPoint()) + "\n  to " +
            EndText(*trip->GetFinishPoint()),
        &m_nSaved);
}

void TripEvents::Discarded(std::shared_ptr<Waylog::ITrip> trip)
{
    const std::shared_ptr<Waylog::IStatistics> statistics = trip->GetStatistics();
    char text[96];
    std::snprintf(text, sizeof text, "trip discarded: %.0f m and %.0f s moving are too short to keep",
                  std::floor(statistics->GetDistance().value()), std::floor(statistics->GetDuration().value()));
    Add(text, &m_nDiscarded);
}

void TripEvents::Add(std::string line, size_t* count)
{
    const std::lock_guard lock(m_mutex);
    m_lines.push_back(std::move(line));
    if (count != nullptr)
        ++*count;
}
}  // namespace MorvaHost
