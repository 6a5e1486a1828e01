// The map model: which records it takes, the ids it gives per kind, replacement, removal and look-up, and the change
// flags the layers read.
#include "Map/Source/Map/MapModel/CSDKMapModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace MapTest
{
namespace
{
using Map::EMapObjectResult;

const Library::DOUBLEPOSITION kMonaco{742000.0, 4373000.0};

// A route object is never looked into by the model: only whether the record has one.
std::shared_ptr<Routing::IRoute> SomeRoute()
{
    // The static only lends its address. The aliasing constructor with an empty owner gives a
    // pointer that is not null yet owns nothing, so no deleter ever runs on it. It must not be
    // dereferenced, because there is no route behind it.
    static int s_route = 0;
    return std::shared_ptr<Routing::IRoute>(std::shared_ptr<int>{}, reinterpret_cast<Routing::IRoute*>(&s_route));
}

// The id of 0 marks the record as not yet added, so the model takes it as new and gives it an id;
// a test that wants a replacement sets the id afterwards.
Map::CMapMarker MarkerAt(const Library::DOUBLEPOSITION& position)
{
    return Map::CMapMarker(Map::CMapObject(0, position, true, 0, Map::EMapObjectType::Marker), 0xFF0000FFu);
}

// Text is the only thing set here, so the validity of the label hangs on it alone.
Map::MapSmartLabel LabelWithText(const char* text)
{
    Map::MapSmartLabel label;
    label.m_styledText.m_text = text;
    return label;
}

// All the points are the same, because the number of points is what decides whether the model
// takes the line.
Map::CMapPolyline LineOf(size_t points)
{
    return Map::CMapPolyline(Map::CMapObject(), std::vector<Library::LONGPOSITION>(points, {100, 200}), 3.0f, 0u);
}

class MapModelTest : public testing::Test
{
protected:
    std::shared_ptr<Map::ISDKMapModel> m_model = Map::CSDKMapModel::Create();
};

// Takes the record by value because AddObjectImpl writes the new id into the record it is given;
// the caller's record stays without one. The model's own lock is held around the call, which the
// threaded test below depends on.
template <class T> EMapObjectResult Add(Map::ISDKMapModel& model, T record)
{
    const std::lock_guard lock(model.m_lock);
    return model.AddObjectImpl(record);
}

TEST_F(MapModelTest, TakesOnlyValidRecords)
{
    // Only X gets the invalid value while Y stays good. The model still takes such a marker, so a
    // position is not refused for X alone.
    const double invalid = Library::DOUBLEPOSITION::Invalid.lX;
    Map::CMapRoute withRoute(Map::CMapObject(), SomeRoute(), Map::ERouteDisplay::Primary);
    // The additions run while this array is being initialised, from top to bottom, so all of them
    // are done before the first result is compared.
    const struct
    {
        const char* name;
        EMapObjectResult result;
        EMapObjectResult expected;
    } cases[] = {
        {"marker at a position", Add(*m_model, MarkerAt(kMonaco)), EMapObjectResult::Success},
        {"marker at the invalid position", Add(*m_model, MarkerAt(Library::DOUBLEPOSITION::Invalid)),
         EMapObjectResult::InvalidObject},
        {"marker with one invalid coordinate", Add(*m_model, MarkerAt({invalid, 4373000.0})),
         EMapObjectResult::Success},
        {"circle at a position", Add(*m_model, Map::CMapCircle(Map::CMapObject(0, kMonaco, true, 0, {}))),
         EMapObjectResult::Success},
        {"circle at the invalid position", Add(*m_model, Map::CMapCircle(Map::CMapObject())),
         EMapObjectResult::InvalidObject},
        {"route with a route", Add(*m_model, withRoute), EMapObjectResult::Success},
        {"route without a route", Add(*m_model, Map::CMapRoute()), EMapObjectResult::InvalidObject},
        {"polyline of two points", Add(*m_model, LineOf(2)), EMapObjectResult::Success},
        {"polyline of one point", Add(*m_model, LineOf(1)), EMapObjectResult::InvalidObject},
        {"smart label with a text", Add(*m_model, LabelWithText("Rue Grimaldi")), EMapObjectResult::Success},
        {"smart label without text", Add(*m_model, LabelWithText("")), EMapObjectResult::InvalidObject},
        {"empty cluster layer at no position", Add(*m_model, Map::CClusterLayer()), EMapObjectResult::Success},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, c.expected);
    }
    // The refused records must have left nothing behind: two markers are held, the one at kMonaco
    // and the one with only X invalid, and one record of each other kind.
    EXPECT_EQ(m_model->GetObjects(Map::CMapMarker::Tag{}).size(), 2u);
    EXPECT_EQ(m_model->GetObjects(Map::CMapCircle::Tag{}).size(), 1u);
    EXPECT_EQ(m_model->GetObjects(Map::CMapRoute::Tag{}).size(), 1u);
    EXPECT_EQ(m_model->GetObjects(Map::CMapPolyline::Tag{}).size(), 1u);
    EXPECT_EQ(m_model->GetObjects(Map::MapSmartLabel::Tag{}).size(), 1u);
    EXPECT_EQ(m_model->GetObjects(Map::CClusterLayer::Tag{}).size(), 1u);
}

// The id counters belong to the process, so the test reads the next id from a first addition.
TEST_F(MapModelTest, IdsCountPerKindAcrossModels)
{
    // A second model shows that the marker counter is shared: its marker takes the id between the
    // two held by m_model.
    const auto other = Map::CSDKMapModel::Create();
    Map::CMapMarker first = MarkerAt(kMonaco);
    Map::CMapMarker second = MarkerAt(kMonaco);
    Map::CMapMarker third = MarkerAt(kMonaco);
    Map::CMapCircle circle(Map::CMapObject(0, kMonaco, true, 0, {}));
    // Copied before the circle is added, while its id is still 0. A copy made afterwards would
    // carry the circle's id and replace that record instead of adding a second one.
    Map::CMapCircle nextCircle = circle;
    // The three markers are added between the two circles on purpose. With one counter for all
    // kinds the circles would end up four ids apart instead of one.
    ASSERT_EQ(m_model->AddObjectImpl(circle), EMapObjectResult::Success);
    ASSERT_EQ(m_model->AddObjectImpl(first), EMapObjectResult::Success);
    ASSERT_EQ(other->AddObjectImpl(second), EMapObjectResult::Success);
    ASSERT_EQ(m_model->AddObjectImpl(third), EMapObjectResult::Success);
    ASSERT_EQ(m_model->AddObjectImpl(nextCircle), EMapObjectResult::Success);

    EXPECT_GE(first.GetId(), 1);
    EXPECT_EQ(second.GetId(), first.GetId() + 1);
    EXPECT_EQ(third.GetId(), first.GetId() + 2);
    EXPECT_EQ(nextCircle.GetId(), circle.GetId() + 1);
    const auto& held = m_model->GetObjects(Map::CMapMarker::Tag{});
    // Ids 1 and 3 of the sequence are here in the order they were added; the middle one is held by
    // the other model.
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0].GetId(), first.GetId());
    EXPECT_EQ(held[1].GetId(), third.GetId());
}

