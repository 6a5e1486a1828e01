// The places and the custom POI content while no engine runs: nothing starts, and nothing is answered.
#include "Core/CustomContent/JSONPoiProvider.h"
#include "Core/Places/Manager/Internal/PlacesManagerImpl.h"

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "Support/Interface/MainQueueFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using namespace Morva::Places;

// Adds no engine to the main queue fixture: the tests here rely on none being started.
class WithoutEngineTest : public InterfaceTest::MainQueueFixture
{
};

TEST_F(WithoutEngineTest, NothingStartsAndNothingAnswers)
{
    PlacesManagerImpl places;
    int answers = 0;
    // One slot for each signal, all raising the same count, so a single zero at the end covers
    // every signal connected here.
    struct Counter : Morva::Sigslot::has_slots<>
    {
        explicit Counter(int& count) : answers(count) {}
        void OnPoi(const Morva::ObjectId&, const Place&) { ++answers; }
        void OnCity(const CityObject&) { ++answers; }
        void OnFound(const std::shared_ptr<const PlaceRequest>&, Morva::Search::SearchResultState,
                     const std::vector<std::shared_ptr<Place>>&)
        {
            ++answers;
        }
        int& answers;
    } counter(answers);
    // Connected before the first call, so that an answer given during the call itself would be
    // counted too.
    places.PoiObjectLoaded.connect(&counter, &Counter::OnPoi);
    places.CityObjectLoaded.connect(&counter, &Counter::OnCity);
    places.PlacesFound.connect(&counter, &Counter::OnFound);

    const Morva::ObjectId poi(
        MapReader::CPoiIdImpl::Create(1, Library::CIso("mco"), 1234, -1, false).Serialize().GetBytes());
    // A false result tells the caller at once that the request was not taken, so it need not wait
    // for a signal.
    EXPECT_FALSE(places.LoadPoiObject(poi));
    EXPECT_FALSE(places.LoadCityObject(CityObject({43.7384, 7.4246}, Morva::ObjectId({18, 1, 2}))));
    EXPECT_FALSE(places.SearchPlaces(std::make_shared<PlaceRequest>()));
    EXPECT_FALSE(Morva::CustomContent::JSONPoiProvider::Create("poi/cafes.json"));
    // An answer may also be posted to the main queue; without running it here, the zero below
    // would say nothing about such late answers.
    RunMainQueue();
    EXPECT_EQ(answers, 0);
}
}  // namespace
