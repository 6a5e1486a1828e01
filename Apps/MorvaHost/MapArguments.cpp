/*
 * Reads the words of the map command into MapArguments and names the pictures it writes.
 * ReadMapWords lets ReadPictureWords walk the words, giving it ValueCount for how many values an
 * option takes and ReadOption to check and store them. Errors travel as text, empty meaning
 * success, and the first one found is kept. Rules that tie options together are checked only after
 * the words have been read, so the options may come in any order.
 */
#include "MorvaHost/MapArguments.h"

#include "MorvaHost/Words/ArgumentWords.h"

#include "Map/Source/Map/Groups/MapLayerKinds.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace MorvaHost
{
// ReadMapWords appends this to its errors. An option added here also needs a branch in ReadOption,
// and an entry in ValueCount unless it takes exactly one value.
const char* const kMapUsage =
    "map OUT.png [--center \"LAT, LON\"] [--zoom Z] [--rotate DEG] [--tilt DEG] [--size WxH] [--skin NAME] "
    "[--layers NAME,...] [--route \"FROM\" \"TO\" [--alternatives] [--trace TRACE.nmea --at SECONDS]] "
    "[--marker \"LAT, LON[, TEXT]\" ...] [--circle \"LAT, LON, METRES\" ...] [--polyline FILE ...] "
    "[--objects FILE.json ...] [--traffic FILE] [--gesture KIND:ARGS ...] [--frames N] [--views N] [--gui]";

namespace
{
// The pictures a gesture may be spread over.
constexpr int kMostFrames = 1000;
// The longest drive shown: a day.
constexpr double kMostSeconds = 86400;

// Splits at the first comma: "-40,10" gives x = -40 and y = 10. Both numbers have to lie within a
// million either side of zero.
bool ReadPair(const std::string& word, double& x, double& y)
{
    const size_t comma = word.find(',');
    return comma != std::string::npos && ReadNumberWord(word.substr(0, comma), -1e6, 1e6, x) &&
           ReadNumberWord(word.substr(comma + 1), -1e6, 1e6, y);
}

// "LAT, LON" within the latitudes the map view shows.
bool ReadCentre(const std::string& word, MapArguments& arguments)
{
    // Read into locals first, so a refused word leaves the centre in the arguments as it was.
    double latitude = 0;
    double longitude = 0;
    if (!ReadDegreesWord(word, 85, latitude, longitude))
        return false;
    arguments.latitude = latitude;
    arguments.longitude = longitude;
    return true;
}

// Reads KIND:VALUES. Drag and tap fill x and y, while pinch, rotate and tilt keep their single
// number in x: "pinch:2" gives Pinch with x = 2. The kind may already be set when the values are
// refused, so the gesture is to be used only when this returns true.
bool ReadGesture(const std::string& word, MapGesture& gesture)
{
    const size_t colon = word.find(':');
    if (colon == std::string::npos)
        return false;
    const std::string kind = word.substr(0, colon);
    const std::string values = word.substr(colon + 1);
    if (kind == "drag" || kind == "tap")
    {
        gesture.kind = kind == "drag" ? MapGesture::Drag : MapGesture::Tap;
        // A drag is a movement and may be negative; a tap is a place in the picture, so neither of
        // its coordinates may be.
        return ReadPair(values, gesture.x, gesture.y) && (kind == "drag" || (gesture.x >= 0 && gesture.y >= 0));
    }
    if (kind == "pinch")
    {
        gesture.kind = MapGesture::Pinch;
        return ReadNumberWord(values, 0.05, 20, gesture.x);
    }
    if (kind == "rotate" || kind == "tilt")
    {
        gesture.kind = kind == "rotate" ? MapGesture::Rotate : MapGesture::Tilt;
        return ReadNumberWord(values, kind == "rotate" ? -360 : -90, kind == "rotate" ? 360 : 90, gesture.x);
    }
    return false;
}

bool IsLayerName(const std::string& name)
{
    // Layer kinds are numbered from 1 up to and including kLayerKindCount. The name has to match
    // exactly, case included.
    for (int kind = 1; kind <= Map::kLayerKindCount; ++kind)
        if (name == Map::LayerKindName(static_cast<Map::EGeometryGroup>(kind)))
            return true;
    return false;
}

// The names, each a layer kind's; why not otherwise.
std::string ReadLayers(const std::string& word, std::vector<std::string>& layers)
{
    size_t start = 0;
    // The bound includes the word's size so that an empty word, or the end after a trailing comma,
    // still yields an empty name to check: "a," gives "a" and then "". Without a trailing comma,
    // the last name moves start to size + 1 and the loop ends.
    while (start <= word.size())
    {
        const size_t comma = std::min(word.find(',', start), word.size());
        const std::string name = word.substr(start, comma - start);
        if (!IsLayerName(name))
        {
            std::string known;
            for (int kind = 1; kind <= Map::kLayerKindCount; ++kind)
                known +=
                    std::string(known.empty() ? "" : ", ") + Map::LayerKindName(static_cast<Map::EGeometryGroup>(kind));
            return "\"" + name + "\" is no layer; the layers are " + known;
        }
        layers.push_back(name);
        start = comma + 1;
    }
    return {};
}

// How many words after an option belong to it. An unknown option counts as taking one; refusing it
// is left to ReadOption.
size_t ValueCount(const std::string& option)
{
    if (option == "--gui" || option == "--alternatives")
        return 0;
    return option == "--route" ? 2 : 1;
}

// Reads the option's values into the arguments; why not otherwise.
std::string ReadOption(const std::string& option, const std::vector<std::string>& values, MapArguments& arguments)
{
    // The flags come first because their list of values is empty, and values.front() further down
    // needs at least one.
    if (option == "--gui" || option == "--alternatives")
    {
        (option == "--gui" ? arguments.gui : arguments.alternatives) = true;
        return {};
    }
    if (option == "--route")
    {
        if (values[0].empty() || values[1].empty())
            return "--route needs the texts of both ends";
        arguments.route.emplace();
        arguments.route->from = values[0];
        arguments.route->to = values[1];
        return {};
    }
    const std::string& value = values.front();
    // These four readers add to the same objects and give their own reason when they refuse, so
    // their text is returned unchanged.
    if (option == "--marker")
        return ReadMarkerWord(value, arguments.objects);
    if (option == "--circle")
        return ReadCircleWord(value, arguments.objects);
    if (option == "--polyline")
        return ReadPolylineFile(value, arguments.objects);
    if (option == "--objects")
        return ReadObjectsFile(value, arguments.objects);
    // The options from here on mostly tell only whether the value could be read, and share the
    // message at the end. Layers and unknown options return their own text instead.
    bool read = false;
    if (option == "--center")
        read = ReadCentre(value, arguments);
    else if (option == "--zoom")
        read = ReadNumberWord(value, 0, 22, arguments.zoom);
    else if (option == "--rotate")
        read = ReadNumberWord(value, -360, 360, arguments.rotation);
    else if (option == "--tilt")
        read = ReadNumberWord(value, 0, 90, arguments.tilt);
    else if (option == "--size")
        read = ReadSizeWord(value, arguments.width, arguments.height);
    else if (option == "--skin")
        read = !value.empty();
    else if (option == "--frames")
        read = ReadCountWord(value, 1, kMostFrames, arguments.frames);
    else if (option == "--views")
        read = ReadCountWord(value, 1, 2, arguments.views);
    else if (option == "--trace" || option == "--traffic")
    {
        read = !value.empty();
        if (read)
            (option == "--trace" ? arguments.trace : arguments.traffic) = value;
    }
    else if (option == "--at")
    {
        double seconds = 0;
        read = ReadNumberWord(value, 0, kMostSeconds, seconds);
        if (read)
            arguments.at = seconds;
    }
    else if (option == "--layers")
    {
        // Collected apart and moved in only when every name is known. The move replaces the list,
        // so a repeated option would not add to the earlier names, unlike a gesture, which is
        // appended.
        std::vector<std::string> layers;
        const std::string refused = ReadLayers(value, layers);
        if (!refused.empty())
            return refused;
        arguments.layers = std::move(layers);
        return {};
    }
    else if (option == "--gesture")
    {
        MapGesture gesture;
        read = ReadGesture(value, gesture);
        if (read)
            arguments.gestures.push_back(gesture);
    }
    else
        return option + " is no option of map";
    if (option == "--skin" && read)
        arguments.skin = value;
    return read ? std::string() : "cannot read " + option + " " + value;
}
}  // namespace

MapWords ReadMapWords(const std::vector<std::string>& words)
{
    MapWords read;
    MapArguments& arguments = read.arguments;
    const PictureWords taken = ReadPictureWords(
        "map", words, ValueCount, [&arguments](const std::string& option, const std::vector<std::string>& values)
        { return ReadOption(option, values, arguments); });
    arguments.picture = taken.picture;
    read.used = taken.used;
    read.error = taken.error;
    // Each check runs only while no error is set, so a later rule cannot hide an earlier reason.
    // One frame is no spreading, so "--frames 1" passes without a gesture.
    if (read.error.empty() && arguments.frames > 1 && arguments.gestures.empty())
        read.error = "--frames spreads the gestures over the frames: it needs a --gesture";
    if (read.error.empty() && arguments.frames > 1 && arguments.views > 1)
        read.error = "--views 2 draws one picture of each view: it takes no --frames";
    if (read.error.empty() && arguments.alternatives && !arguments.route)
        read.error = "--alternatives are a route's: they need a --route";
    if (read.error.empty() && arguments.trace && !arguments.route)
        read.error = "--trace is driven along a route: it needs a --route";
    // True when exactly one of the two is given; both or neither pass.
    if (read.error.empty() && arguments.trace.has_value() != arguments.at.has_value())
        read.error = "--trace and --at go together: the drive and the time of it shown";
    if (!read.error.empty())
        read.error += std::string(": ") + kMapUsage;
    return read;
}

namespace
{
// The file with the suffix before its extension.
std::string SuffixedPicture(const std::string& picture, const std::string& suffix)
{
    // A dot counts as the start of an extension only after the last slash: "out/map.png" with
    // "-0002" becomes "out/map-0002.png", while "out.d/map" has its dot in the folder and becomes
    // "out.d/map-0002".
    const size_t dot = picture.rfind('.');
    const size_t slash = picture.rfind('/');
    const bool extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return extension ? picture.substr(0, dot) + suffix + picture.substr(dot) : picture + suffix;
}
}  // namespace

// Padded to four digits, enough for the 1000 frames allowed, so that the names sort in frame
// order: frame 7 of "map.png" is "map-0007.png". The buffer has room for any int.
std::string FramePicture(const std::string& picture, int frame)
{
    char number[16];
    std::snprintf(number, sizeof(number), "-%04d", frame);
    return SuffixedPicture(picture, number);
}

// View 2 of "map.png" is "map-view2.png". The number is not padded, as at most two views are
// accepted.
std::string ViewPicture(const std::string& picture, int view)
{
    return SuffixedPicture(picture, "-view" + std::to_string(view));
}
}  // namespace MorvaHost
