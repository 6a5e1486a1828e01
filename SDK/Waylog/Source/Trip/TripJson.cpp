#include "Waylog/Source/Trip/TripJson.h"

#include "Library/Source/Codecs/CGooglePolyline.h"
#include "Library/Source/Geo/LongRect.h"
#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

namespace Waylog
{
namespace
{
constexpr size_t kPreviewPoints = 30;

struct TextKey
{
    const char* key;
    Root::CString Annotation::*field;
};
// In the order the keys are written; "iso" goes after "formatted".
constexpr TextKey kTextKeys[] = {
    {"street", &Annotation::street},
    {"city", &Annotation::city},
    {"area", &Annotation::area},
    {"postal", &Annotation::postal},
    {"roadNumber", &Annotation::roadNumber},
    {"numberLeft", &Annotation::numberLeft},
    {"numberRight", &Annotation::numberRight},
    {"houseNumber", &Annotation::houseNumber},
};

const Root::JSONObject* MemberOf(const Root::JSONObject& object, const char* key)
{
    const Root::JSONObject* node = object.GetNode(key);
    return node != nullptr && node->Exists() ? node : nullptr;
}

void BuildAnnotation(const Annotation& annotation, Root::JSONObject& object)
{
    if (!annotation.formatted.IsEmpty())
        object["formatted"] = annotation.formatted.GetBuffer();
    if (!annotation.iso.IsEmpty())
        object["iso"] = annotation.iso.GetText();
    for (const TextKey& text : kTextKeys)
    {
        if (!(annotation.*text.field).IsEmpty())
            object[text.key] = (annotation.*text.field).GetBuffer();
    }
    if (annotation.position.IsValid())
    {
        object["longitude"] = annotation.position.lX / 100000.0;
        object["latitude"] = annotation.position.lY / 100000.0;
    }
}

// Degrees written with six decimals back in 1e-5 degree: rounded, so that a position reads back as it was written.
int32_t UnitsOf(double degrees)
{
    const double units = std::round(degrees * 100000.0);
    return std::isfinite(units) && std::fabs(units) < 2.0e9 ? static_cast<int32_t>(units) : INT32_MIN;
}

void ParseAnnotation(const Root::JSONObject& object, Annotation& annotation)
{
    if (const Root::JSONObject* formatted = MemberOf(object, "formatted"))
        annotation.formatted = formatted->GetValueAsString();
    for (const TextKey& text : kTextKeys)
    {
        if (const Root::JSONObject* node = MemberOf(object, text.key))
            annotation.*text.field = node->GetValueAsString();
    }
    // A text that is no country code leaves the code alone, and the rest is read on.
    if (const Root::JSONObject* iso = MemberOf(object, "iso"); iso && !iso->GetValueAsString().IsEmpty())
    {
        try
        {
            annotation.iso = Library::CIso(iso->GetValueAsString().GetBuffer());
        }
        catch (const std::invalid_argument& error)
        {
            MORVA_LOG(Error) << "Trip annotation: " << error.what();
        }
    }
    const Root::JSONObject* longitude = MemberOf(object, "longitude");
    const Root::JSONObject* latitude = MemberOf(object, "latitude");
    bool longitudeRead = false, latitudeRead = false;
    if (longitude && latitude)
    {
        const int32_t x = UnitsOf(longitude->GetValueAsDouble(&longitudeRead));
        const int32_t y = UnitsOf(latitude->GetValueAsDouble(&latitudeRead));
        if (longitudeRead && latitudeRead)
            annotation.position = Library::LONGPOSITION(x, y);
    }
}
}  // namespace

void TripJson::SetRawMetadata(const Root::CString& json)
{
    TripData::SetRawMetadata(json);
    m_bParsed = false;
}

void TripJson::ParseRawMetadata()
{
    if (m_bParsed)
        return;
    m_bParsed = true;
    if (m_rawMetadata.IsEmpty())
        return;
    Root::JSONObject object;
    if (!object.Load(m_rawMetadata.GetBuffer(), m_rawMetadata.GetBufferSize()))
        MORVA_LOG(Error) << "Trip metadata is no JSON: " << m_fileName.GetBuffer();
    try
    {
        if (const Root::JSONObject* start = MemberOf(object, "startLocation"))
            ParseAnnotation(*start, *m_startPoint);
        if (const Root::JSONObject* end = MemberOf(object, "endLocation"))
            ParseAnnotation(*end, *m_finishPoint);
        m_statistics->FromJson(object);
        if (const Root::JSONObject* preview = MemberOf(object, "preview"))
        {
            if (const Root::JSONObject* path = MemberOf(*preview, "path"))
                Library::CGooglePolyline::Decode(path->GetValueAsString(), m_preview);
        }
        if (const Root::JSONObject* user = MemberOf(object, "user"))
            m_metadata = user->GetValueAsString();
    }
    catch (const std::exception& error)
    {
        MORVA_LOG(Error) << "Unable to read trip metadata of " << m_fileName.GetBuffer() << ": " << error.what();
    }
}

void TripJson::Finalize()
{
    BuildPreview();
    Root::JSONObject object;
    BuildAnnotation(*m_startPoint, object["startLocation"]);
    BuildAnnotation(*m_finishPoint, object["endLocation"]);
    m_statistics->ToJson(object);
    if (!m_preview.empty())
        object["preview"]["path"] = Library::CGooglePolyline::Encode(m_preview).GetBuffer();
    Library::LONGRECT boundary = Library::LONGRECT::Invalid;
    const auto grow = [&](const Library::LONGPOSITION& point)
    {
        if (point.IsValid())
            boundary.Grow(point.lX, point.lY);
    };
    if (m_geometry.empty())
        std::for_each(m_preview.begin(), m_preview.end(), grow);
    for (const Position::CLocation& location : m_geometry)
        grow(location.m_position.l());
    Root::JSONObject& edges = object["preview"]["boundary"];
    edges["longitude"].AddToArray(Root::CString(std::to_string(boundary.lLeft)));
    edges["longitude"].AddToArray(Root::CString(std::to_string(boundary.lRight)));
    edges["latitude"].AddToArray(Root::CString(std::to_string(boundary.lBottom)));
    edges["latitude"].AddToArray(Root::CString(std::to_string(boundary.lTop)));
    if (!m_metadata.IsEmpty())
        object["user"] = m_metadata.GetBuffer();
    m_rawMetadata = object.ToCString();
}

// The points at indexes i * n / 30 of the n located points of the track, all of them up to 30; the preview held
// stays when there is no track to take it from.
void TripJson::BuildPreview()
{
    std::vector<Library::LONGPOSITION> located;
    for (const Position::CLocation& location : m_geometry)
    {
        if (location.IsValid())
            located.push_back(location.m_position.l());
    }
    if (m_geometry.empty())
        return;
    m_preview.clear();
    m_preview.reserve(kPreviewPoints);
    const size_t n = located.size();
    if (n <= kPreviewPoints)
    {
        m_preview = std::move(located);
        return;
    }
    for (size_t i = 0; i < kPreviewPoints; ++i)
        m_preview.push_back(located[i * n / kPreviewPoints]);
}
}  // namespace Waylog
