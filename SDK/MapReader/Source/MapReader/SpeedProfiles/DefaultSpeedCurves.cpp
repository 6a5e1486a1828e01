/*
 * Computes a table of default daily speed curves at compile time and reads it by type and slot at
 * run time. Each type other than 0 is described by two troughs alone, from which Compute draws
 * straight lines between fixed times of day. MakeTable calls Compute for every pair of type and
 * slot, and Value only looks the result up.
 */
#include "MapReader/Source/MapReader/SpeedProfiles/DefaultSpeedCurves.h"

#include <array>
#include <cstddef>

namespace MapReader::DefaultSpeedCurves
{
namespace
{
// Both in thousandths of the free-flow speed: 924 is 92.4 percent.
struct Troughs
{
    int morning;  // at 08:00
    int evening;  // at 17:00
};

// Types 1 to 97, from the lightest slowdown to the heaviest.
constexpr std::array<Troughs, kTypes - 1> kTroughs{{
    {924, 902}, {918, 896}, {913, 890}, {907, 885}, {800, 810}, {896, 873}, {891, 867}, {885, 861}, {880, 856},
    {874, 850}, {869, 844}, {863, 838}, {858, 832}, {852, 827}, {847, 821}, {841, 815}, {836, 809}, {830, 804},
    {824, 798}, {819, 792}, {813, 786}, {808, 780}, {802, 775}, {797, 769}, {791, 763}, {786, 757}, {780, 751},
    {775, 746}, {769, 740}, {764, 734}, {758, 728}, {753, 722}, {747, 717}, {741, 711}, {736, 705}, {730, 699},
    {725, 694}, {719, 688}, {714, 682}, {708, 676}, {703, 670}, {697, 665}, {692, 659}, {686, 653}, {681, 647},
    {675, 641}, {670, 636}, {664, 630}, {658, 624}, {653, 618}, {647, 612}, {642, 607}, {636, 601}, {631, 595},
    {625, 589}, {620, 583}, {614, 578}, {609, 572}, {603, 566}, {598, 560}, {592, 554}, {587, 549}, {581, 543},
    {576, 537}, {570, 531}, {564, 526}, {559, 520}, {553, 514}, {548, 508}, {542, 502}, {537, 497}, {531, 491},
    {526, 485}, {520, 479}, {515, 473}, {509, 468}, {504, 462}, {498, 456}, {493, 450}, {487, 444}, {482, 439},
    {476, 433}, {470, 427}, {465, 421}, {459, 416}, {454, 410}, {448, 404}, {443, 398}, {437, 392}, {432, 387},
    {426, 381}, {421, 375}, {415, 369}, {410, 363}, {404, 358}, {399, 352}, {393, 346},
}};

// Slots are minutes since midnight divided by five: 04:30 is 270 / 5 = 54.
constexpr int kFreeUntil = 54;    // 04:30
constexpr int kMorning = 96;      // 08:00
constexpr int kMidday = 150;      // 12:30
constexpr int kEvening = 204;     // 17:00
constexpr int kFreeFrom = 257;    // 21:25
constexpr int kFree = 1000;

// Multiplies before dividing, or the slope would be cut to whole numbers. Type 1 at slot 75 lies
// halfway down: 1000 + (-76 * 21) / 42 = 962. Division drops the fraction towards zero, so slot 55
// gives 999. The two end slots must differ.
constexpr int Between(int fromSlot, int fromValue, int toSlot, int toValue, int slot)
{
    return fromValue + (toValue - fromValue) * (slot - fromSlot) / (toSlot - fromSlot);
}

// A day of a type: free flow, a straight fall to the morning trough, a rise to midday halfway back, the evening
// trough, free flow again.
constexpr uint16_t Compute(int type, int slot)
{
    // Type 0 has to leave here, as it has no entry in kTroughs and type - 1 would be negative.
    if (type == 0 || slot < kFreeUntil || slot >= kFreeFrom)
        return kFree;
    const Troughs troughs = kTroughs[static_cast<size_t>(type - 1)];
    // A quarter of both losses together is half their average. Type 1 loses 76 and 98, so midday
    // is 1000 - 174 / 4 = 957.
    const int midday = kFree - ((kFree - troughs.morning) + (kFree - troughs.evening)) / 4;
    // Each boundary slot belongs to the segment that starts there, where Between returns the start
    // value exactly: slot 96 gives the morning trough itself.
    if (slot < kMorning)
        return static_cast<uint16_t>(Between(kFreeUntil, kFree, kMorning, troughs.morning, slot));
    if (slot < kMidday)
        return static_cast<uint16_t>(Between(kMorning, troughs.morning, kMidday, midday, slot));
    if (slot < kEvening)
        return static_cast<uint16_t>(Between(kMidday, midday, kEvening, troughs.evening, slot));
    return static_cast<uint16_t>(Between(kEvening, troughs.evening, kFreeFrom, kFree, slot));
}

constexpr std::array<std::array<uint16_t, kSlots>, kTypes> MakeTable()
{
    std::array<std::array<uint16_t, kSlots>, kTypes> table{};
    for (int type = 0; type < kTypes; ++type)
    {
        for (int slot = 0; slot < kSlots; ++slot)
            table[static_cast<size_t>(type)][static_cast<size_t>(slot)] = Compute(type, slot);
    }
    return table;
}

// Takes 98 * 288 values of two bytes, 56448 bytes. Being constexpr, it turns an index outside
// kTroughs into a compile error.
constexpr std::array<std::array<uint16_t, kSlots>, kTypes> kTable = MakeTable();
}  // namespace

uint16_t Value(int type, int slot)
{
    return kTable[static_cast<size_t>(type)][static_cast<size_t>(slot)];
}
}  // namespace MapReader::DefaultSpeedCurves