TEST_F(MapModelTest, ReplacesOnlyHeldRecordsInPlace)
{
    Map::CMapMarker a = MarkerAt(kMonaco);
    Map::CMapMarker b = MarkerAt(kMonaco);
    ASSERT_EQ(m_model->AddObjectImpl(a), EMapObjectResult::Success);
    ASSERT_EQ(m_model->AddObjectImpl(b), EMapObjectResult::Success);
    // GetObjects returns the live list, so this clears the flag on the held record itself. A new
    // record starts out as changed, and without the reset the check further down would pass even
    // if the replacement set nothing.
    m_model->GetObjects(Map::CMapMarker::Tag{})[0].m_changed = false;

    Map::CMapMarker update = MarkerAt({742100.0, 4373100.0});
    // An id other than 0 turns the addition into a replacement of the held record with that id.
    update.SetId(a.GetId());
    update.m_styledText.m_text = "Casino";
    EXPECT_EQ(m_model->AddObjectImpl(update), EMapObjectResult::Success);
    // A reference to the list, not a copy, so the checks after the later calls see the current
    // state through it.
    const auto& held = m_model->GetObjects(Map::CMapMarker::Tag{});
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0].GetId(), a.GetId());
    EXPECT_EQ(held[0].m_styledText.m_text.GetText(), "Casino");
    EXPECT_EQ(held[0].GetPosition().lX, 742100.0);
    EXPECT_TRUE(held[0].m_changed);

    // Validity counts for replacements too: the refused record leaves the earlier update, with X
    // at 742100, untouched.
    Map::CMapMarker invalid = MarkerAt(Library::DOUBLEPOSITION::Invalid);
    invalid.SetId(a.GetId());
    EXPECT_EQ(m_model->AddObjectImpl(invalid), EMapObjectResult::InvalidObject);
    EXPECT_EQ(held[0].GetPosition().lX, 742100.0);

    Map::CMapMarker unknown = MarkerAt(kMonaco);
    // Marker b has the newest id given out so far, so no marker can have an id 1000 above it. The
    // model answers NotFound and does not append the record under that id.
    unknown.SetId(b.GetId() + 1000);
    EXPECT_EQ(m_model->AddObjectImpl(unknown), EMapObjectResult::NotFound);
    EXPECT_EQ(held.size(), 2u);
}

