#pragma once

#include "Waylog/Source/Waylog/ISDKWaylog.h"

#include "PAL/System/Sigslot.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace MorvaHost
{
// What the trip log announces, as the host prints it: the lines made on the thread that announces (a worker of the
// trip log), printed by the host's thread when it asks. Disconnected at destruction.
//
//   trip started at 43.73840, 7.42460: Boulevard Albert 1er 10/12, Monaco
//   trip saved: trip res/waylog/20240501/20240501-081500.log: ..., 2310 m, 3 min 15 s moving (and its ends)
//   trip discarded: 120 m and 14 s moving are too short to keep
class TripEvents final : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    explicit TripEvents(Waylog::ISDKWaylog& waylog);
    ~TripEvents() override;
    TripEvents(const TripEvents&) = delete;
    TripEvents& operator=(const TripEvents&) = delete;

    // The lines announced since the last call.
    void Print();
    size_t Saved() const;
    size_t Discarded() const;
    // Trips kept but not stored in a group: what could not be written (the errors before say why) stays in the trip
    // log's intermediate file, when anything of it could.
    size_t Unsaved() const;

private:
    void Started(std::shared_ptr<Waylog::ITrip> trip);
    void Finished(std::shared_ptr<Waylog::ITrip> trip);
    void Saved(Root::CString previous, std::shared_ptr<Waylog::ITrip> trip);
    void Discarded(std::shared_ptr<Waylog::ITrip> trip);
    void Add(std::string line, size_t* count);

    mutable std::mutex m_mutex;
    std::deque<std::string> m_lines;
    size_t m_nFinished = 0;
    size_t m_nSaved = 0;
    size_t m_nDiscarded = 0;
};
}  // namespace MorvaHost
