#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace MorvaTest
{
// How long before the vehicle reached each manoeuvre of a drive log it was first announced: by an early, prepare or
// approaching instruction of its own, or as the manoeuvre that follows in the sentence of the one before ("then").
// The time to the manoeuvre is that of the drive itself, from the log's fixes, at the speed driven. A manoeuvre is
// a junction of a followed route (the log's junction lines) that says something: a turn, straight on, keep left or
// right, an exit, the motorway, a ferry, a roundabout's entry, a border; not the start, the end, a roundabout's exit
// or a junction of no type. With the sentences in the log (audio on), an announcement counts only when it has one.
// A manoeuvre reached within the floor of the moment the vehicle was first on its route (its route's start, or the
// first fix on it after), or never reached on its route, is not checked; heard whole, nor is one reached within the
// floor and 3 s (the shortest sentence of two manoeuvres) of the manoeuvre two before it: a sentence names the next
// manoeuvre first and one more at most, so nothing can tell it in time; nor one reached within the floor and the
// shortest sentence of the first fix on its route.
//
// An announcement counts when navigation said it (its instruction line), or heard, when its sound started (the log's
// audio timeline: the sound queued with the instruction's words at its moment); heard whole, only when that sound
// was heard to its end, not cut, and ended before the junction, the first of them to end doing so at least the
// floor ahead. A sound dropped unheard counts never. Heard, a sound that starts after the vehicle reached the
// junction it announces is a violation too.
enum class EAnnounced
{
    Said,
    Heard,
    HeardWhole,
};

struct AnnouncementLeads
{
    size_t checked = 0;
    size_t merged = 0;             // first announced in the sentence of the one before
    size_t packed = 0;             // heard whole: not checked, too close behind the two before
    size_t nearTheStart = 0;       // heard whole: not checked, too close to the first fix on the route
    std::vector<double> leads;     // seconds, one per manoeuvre checked, in the log's order
    std::vector<double> endLeads;  // heard whole: seconds from the end of that sentence to the manoeuvre
    size_t afterTheJunction = 0;   // heard: sounds that started after the junction they announce was reached
    std::vector<std::string> violations;

    // The quantile (0 to 1) of the leads, nearest rank; 0 without leads.
    double Quantile(double q) const;
    // "41 manoeuvres (6 merged), lead min 6.2 s, p5 7.0 s, p50 12.4 s".
    std::string Describe() const;
};

AnnouncementLeads CheckAnnouncementLeads(const std::string& log, double floorSeconds = 5.0,
                                         EAnnounced when = EAnnounced::Said);

// How soon each route after a drive's first is heard: seconds from the route's line to the start of the first sound
// of an instruction of it; none for a route of which nothing was heard.
struct RouteHearing
{
    std::string route;  // "R2"
    double at = 0.0;    // seconds of the drive
    std::optional<double> heardAfter;
};
std::vector<RouteHearing> RoutesHeard(const std::string& log);
}  // namespace MorvaTest
