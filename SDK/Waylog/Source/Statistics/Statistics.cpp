/*
 * Adds up trip statistics and converts them to and from the JSON keys that trips and groups share.
 * Merging widens the time span, adds distance and moving time and unites the sets, so a group or a
 * whole log is summed by merging its parts in turn. FromJson reads the four required integers and
 * the country codes before it changes a member, so a rejected input leaves the object as it was.
 * The recording flag takes no part in merging or in the JSON.
 */
#include "Waylog/Source/Statistics/Statistics.h"

#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"

#include <array>
#include <cmath>
#include <optional>

namespace Waylog
{
namespace
{
// Indexed by the value of ETransportMode, so the order must follow the enum: 0 car, 1 pedestrian,
// 2 other.
constexpr std::array<const char*, 3> kModeTexts = {"car", "pedestrian", "other"};

// The integer a key holds, as a JSON text or a plain number; none when the key is missing or holds no integer.
std::optional<int> IntegerOf(const Root::JSONObject& object, const char* key)
{
    const Root::JSONObject* node = object.GetNode(key);
    if (node == nullptr || !node->Exists())
        return std::nullopt;
    bool ok = false;
    const int value = node->GetValueAsInt(&ok);
    // The flag tells a stored 0 from a value that is no integer.
    return ok ? std::optional<int>(value) : std::nullopt;
}

ETransportMode ModeOf(const Root::CString& text)
{
    if (text == "car")
        return Car;
    if (text == "pedestrian")
        return Pedestrian;
    // A text not known here still counts as a mode instead of failing the whole read.
    return Other;
}

// Each text of the array under key; nothing when it is missing.
template <class F> void ForEachText(const Root::JSONObject& object, const char* key, F&& take)
{
    const Root::JSONObject* node = object.GetNode(key);
    if (node == nullptr || !node->Exists())
        return;
    for (const auto& element : node->GetArray())
        take(element->GetValueAsString());
}
}  // namespace

Statistics& Statistics::operator<<(ETransportMode mode)
{
    m_transportModes.insert(mode);
    return *this;
}

Statistics& Statistics::operator<<(const Library::CIso& country)
{
    m_transitCountries.insert(country);
    return *this;
}

Statistics& Statistics::operator<<(const std::shared_ptr<IStatistics>& other)
{
    // A group without trips gives null statistics, so totals can be summed without a check by the
    // caller.
    if (!other)
        return *this;
    // A start of 0 means nothing has been merged yet, and as a minimum it would never give way. So
    // the first span is taken whole: 1000 to 1600 replaces 0, and merging 400 to 900 then gives
    // 400 to 1600.
    if (m_startTime.Get() == 0)
    {
        m_startTime = other->GetStartTime();
        m_finishTime = other->GetFinishTime();
    }
    if (other->GetStartTime().Get() < m_startTime.Get())
        m_startTime = other->GetStartTime();
    if (other->GetFinishTime().Get() > m_finishTime.Get())
        m_finishTime = other->GetFinishTime();
    m_duration += other->GetDuration();
    m_distance += other->GetDistance();
    // The getters return sets by value. A local copy is needed so that begin and end belong to the
    // same set.
    const std::set<ETransportMode> modes = other->GetTransportModes();
    m_transportModes.insert(modes.begin(), modes.end());
    const std::set<Library::CIso> countries = other->GetTransitCountries();
    m_transitCountries.insert(countries.begin(), countries.end());
    return *this;
}

void Statistics::ToJson(Root::JSONObject& object) const
{
    // Fractions are cut off, not rounded: 610.9 seconds are written as 610.
    object["drivingDuration"] = static_cast<int>(std::trunc(m_duration.value()));
    object["duration"] = m_finishTime - m_startTime;
    object["timestamp"] = m_startTime.Get();
    object["distance"] = static_cast<int>(std::trunc(m_distance.value()));
    for (const ETransportMode mode : m_transportModes)
    {
        // Keeps the index inside the text table; a value outside the enum is left out of the
        // array.
        if (mode >= Car && mode <= Other)
            object["transport"].AddToArray(Root::CString(kModeTexts[static_cast<size_t>(mode)]));
    }
    for (const Library::CIso& country : m_transitCountries)
        object["countries"].AddToArray(Root::CString(country.GetText()));
}

bool Statistics::FromJson(const Root::JSONObject& object)
{
    const std::optional<int> duration = IntegerOf(object, "duration");
    const std::optional<int> timestamp = IntegerOf(object, "timestamp");
    const std::optional<int> drivingDuration = IntegerOf(object, "drivingDuration");
    const std::optional<int> distance = IntegerOf(object, "distance");
    // All four are checked together before anything is assigned, so a missing key cannot leave the
    // object half filled.
    if (!duration || !timestamp || !drivingDuration || !distance)
    {
        MORVA_LOG(Error) << "Waylog Statistics could not be generated from provided json";
        return false;
    }
    // The countries first: a text that is no code throws before anything has changed.
    std::set<Library::CIso> countries;
    ForEachText(object, "countries", [&](const Root::CString& text) { countries.emplace(text.GetBuffer()); });
    // The key names cross over here: the member for the duration is the moving time from
    // "drivingDuration", while "duration" only serves to find the finish. A timestamp of 1000 with
    // a duration of 600 gives a finish of 1600.
    m_duration = units::time::second_t(*drivingDuration);
    m_startTime = Library::Timestamp::Unix_t::FromNumber(*timestamp);
    m_finishTime = m_startTime + std::chrono::seconds(*duration);
    m_distance = units::length::meter_t(*distance);
    ForEachText(object, "transport", [&](const Root::CString& text) { m_transportModes.insert(ModeOf(text)); });
    m_transitCountries.insert(countries.begin(), countries.end());
    return true;
}
}  // namespace Waylog