TEST_F(MapModelTest, RemovedRecordStaysFoundButCannotBeReplaced)
{
    const Map::CMapPolyline::Tag tag;
    Map::CMapPolyline line = LineOf(3);
    ASSERT_EQ(m_model->AddObjectImpl(line), EMapObjectResult::Success);

    EXPECT_EQ(m_model->ClearObjectImpl(line.GetId(), tag), EMapObjectResult::Success);
    // Removal only flags the record and leaves it in the list, so removing it again finds it and
    // succeeds again.
    EXPECT_EQ(m_model->ClearObjectImpl(line.GetId(), tag), EMapObjectResult::Success);
    // The look-up hands out a copy with the flag set and the points intact, so a caller has to
    // read m_removed to tell a removed record from a live one.
    const auto [found, copy] = m_model->FindObjectImpl(line.GetId(), tag);
    EXPECT_EQ(found, EMapObjectResult::Success);
    EXPECT_TRUE(copy.m_removed);
    EXPECT_EQ(copy.m_points.size(), 3u);
    // The line still carries its id and is valid, so the refusal comes from the removal flag
    // alone. A late update cannot bring a removed record back.
    EXPECT_EQ(m_model->AddObjectImpl(line), EMapObjectResult::NotFound);
    // The overload with a rectangle returns the flagged record as well.
    EXPECT_EQ(m_model->GetObjects(Library::LONGRECT{}, tag).size(), 1u);

    // What the layer does in its frame once it has taken the removal over.
    auto& held = m_model->GetObjects(tag);
    // Only this erasure ends the record's life in the model; from here on its id is as unknown as
    // one never given out.
    std::erase_if(held, [](const Map::CMapPolyline& record) { return record.m_removed; });
    EXPECT_EQ(m_model->ClearObjectImpl(line.GetId(), tag), EMapObjectResult::NotFound);
    const auto [gone, none] = m_model->FindObjectImpl(line.GetId(), tag);
    EXPECT_EQ(gone, EMapObjectResult::NotFound);
    EXPECT_EQ(none.GetType(), Map::EMapObjectType::NoParticularKind);
    EXPECT_EQ(none.GetId(), 0);
}

// Checks removal and look-up for one kind in a model that holds nothing, so any id would do. The
// record that comes with NotFound is a default one, and its kind is what the default constructor
// of T sets, which is why the caller passes it in.
template <class T> void ExpectNotHeld(Map::ISDKMapModel& model, Map::EMapObjectType defaultKind)
{
    EXPECT_EQ(model.ClearObjectImpl(7, typename T::Tag{}), EMapObjectResult::NotFound);
    const auto [result, record] = model.FindObjectImpl(7, typename T::Tag{});
    EXPECT_EQ(result, EMapObjectResult::NotFound);
    EXPECT_EQ(record.GetType(), defaultKind);
    EXPECT_EQ(record.GetId(), 0);
}

TEST_F(MapModelTest, UnknownIdsAnswerNotFoundWithDefaultRecordOfKind)
{
    ExpectNotHeld<Map::CMapMarker>(*m_model, Map::EMapObjectType::Marker);
    ExpectNotHeld<Map::CMapRoute>(*m_model, Map::EMapObjectType::Route);
    ExpectNotHeld<Map::MapSmartLabel>(*m_model, Map::EMapObjectType::SmartLabel);
    ExpectNotHeld<Map::CMapCircle>(*m_model, Map::EMapObjectType::NoParticularKind);
    ExpectNotHeld<Map::CMapPolyline>(*m_model, Map::EMapObjectType::NoParticularKind);
    ExpectNotHeld<Map::CClusterLayer>(*m_model, Map::EMapObjectType::NoParticularKind);
}

// Two views written from their own threads under their own locks share the per-kind counter: no id is handed out
// twice and no record is lost.
TEST_F(MapModelTest, ConcurrentAddsToTwoModelsNeverShareAnId)
{
    constexpr int kThreads = 4;
    constexpr int kAdds = 2000;
    // Threads 0 and 2 write to the first model, 1 and 3 to the second. Each lock is thus contended
    // by two threads, while the marker counter is reached under two different locks at once.
    const std::shared_ptr<Map::ISDKMapModel> models[] = {m_model, Map::CSDKMapModel::Create()};
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
    {
        writers.emplace_back(
            [&model = *models[t % 2]]
            {
                for (int i = 0; i < kAdds; ++i)
                    Add(model, MarkerAt(kMonaco));
            });
    }
    // All writers must have ended before the lists are read, since the reading below takes no
    // lock. The models also have to outlive the threads, which hold them by reference.
    for (std::thread& writer : writers)
        writer.join();

    std::set<int32_t> ids;
    for (const auto& model : models)
    {
        for (const Map::CMapMarker& marker : model->GetObjects(Map::CMapMarker::Tag{}))
            ids.insert(marker.GetId());
    }
    // The set merges equal ids, so 4 * 2000 = 8000 entries are reached only if no id came twice
    // and no record was lost.
    EXPECT_EQ(ids.size(), size_t{kThreads * kAdds});
}
}  // namespace
}  // namespace MapTest
