/*
 * Reads the words of the replay and drive commands from left to right: the fixed words first, then
 * options in either order, each at most once. The count in used moves past each word taken.
 * Reading stops without an error at the first word that is no option, or that repeats one, and
 * used then tells the caller where the rest begins.
 */
#include "MorvaHost/PositionArguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

namespace MorvaHost
{
const char* const kReplayUsage = "replay TRACE.nmea [--route \"FROM\" \"TO\"] [--virtual]";
const char* const kDriveUsage = "drive \"FROM\" \"TO\" TRACE.nmea [--speedup N] [--virtual]";

namespace
{
bool AllGiven(const std::vector<std::string>& words, size_t from, size_t count)
{
    // The size is tested first, so the iterators stay within the list. An empty word counts as not
    // given.
    return words.size() >= from + count && std::none_of(words.begin() + long(from), words.begin() + long(from + count),
                                                        [](const std::string& word) { return word.empty(); });
}

// Takes a --virtual at the next word, once.
bool TakeVirtual(const std::vector<std::string>& words, PositionWords& read)
{
    if (read.used >= words.size() || words[read.used] != "--virtual" || read.arguments.virtualClock)
        return false;
    read.arguments.virtualClock = true;
    ++read.used;
    return true;
}

// The speed-up the whole word gives, a number above 0 and at most the limit; none otherwise.
std::optional<double> SpeedupOf(const std::string& word)
{
    double value = 0.0;
    // from_chars reports where it stopped, and only a stop at the word's end is accepted, so "10x"
    // is refused. It also reads "inf" and "nan", hence the isfinite test.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value <= 0.0 ||
        value > kMaxSpeedup)
        return std::nullopt;
    return value;
}
}  // namespace

PositionWords ReadReplayWords(const std::vector<std::string>& words)
{
    PositionWords read;
    // Without the second test, "replay --route A B" would take "--route" as the name of the log.
    if (!AllGiven(words, 0, 1) || words[0] == "--route")
    {
        read.error = std::string("the replay needs its NMEA log: ") + kReplayUsage;
        return read;
    }
    read.arguments.trace = words[0];
    read.used = 1;
    for (;;)
    {
        if (TakeVirtual(words, read))
            continue;
        if (read.used >= words.size() || words[read.used] != "--route" || read.arguments.route)
            return read;
        // The ends are the two words after --route. With used at 1 they are words 2 and 3, and
        // used then becomes 4.
        if (!AllGiven(words, read.used + 1, 2))
        {
            read.error = std::string("--route needs its two ends: ") + kReplayUsage;
            return read;
        }
        read.arguments.route = RouteArguments{.from = words[read.used + 1], .to = words[read.used + 2], .svgFile = {}};
        read.used += 3;
    }
}

PositionWords ReadDriveWords(const std::vector<std::string>& words)
{
    PositionWords read;
    if (!AllGiven(words, 0, 3))
    {
        read.error = std::string("the drive needs its two ends and the NMEA log to write: ") + kDriveUsage;
        return read;
    }
    read.arguments.route = RouteArguments{.from = words[0], .to = words[1], .svgFile = {}};
    read.arguments.trace = words[2];
    read.used = 3;
    // A flag of its own is needed because the default of 1.0 is also a valid --speedup value.
    bool speedupGiven = false;
    for (;;)
    {
        if (TakeVirtual(words, read))
            continue;
        if (read.used >= words.size() || words[read.used] != "--speedup" || speedupGiven)
            return read;
        // A --speedup that ends the list gives nullopt, and so the same error as a bad number.
        const std::optional<double> speedup =
            read.used + 1 < words.size() ? SpeedupOf(words[read.used + 1]) : std::nullopt;
        if (!speedup)
        {
            read.error = "--speedup needs a number above 0 and at most " +
                         std::to_string(static_cast<int>(kMaxSpeedup)) + ": " + kDriveUsage;
            return read;
        }
        read.arguments.speedup = *speedup;
        speedupGiven = true;
        read.used += 2;
    }
}
}  // namespace MorvaHost
