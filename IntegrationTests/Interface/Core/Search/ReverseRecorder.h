#pragma once

#include "Core/Search/ReverseGeocoder.h"

#include <vector>

namespace InterfaceTest
{
// Every answer of the public reverse geocoder while it lives, in the order they arrived on the main thread.
class ReverseRecorder : public Morva::Sigslot::has_slots<>
{
public:
    struct Answer
    {
        Morva::Position::GeoCoordinates coordinate;
        Morva::Search::ReverseSearchResults results;
    };

    explicit ReverseRecorder(Morva::Search::ReverseGeocoder& reverse)
    {
        reverse.ReverseSearchCompleted.connect(this, &ReverseRecorder::OnCompleted);
    }

    // The answers to the coordinate.
    std::vector<Answer> Of(const Morva::Position::GeoCoordinates& coordinate) const
    {
        std::vector<Answer> answers;
        for (const Answer& answer : m_answers)
            if (!(answer.coordinate != coordinate))
                answers.push_back(answer);
        return answers;
    }
    size_t Count() const { return m_answers.size(); }

private:
    void OnCompleted(const Morva::Position::GeoCoordinates& coordinate,
                     const Morva::Search::ReverseSearchResults& results)
    {
        m_answers.push_back({coordinate, results});
    }

    std::vector<Answer> m_answers;
};
}  // namespace InterfaceTest
