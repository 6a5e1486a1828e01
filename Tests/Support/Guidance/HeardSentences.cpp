#include "Support/Guidance/HeardSentences.h"

#include "Support/Guidance/LoggedJunctions.h"

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace MorvaTest
{
namespace
{
// A junction this close ahead of a fix is reached: the fixes are as accurate.
constexpr double kReached = 5.0;

double SecondsOf(const std::string& line)
{
    return double(std::stoll(line.substr(2, line.find(' ') - 2))) / 1000.0;
}

std::string KindOf(const std::string& line)
{
    const size_t start = line.find(' ') + 1;
    return line.substr(start, line.find(' ', start) - start);
}

// The route a route line names: "t=420 route R1 parts=1 ..." gives "R1".
std::string RouteOf(const std::string& line)
{
    std::string route = line.substr(line.find(" route ") + 7);
    return route.substr(0, route.find(' '));
}

// An announcement of a junction: early, prepare or approaching; the start, a follow and a border name none to reach.
bool NamesAJunction(const std::string& say)
{
    return say == "early" || say == "prepare" || say == "approaching";
}

std::string DegreesOf(const LoggedJunction& junction)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.6f,%.6f", junction.latitude, junction.longitude);
    return text;
}

// Each event line of the log ("t=<ms> <kind> ..."), in order, with its kind.
void EachEvent(const std::string& log, const std::function<void(const std::string& kind, const std::string& line)>& on)
{
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("t=", 0) == 0)
            on(KindOf(line), line);
}

std::string At(double seconds)
{
    char text[24];
    std::snprintf(text, sizeof text, "t=%.1f s", seconds);
    return text;
}

// Whether the route's end, reached at the given second, was reached within 8 s (the lead and the shortest sentence
// of two manoeuvres) of the manoeuvre two before it, by the first fix at or past that one.
bool PackedBehindTwo(const std::vector<LoggedJunction>& route, const std::vector<std::pair<double, double>>& fixes,
                     double at)
{
    constexpr double kPacked = 8.0;
    std::vector<double> manoeuvres;  // metres along
    for (const LoggedJunction& junction : route)
    {
        if (IsManoeuvre(junction))
            manoeuvres.push_back(junction.along);
    }
    if (manoeuvres.size() < 2)
        return false;
    const double twoBefore = manoeuvres[manoeuvres.size() - 2];
    for (const auto& [along, seconds] : fixes)
    {
        if (along >= twoBefore)
            return at - seconds < kPacked;
    }
    return false;
}

// The key of an event of the log, of its kind; empty for an event that has none.
using KeyOf = std::function<std::string(const std::string& kind, const std::string& line)>;

// The events whose key came before on the same route, each a line that ends with again.
std::vector<std::string> Repeats(const std::string& log, const std::string& again, const KeyOf& keyOf)
{
    std::set<std::string> made;  // route, key
    std::vector<std::string> repeated;
    std::string route;
    EachEvent(log,
              [&](const std::string& kind, const std::string& line)
              {
                  if (kind == "route")
                      route = RouteOf(line);
                  const std::string key = keyOf(kind, line);
                  if (!key.empty() && !made.insert(route + " " + key).second)
                      repeated.push_back(At(SecondsOf(line)) + " " + route + " " + key + again);
              });
    return repeated;
}
}  // namespace

std::vector<std::string> CutInstructions(const std::string& log)
{
    std::map<std::string, std::string> instructions;  // "#n" to its words
    std::vector<std::string> cut;
    EachEvent(log,
              [&](const std::string& kind, const std::string& line)
              {
                  if (kind != "audio")
                      return;
                  std::istringstream fields(line.substr(line.find(" audio ") + 7));
                  std::string what, serial, sound;
                  fields >> what >> serial >> sound;
                  if (what == "queued" && sound == "instruction")
                      instructions[serial] = line.substr(line.find('"'));
                  else if (what == "cut" && instructions.count(serial) != 0 && LogField(line, "by") != "newroute")
                      cut.push_back(At(SecondsOf(line)) + " " + serial + " " + instructions[serial] + " cut after " +
                                    LogField(line, "ms") + " ms by " + LogField(line, "by"));
              });
    return cut;
}

