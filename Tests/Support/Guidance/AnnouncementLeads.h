#pragma once

#include <cstddef>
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
// A manoeuvre reached within the floor of its route's start, or never reached on its route, is not checked.
struct AnnouncementLeads
{
    size_t checked = 0;
    size_t merged = 0;          // first announced in the sentence of the one before
    std::vector<double> leads;  // seconds, one per manoeuvre checked, in the log's order
    std::vector<std::string> violations;

    // The quantile (0 to 1) of the leads, nearest rank; 0 without leads.
    double Quantile(double q) const;
    // "41 manoeuvres (6 merged), lead min 6.2 s, p5 7.0 s, p50 12.4 s".
    std::string Describe() const;
};

AnnouncementLeads CheckAnnouncementLeads(const std::string& log, double floorSeconds = 5.0);
}  // namespace MorvaTest
