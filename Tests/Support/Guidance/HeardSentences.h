#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace MorvaTest
{
// What a driver hears of a drive log with its sounds' timeline (the host's navigate --sound, a heard DriveRun), beyond
// the leads of AnnouncementLeads: each finding a line that names the sound or the instruction and why.

// The instructions cut while heard: the driver heard the start of a sentence and not its end. The words of a route
// left behind, cut by the first of the new one, are no longer of use and are not counted.
std::vector<std::string> CutInstructions(const std::string& log);

// The instructions that name a manoeuvre while a nearer one of the same route is still ahead of the vehicle (by the
// last fix before them, gone on since at the pace of the last two, more than the fixes' 5 m accuracy ahead): the
// sentence must name the next manoeuvre first. A roundabout's exit, said with its entry, and a junction that says
// nothing are no manoeuvres (AnnouncementLeads).
std::vector<std::string> ManoeuvresNamedOutOfOrder(const std::string& log);

// The announcements made twice: the same phase of the same junction of one route, with the same manoeuvre after it
// or none.
std::vector<std::string> RepeatedAnnouncements(const std::string& log);

// The warnings given twice: the same danger (a turn, a camera, a level crossing, by its place) warned of again on one
// route. A speeding warning, given again once the driver slowed down, is no repeat.
std::vector<std::string> RepeatedWarnings(const std::string& log);

// The finishes of a drive reached with no sentence naming the destination heard to its end before them (said by
// itself or as the manoeuvre after the one before it): the driver arrives unwarned. One finding a finish. A
// destination reached within 8 s (the 5 s lead and the shortest sentence of two manoeuvres) of the manoeuvre two
// before it is not held to it, as AnnouncementLeads holds no manoeuvre so packed: a sentence names two manoeuvres at
// most, and the first of them is told before it; packed counts those.
std::vector<std::string> UnheardDestinations(const std::string& log, size_t* packed = nullptr);

// The log as navigation made it, whether anyone heard it: without the sounds' timeline and the words of each
// instruction and warning. Two runs of one drive, one heard and one silent, give the same.
std::string Announcements(const std::string& log);
}  // namespace MorvaTest
