/*
 * Works out how many lanes a way has in each direction and what each lane allows. The tags are
 * first read into a DirectionTags for each direction, then the counts are settled, and only then
 * are the per-lane lists turned into lanes, since a list is used only if its length equals the
 * settled count. A one-way way fills one direction and may use the tags without a suffix. A
 * two-way way shares its total out between forward, backward and shared lanes. Tags list lanes
 * from the left while the result runs from the right, so indexes are mirrored on the way.
 */
#include "MapBuilder/Osm/LaneTags.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace MapBuilder
{
namespace
{
using Values = std::vector<std::string_view>;  // one per lane, left to right

// clang-format off
constexpr std::pair<std::string_view, uint16_t> kArrows[] = {
    {"through",      kArrowThrough},   {"slight_right", kArrowSlightRight}, {"right",      kArrowRight},
    {"sharp_right",  kArrowSharpRight}, {"reverse",     kArrowReverse},     {"sharp_left", kArrowSharpLeft},
    {"left",         kArrowLeft},      {"slight_left",  kArrowSlightLeft},
};
// clang-format on

Values Split(std::string_view value, char separator)
{
    // The result has at least one part, and empty parts are kept because their position names the
    // lane: "left||right" gives three parts, the middle one empty.
    Values parts;
    while (true)
    {
        const size_t end = value.find(separator);
        std::string_view part = value.substr(0, end);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        parts.push_back(part);
        if (end == std::string_view::npos)
            return parts;
        // The last part has returned by now, so end is a real position and end + 1 cannot wrap.
        value.remove_prefix(end + 1);
    }
}

std::optional<size_t> CountOf(const TagList& tags, const std::string& key)
{
    const std::optional<std::string_view> value = ValueOf(tags, key);
    size_t count = 0;
    // The number must take up the whole value: "2;3" or "2.5" stops the parser before the end and
    // gives none.
    if (!value || std::from_chars(value->data(), value->data() + value->size(), count).ptr != value->data() + value->size())
        return std::nullopt;
    // Any count beyond the records' is too many alike, and adds up without wrapping.
    return std::min(count, kMaxLanes + 1);
}

// The per-lane tags of one direction: the key with the suffix, else (on a one-way way) without it.
struct DirectionTags
{
    std::optional<size_t> count;
    std::optional<Values> turn;
    std::optional<Values> change;
    std::optional<Values> access;
    std::optional<Values> bus;
    std::optional<Values> psv;

    // The first list present, in this order, speaks for the count; 0 means there is no list, as a
    // split value has at least one part. Lists of another length are dropped later by LanesOf.
    size_t ListedCount() const
    {
        for (const std::optional<Values>* list : {&turn, &change, &access, &bus, &psv})
        {
            if (*list)
                return (*list)->size();
        }
        return 0;
    }
};

std::optional<Values> ListOf(const TagList& tags, std::string_view key, std::string_view suffix, bool plainToo)
{
    std::optional<std::string_view> value = ValueOf(tags, std::string(key) + std::string(suffix));
    if (!value && plainToo)
        value = ValueOf(tags, key);
    if (!value)
        return std::nullopt;
    return Split(*value, '|');
}

DirectionTags ReadDirection(const TagList& tags, std::string_view suffix, bool plainToo)
{
    // Each tag falls back on its own, so "lanes:forward" can go together with a plain
    // "turn:lanes".
    DirectionTags read;
    read.count = CountOf(tags, "lanes" + std::string(suffix));
    if (!read.count && plainToo)
        read.count = CountOf(tags, "lanes");
    read.turn = ListOf(tags, "turn:lanes", suffix, plainToo);
    read.change = ListOf(tags, "change:lanes", suffix, plainToo);
    read.access = ListOf(tags, "access:lanes", suffix, plainToo);
    read.bus = ListOf(tags, "bus:lanes", suffix, plainToo);
    read.psv = ListOf(tags, "psv:lanes", suffix, plainToo);
    return read;
}

uint16_t ArrowsOf(std::string_view lane, bool& ending)
{
    // "left;through" sets two bits. A merge value sets no bit but marks the lane as ending; the
    // flag is only ever set here, so the caller must start it as false.
    uint16_t arrows = 0;
    for (const std::string_view arrow : Split(lane, ';'))
    {
        if (arrow == "merge_to_left" || arrow == "merge_to_right")
            ending = true;
        for (const auto& [name, bit] : kArrows)
        {
            if (arrow == name)
                arrows |= bit;
        }
    }
    return arrows;
}

// May a driver change from this lane to the one on its left, or on its right.
bool ChangesLeft(std::string_view change)
{
    return change == "yes" || change == "not_right" || change == "only_left";
}

bool ChangesRight(std::string_view change)
{
    return change == "yes" || change == "not_left" || change == "only_right";
}

ELaneDivider DividerBetween(std::string_view right, std::string_view left)
{
    // The line is judged from both sides: with "yes" on the right lane and "not_right" on the left
    // one, only the move leftward is allowed. An empty or unknown value allows no change.
    const bool leftward = ChangesLeft(right);
    const bool rightward = ChangesRight(left);
    if (leftward && rightward)
        return ELaneDivider::LongDashed;
    if (leftward)
        return ELaneDivider::LeftwardOnly;
    if (rightward)
        return ELaneDivider::RightwardOnly;
    return ELaneDivider::SingleSolid;
}

// The vehicles a lane is for: "access:lanes" opens or closes it to all, "bus:lanes" and "psv:lanes" to their own;
// "designated" gives a lane to them alone unless "access:lanes" keeps it open.
uint16_t VehiclesOf(const DirectionTags& tags, size_t lane)
{
    uint16_t vehicles = kLaneMotorVehicles;
    bool openToAll = false;
    if (tags.access)
    {
        const std::string_view access = (*tags.access)[lane];
        if (access == "no" || access == "private")
            vehicles = 0;
        openToAll = access == "yes" || access == "permissive";
    }
    // The psv list comes second and so has the last word on buses: bus "designated" with psv "no"
    // leaves nothing, while "designated" in both leaves buses and taxis. With access "no" and bus
    // "yes" only buses remain.
    for (const auto& [list, own] : {std::pair(&tags.bus, uint16_t{kLaneBus}),
                                    std::pair(&tags.psv, uint16_t{kLaneBus | kLaneTaxi})})
    {
        if (!*list)
            continue;
        const std::string_view value = (**list)[lane];
        if (value == "designated")
            vehicles = openToAll ? static_cast<uint16_t>(vehicles | own) : own;
        else if (value == "yes" || value == "permissive")
            vehicles |= own;
        else if (value == "no")
            vehicles &= static_cast<uint16_t>(~own);
    }
    return vehicles;
}

// The direction's lanes, rightmost first; the lists of another count of lanes are dropped.
std::vector<TaggedLane> LanesOf(DirectionTags tags, size_t count, bool& perLane)
{
    // A list of the wrong length cannot be matched to lanes, and dropping it here keeps the
    // indexing below in range. The tags are taken by value so that this does not touch the
    // caller's. perLane is only ever raised, so one flag can gather both directions.
    for (std::optional<Values>* list : {&tags.turn, &tags.change, &tags.access, &tags.bus, &tags.psv})
    {
        if (*list && (*list)->size() != count)
            list->reset();
        perLane = perLane || list->has_value();
    }
    std::vector<TaggedLane> lanes(count);
    for (size_t lane = 0; lane < count; ++lane)
    {
        // With three lanes, lane 0, the rightmost, reads index 2 of the lists.
        const size_t tagged = count - 1 - lane;  // OSM's index, from the left
        TaggedLane& out = lanes[lane];
        if (tags.turn)
            out.arrows = ArrowsOf((*tags.turn)[tagged], out.ending);
        // The divider is the line towards the next lane on the left, at tagged - 1. The leftmost
        // lane has none and keeps its default.
        if (tags.change && tagged > 0)
            out.divider = DividerBetween((*tags.change)[tagged], (*tags.change)[tagged - 1]);
        out.vehicles = VehiclesOf(tags, tagged);
    }
    return lanes;
}

size_t CountOrListed(const DirectionTags& tags)
{
    return tags.count.value_or(tags.ListedCount());
}
}  // namespace

bool IsLaneKey(std::string_view key)
{
    // The direction is cut off first, so that "turn:lanes:forward" is found as "turn:lanes".
    for (const std::string_view suffix : {":forward", ":backward"})
    {
        if (key.ends_with(suffix))
            key.remove_suffix(suffix.size());
    }
    for (const std::string_view lanes : {"lanes", "lanes:both_ways", "turn:lanes", "change:lanes", "access:lanes",
                                         "bus:lanes", "psv:lanes"})
    {
        if (key == lanes)
            return true;
    }
    return false;
}

std::optional<WayLanes> MapWayLaneTags(const TagList& tags, EDirection direction)
{
    WayLanes lanes;
    bool perLane = false;
    if (direction != EDirection::Both)
    {
        const bool forward = direction == EDirection::Forward;
        const DirectionTags read = ReadDirection(tags, forward ? ":forward" : ":backward", true);
        (forward ? lanes.forward : lanes.backward) = LanesOf(read, CountOrListed(read), perLane);
    }
    else
    {
        // On a two-way way a plain per-lane list does not say which lanes run which way, so only
        // the suffixed lists are read.
        const DirectionTags forward = ReadDirection(tags, ":forward", false);
        const DirectionTags backward = ReadDirection(tags, ":backward", false);
        const std::optional<size_t> total = CountOf(tags, "lanes");
        std::optional<size_t> forwardCount = forward.count;
        std::optional<size_t> backwardCount = backward.count;
        // A count stays unset, rather than 0, when neither the tag nor a list gives it, so that
        // the total can still fill it in.
        if (!forwardCount && forward.ListedCount() > 0)
            forwardCount = forward.ListedCount();
        if (!backwardCount && backward.ListedCount() > 0)
            backwardCount = backward.ListedCount();
        const std::optional<size_t> sharedTag = CountOf(tags, "lanes:both_ways");
        size_t shared = sharedTag.value_or(0);
        if (total)
        {
            // An odd count without a split: the middle lane is shared.
            if (!forwardCount && !backwardCount)
            {
                // A total of 3 gives one shared lane and one each way, 4 gives none shared and two
                // each way, and 1 gives a single shared lane.
                shared = sharedTag ? std::min(*sharedTag, *total) : *total % 2;
                forwardCount = backwardCount = (*total - shared) / 2;
            }
            const size_t others = forwardCount.value_or(0) + backwardCount.value_or(0) + shared;
            // A direction without a count gets what the others leave: a total of 3 with two
            // forward lanes leaves one backward. Tags that add up to more than the total leave 0,
            // where the unsigned subtraction would wrap.
            const size_t rest = *total > others ? *total - others : 0;
            forwardCount = forwardCount.value_or(rest);
            backwardCount = backwardCount.value_or(rest);
        }
        // Checked before any lanes are made, so that an absurd count does not allocate them.
        if (forwardCount.value_or(0) + backwardCount.value_or(0) + shared > kMaxLanes)
            return std::nullopt;
        lanes.forward = LanesOf(forward, forwardCount.value_or(0), perLane);
        lanes.backward = LanesOf(backward, backwardCount.value_or(0), perLane);
        lanes.bothWays.resize(shared);
    }
    if (lanes.Count() == 0 || lanes.Count() > kMaxLanes)
        return std::nullopt;
    // Derived means that no per-lane list was kept, so the lanes rest on counts alone; a list
    // dropped for its length does not count.
    lanes.derived = !perLane;
    return lanes;
}
}  // namespace MapBuilder
