#pragma once

#include <optional>
#include <vector>

namespace Library
{
// Samples of a value kept for a time window, with the mean of those that are recent enough: the map view's camera
// speeds over the last milliseconds. Times are any steady count (milliseconds of the engine's tick).
//
//   Library::CAvarageInTime<float, float> speeds(500.0f);
//   speeds.Add(42.0f, now);
//   if (const std::optional<float> mean = speeds.Average(100.0f, now)) ...
//
// Each added sample drops the samples up to the first one older than the window, so the list stays short.
template <class TValue, class TTime> class CAvarageInTime
{
public:
    struct TValueInTime
    {
        TValue m_value;
        TTime m_time;
    };

    explicit CAvarageInTime(TTime window) : m_window(window) {}

    void Add(TValue value, TTime now)
    {
        for (size_t k = 0; k < m_samples.size(); ++k)
        {
            if (now - m_samples[k].m_time > m_window)
            {
                m_samples.erase(m_samples.begin(), m_samples.begin() + static_cast<std::ptrdiff_t>(k) + 1);
                break;
            }
        }
        m_samples.push_back({value, now});
    }

    // The mean of the samples from the first one that is at most window old; none when every sample is older.
    std::optional<TValue> Average(TTime window, TTime now) const
    {
        size_t first = 0;
        while (first < m_samples.size() && now - m_samples[first].m_time > window)
            ++first;
        if (first == m_samples.size())
            return std::nullopt;
        TValue sum{};
        for (size_t k = first; k < m_samples.size(); ++k)
            sum += m_samples[k].m_value;
        return sum / static_cast<TValue>(m_samples.size() - first);
    }

    const std::vector<TValueInTime>& Samples() const { return m_samples; }
    TTime Window() const { return m_window; }

private:
    TTime m_window;
    std::vector<TValueInTime> m_samples;
};
}  // namespace Library
