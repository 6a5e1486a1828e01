#pragma once

// How the remote command language reads a command text: its form, its list arguments, the coordinates of a
// waypoint and its numbers. Every command has the form AREA?OPERATION(ARGUMENTS); where "?" is any one byte; the
// forms are matched by one pass over the text, so a text of any length costs its length and no deeper call chain
// (the language's reference is ECMAScript regular expressions such as ^MapView.SetZoom\((.*)\);$, whose matchers
// recurse once per character). As in those, no part of a command holds a line feed or a carriage return.
//
//   MatchCommand("MapView.SetPosition(43.7,7.4);", {"MapView", "SetPosition", EArguments::Two});  // "43.7", "7.4"
//   ListArgument(R"(["mco",{lat:1 lng:2}])");              // "mco", "{lat:1 lng:2}"
//   CoordinateAfter("lat:43.7 lng:7.4", "lng:");           // "7.4"
//   SingleArgument(" 14.5km");                             // 14.5f

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morva::Debug
{
enum class EArguments
{
    None,    // ()
    One,     // (TEXT)
    Quoted,  // ("TEXT")
    Two,     // (TEXT,TEXT), split at the last comma
};

struct CommandForm
{
    std::string_view area;
    std::string_view operation;
    EArguments arguments = EArguments::None;
};

// The arguments of a text of the form, in order (none for EArguments::None); nothing when the text has another form.
std::optional<std::vector<std::string>> MatchCommand(std::string_view text, const CommandForm& form);

// A list argument "[A,B,...]": each element a double-quoted text, optionally after letters, digits and underscores
// (the text between its first and its last quote), or a text in braces (kept whole). The list is split at every
// comma, also inside quotes or braces, and nothing is trimmed; other pieces are skipped. A text without the brackets
// is the empty list.
std::vector<std::string> ListArgument(std::string_view value);

// The number text after the last key ("lat:") of the element that is followed, past white space, by sign, digit or
// point characters; nothing when no key is.
std::optional<std::string> CoordinateAfter(std::string_view element, std::string_view key);

// The decimal number the text begins with, after white space (sign, digits, point, fraction, exponent; the rest is
// ignored); nothing for a text that begins with none, or whose number is out of the type's finite range.
std::optional<float> SingleArgument(std::string_view text);
std::optional<double> DoubleArgument(std::string_view text);
}  // namespace Morva::Debug