std::vector<std::string> ManoeuvresNamedOutOfOrder(const std::string& log)
{
    const std::vector<LoggedJunction> junctions = ReadLoggedJunctions(log);
    std::vector<std::string> found;
    std::string route;
    struct Fix
    {
        double at = 0.0;
        double along = 0.0;
    };
    std::optional<Fix> last;    // on route
    std::optional<Fix> before;  // the one before it
    EachEvent(log,
              [&](const std::string& kind, const std::string& line)
              {
                  if (kind == "route")
                  {
                      if (RouteOf(line) != route)
                      {
                          last.reset();
                          before.reset();
                      }
                      route = RouteOf(line);
                  }
                  else if (kind == "fix" && line.find(" on along=") != std::string::npos &&
                           LogField(line, "route") == route)
                  {
                      before = last;
                      last = Fix{SecondsOf(line), std::stod(LogField(line, "along"))};
                  }
                  else if (kind == "instruction" && last && NamesAJunction(LogField(line, "say")))
                  {
                      // Where the vehicle is when it is said: gone on from the last fix at the pace of the last two.
                      const double pace = before && last->at > before->at && last->along > before->along
                                              ? (last->along - before->along) / (last->at - before->at)
                                              : 0.0;
                      const double along = last->along + pace * (SecondsOf(line) - last->at);
                      // A junction named once the vehicle is past it (the fix and the run of one moment) is no
                      // finding here.
                      const std::string named = LogField(line, "at");
                      std::optional<std::string> nearer;
                      for (const LoggedJunction& junction : JunctionsOf(junctions, route))
                      {
                          if (junction.along <= along + kReached)
                              continue;
                          if (DegreesOf(junction) == named)
                          {
                              if (nearer)
                                  found.push_back(At(SecondsOf(line)) + " " + route + " " + LogField(line, "say") +
                                                  " of " + named + " while " + *nearer);
                              return;
                          }
                          if (IsManoeuvre(junction) && !nearer)
                              nearer = junction.Name() + " " + std::to_string(int(junction.along - along)) + " m ahead";
                      }
                  }
              });
    return found;
}

std::vector<std::string> RepeatedAnnouncements(const std::string& log)
{
    return Repeats(log, " again",
                   [](const std::string& kind, const std::string& line) -> std::string
                   {
                       if (kind != "instruction" || !NamesAJunction(LogField(line, "say")))
                           return "";
                       // A sentence that adds the manoeuvre after it says something new.
                       const std::string then = LogField(line, "then");
                       return LogField(line, "say") + " of " + LogField(line, "at") +
                              (then.empty() ? "" : " then " + then + " after " + LogField(line, "gap") + " m");
                   });
}

std::vector<std::string> RepeatedWarnings(const std::string& log)
{
    return Repeats(log, " warned again",
                   [](const std::string& kind, const std::string& line) -> std::string
                   {
                       const std::string place = LogField(line, "at");
                       if (kind != "warning" || place.empty())
                           return "";
                       std::istringstream fields(line.substr(line.find(" warning ") + 9));
                       std::string what;
                       fields >> what;
                       return what + " at=" + place;
                   });
}

std::vector<std::string> UnheardDestinations(const std::string& log, size_t* packed)
{
    const std::vector<LoggedJunction> junctions = ReadLoggedJunctions(log);
    std::string route;
    std::map<std::string, std::vector<std::pair<double, double>>> fixes;  // route to (metres along, seconds)
    std::vector<std::string> unheard;
    std::map<std::string, std::string> queued;  // "#n" to its words
    std::set<std::string> naming;               // the words of the sentences naming the destination
    bool heard = false;                         // since the last finish
    EachEvent(log,
              [&](const std::string& kind, const std::string& line)
              {
                  const size_t words = line.find('"');
                  if (kind == "instruction" && words != std::string::npos)
                  {
                      // The end's junction (type 2) of any info but a waypoint's (7), or the end after another.
                      const std::string junction = LogField(line, "junction");
                      if (NamesAJunction(LogField(line, "say")) &&
                          ((junction.rfind("2/", 0) == 0 && junction != "2/7") || LogField(line, "then") == "2"))
                          naming.insert(line.substr(words));
                  }
                  else if (kind == "audio")
                  {
                      std::istringstream fields(line.substr(line.find(" audio ") + 7));
                      std::string what, serial;
                      fields >> what >> serial;
                      if (what == "queued" && words != std::string::npos)
                          queued[serial] = line.substr(words);
                      else if (what == "end" && naming.count(queued[serial]) != 0)
                          heard = true;
                  }
                  else if (kind == "route")
                      route = RouteOf(line);
                  else if (kind == "fix" && line.find(" on along=") != std::string::npos)
                  {
                      const double along = std::stod(LogField(line, "along"));
                      fixes[LogField(line, "route")].emplace_back(along, SecondsOf(line));
                  }
                  else if (kind == "finish")
                  {
                      const double at = SecondsOf(line);
                      const bool excused = PackedBehindTwo(JunctionsOf(junctions, route), fixes[route], at);
                      if (!heard && excused && packed)
                          ++*packed;
                      else if (!heard && !excused)
                          unheard.push_back(At(at) + " finish with no sentence of the destination heard");
                      heard = false;
                  }
              });
    return unheard;
}

std::string Announcements(const std::string& log)
{
    std::istringstream lines(log);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.find(" audio ") != std::string::npos)
            continue;
        const size_t words = line.find(" audio=");
        kept += (words == std::string::npos ? line : line.substr(0, words)) + "\n";
    }
    return kept;
}
}  // namespace MorvaTest
