/*
 * Turns a map drawn as text into junctions, roads, fixes and sides of a border, and places houses
 * along the drawn roads. ReadPicture runs it in a fixed order: Grid first cuts the notes out of
 * the rows, then a scan in reading order traces the roads that leave a junction eastwards or
 * southwards. The map named drawn links a covered cell to its road's index, and both the check for
 * stray characters and the notes look roads up there, so they come after the tracing. Border and
 * fixes are read last. A broken rule ends the reading with std::invalid_argument.
 */
#include "Support/BuiltMaps/MapPicture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace MorvaTest::BuiltMaps
{
namespace
{
// A unit of longitude is shorter than this by the cosine of the latitude, so conversions between
// columns and longitude multiply by that cosine as well.
constexpr double kMetresPerUnit = 1.11319;  // of latitude, 1e-5 degree

// A step on the grid and the character that draws a road along it.
struct Line
{
    int rows = 0;
    int columns = 0;
    char drawn = 0;
};
// The steps a road leaves a junction by, so that each road is found once: from its western or northern end.
constexpr Line kLines[] = {{0, 1, '-'}, {1, 1, '\\'}, {1, 0, '|'}, {1, -1, '/'}};

struct Cell
{
    int row = 0;
    int column = 0;
    // Orders cells by row, then column, which lets std::map use a cell as its key.
    auto operator<=>(const Cell&) const = default;
};

// A note of the picture: where its '[' stands, and its text between the brackets.
struct Note
{
    Cell cell;
    std::string text;
    bool inside = false;  // inside a west-east road
};

// A letter may be drawn once, so a picture holds at most 26 junctions. The lower-case 'v' stays
// free for the arrow.
bool IsJunction(char c)
{
    return c >= 'A' && c <= 'Z';
}

// A character that may stand beside a note inside a west-east road.
bool JoinsWestEast(char c)
{
    return c == '-' || c == '<' || c == '>' || IsJunction(c);
}

// Cells count rows and columns from 0, the message from 1.
[[noreturn]] void Refuse(const std::string& what, Cell cell)
{
    throw std::invalid_argument("map picture, row " + std::to_string(cell.row + 1) + " column " +
                                std::to_string(cell.column + 1) + ": " + what);
}

// The picture's rows with its notes cut out: a note inside a west-east road becomes road, any other spaces.
class Grid
{
public:
    // An empty first line, as a raw string that opens with a line break gives, is row 0 and moves
    // everything below it one row south.
    explicit Grid(const std::string& picture)
    {
        std::istringstream lines(picture);
        for (std::string line; std::getline(lines, line);)
        {
            // The number of rows stored so far is this row's number, so its notes are cut before
            // it is added.
            CutNotes(line, static_cast<int>(m_rows.size()));
            m_rows.push_back(line);
        }
    }

    char At(Cell cell) const
    {
        // Rows differ in length and callers step off every edge, to column -1 for example, so
        // whatever lies outside reads as a space.
        if (cell.row < 0 || cell.row >= static_cast<int>(m_rows.size()) || cell.column < 0 ||
            cell.column >= static_cast<int>(m_rows[cell.row].size()))
            return ' ';
        return m_rows[cell.row][cell.column];
    }
    int Rows() const { return static_cast<int>(m_rows.size()); }
    int Columns(int row) const { return static_cast<int>(m_rows[row].size()); }
    const std::vector<Note>& Notes() const { return m_notes; }

private:
    void CutNotes(std::string& line, int row)
    {
        // The replacement is as long as the note, so later columns keep their place, and the
        // search can go on one character further because the '[' is gone.
        for (size_t open = line.find('['); open != std::string::npos; open = line.find('[', open + 1))
        {
            const size_t close = line.find(']', open);
            // Rows are cut one at a time, so a note has to close in the row it opens in.
            if (close == std::string::npos)
                Refuse("a note without its ']'", {row, static_cast<int>(open)});
            // In "A-[x]-B" the note fills columns 2 to 4 with '-' on both sides: it is inside, and
            // the row becomes "A-----B". In "| [x]" the character before it is a space, so the
            // note turns into spaces and leaves no trace in the grid.
            const char before = open > 0 ? line[open - 1] : ' ';
            const char after = close + 1 < line.size() ? line[close + 1] : ' ';
            const bool inside = JoinsWestEast(before) && JoinsWestEast(after);
            m_notes.push_back({{row, static_cast<int>(open)}, line.substr(open + 1, close - open - 1), inside});
            line.replace(open, close - open + 1, close - open + 1, inside ? '-' : ' ');
        }
    }

    std::vector<std::string> m_rows;
    std::vector<Note> m_notes;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr char kBorder = ':';
// Where a west-east road and a north-south one cross without meeting: one passes over the other.
constexpr char kOverpass = '+';

// +1 when the arrow points along the line, -1 against it, 0 when it is no arrow of the line.
int ArrowSense(char arrow, const Line& line)
{
    int rows = 0;
    int columns = 0;
    switch (arrow)
    {
    case '>':
        columns = 1;
        break;
    case '<':
        columns = -1;
        break;
    case 'v':
        rows = 1;
        break;
    case '^':
        rows = -1;
        break;
    default:
        return 0;
    }
    // The dot product of arrow and line. On '/', stepping one row down and one column left, 'v'
    // gives 1 and '>' gives -1; on '|' a '>' gives 0 and so is no arrow of that line.
    const int along = rows * line.rows + columns * line.columns;
    return along > 0 ? 1 : (along < 0 ? -1 : 0);
}

MapBuilder::GeoPoint PositionOf(const MapPicture& picture, Cell cell)
{
    // The latitude of the origin serves the whole picture, so a column is equally wide in all rows
    // and a north-south road keeps one longitude.
    const double latitude = picture.origin.y * 1e-5 * std::numbers::pi / 180;
    // With the default origin at 43.74 degrees, a column of 10 m is 10 / (1.11319 * 0.7225) = 12.4
    // units and rounds to 12; two columns give 25. Rounding the whole distance, not the single
    // step, keeps errors from adding up.
    const double east = cell.column * picture.metresPerColumn / (kMetresPerUnit * std::cos(latitude));
    const double south = cell.row * picture.metresPerRow / kMetresPerUnit;
    // Rows grow southwards while latitude grows northwards, hence the minus for y.
    return {picture.origin.x + static_cast<int32_t>(std::lround(east)),
            picture.origin.y - static_cast<int32_t>(std::lround(south))};
}

// The road that leaves the junction at start along the line, if the picture draws one there; the cells it covers
// join drawn, as road number index.
std::optional<DrawnRoad> TraceRoad(const Grid& grid, Cell start, const Line& line, std::map<Cell, size_t>& drawn,
                                   size_t index)
{
    Cell cell{start.row + line.rows, start.column + line.columns};
    // Only a line character starts a diagonal road: an arrow next to a junction belongs to the straight ones.
    const char first = grid.At(cell);
    const bool diagonal = line.rows != 0 && line.columns != 0;
    // A mismatch in the first cell means that no road leaves this way; from the second cell on it
    // is an error. Two letters side by side are therefore not joined, as a road needs at least one
    // character of its own, and that first one cannot be a '+'.
    if (first != line.drawn && (diagonal || ArrowSense(first, line) == 0))
        return std::nullopt;
    int sense = 0;
    // The loop ends even when the line runs off the picture: cells outside read as spaces, which
    // are refused below.
    for (; !IsJunction(grid.At(cell)); cell = {cell.row + line.rows, cell.column + line.columns})
    {
        const char c = grid.At(cell);
        const int arrow = ArrowSense(c, line);
        // A '+' continues straight roads, so the west-east and the north-south one both run
        // through it; a diagonal may not.
        if (c != line.drawn && arrow == 0 && (c != kOverpass || diagonal))
            Refuse(std::string("the road from ") + grid.At(start) + " leads to no junction", cell);
        // Several arrows are fine as long as they agree.
        if (arrow != 0 && sense != 0 && arrow != sense)
            Refuse(std::string("the road from ") + grid.At(start) + " has arrows both ways", cell);
        if (arrow != 0)
            sense = arrow;
        // At a '+' the cell stays with the road traced first, since emplace leaves an existing
        // entry alone. The index is the place the caller is about to give this road in
        // drawing.roads.
        drawn.emplace(cell, index);
    }
    const MapBuilder::EDirection direction = sense > 0   ? MapBuilder::EDirection::Forward
                                             : sense < 0 ? MapBuilder::EDirection::Backward
                                                         : MapBuilder::EDirection::Both;
    return DrawnRoad{grid.At(start), grid.At(cell), direction};
}
std::string Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

// Puts each note on the road it stands in or beside, for the direction it holds for.
void ReadNotes(const Grid& grid, const std::map<Cell, size_t>& drawn, Drawing& drawing)
{
    for (const Note& note : grid.Notes())
    {
        // A note inside a road has become '-' in the grid, so its own cell leads to the road.
        // Beside a road, the owner is the character left of the '[' or, past one space, the next:
        // for "| [> to Menton]" the '[' is in column 2, column 1 is blank and the owner stands in
        // column 0.
        const Cell left{note.cell.row, note.cell.column - 1};
        const Cell owner = note.inside || grid.At(left) != ' ' ? left : Cell{left.row, left.column - 1};
        const auto road = drawn.find(note.inside ? note.cell : owner);
        // Junction cells are not in drawn, so a note right of a letter is refused too, unless it
        // lies inside a west-east road.
        if (road == drawn.end())
            Refuse("the note [" + note.text + "] stands beside no road", note.cell);
        DrawnRoad& drawnRoad = drawing.roads[road->second];
        std::string text = Trimmed(note.text);
        // A one-way road supplies the direction itself. A leading '>' or '<' is optional there,
        // but has to agree with it.
        MapBuilder::EDirection direction = drawnRoad.direction;
        if (!text.empty() && (text.front() == '>' || text.front() == '<'))
        {
            const MapBuilder::EDirection given =
                text.front() == '>' ? MapBuilder::EDirection::Forward : MapBuilder::EDirection::Backward;
            if (direction != MapBuilder::EDirection::Both && direction != given)
                Refuse("the note [" + note.text + "] holds against its one-way road", note.cell);
            direction = given;
            // Trimmed returns a string of its own, so the view into text is no longer needed when
            // text is overwritten.
            text = Trimmed(std::string_view(text).substr(1));
        }
        if (direction == MapBuilder::EDirection::Both)
            Refuse("the note [" + note.text + "] of a road both ways begins with '>' or '<'", note.cell);
        DrawnGuidance& guidance = direction == MapBuilder::EDirection::Forward ? drawnRoad.forward : drawnRoad.backward;
        if (text.rfind("to ", 0) == 0)
        {
            if (!guidance.places.empty())
                Refuse("a second sign note for the road", note.cell);
            // For "to Menton;Nice", 14 characters long, the first pass takes columns 3 to 8 and
            // sets at to 10, the second takes the rest up to 14 and sets at to 15, which ends the
            // loop.
            for (size_t at = 3; at <= text.size();)
            {
                const size_t end = std::min(text.find(';', at), text.size());
                guidance.places.push_back(Trimmed(std::string_view(text).substr(at, end - at)));
                at = end + 1;
            }
        }
        else
        {
            // A note that holds nothing but its '>' or '<' counts as empty as well.
            if (!guidance.lanes.empty() || text.empty())
                Refuse(text.empty() ? "an empty note" : "a second lanes note for the road", note.cell);
            guidance.lanes = text;
        }
    }
}

// The fixes by number: each run of digits is one, at the cell of its first digit.
std::vector<MapBuilder::GeoPoint> ReadFixes(const MapPicture& picture, const Grid& grid)
{
    // Fixes turn up in reading order, not by number; the map sorts them and reveals a number drawn
    // twice.
    std::map<size_t, MapBuilder::GeoPoint> byNumber;
    for (int row = 0; row < grid.Rows(); ++row)
    {
        for (int column = 0; column < grid.Columns(row); ++column)
        {
            const Cell cell{row, column};
            // Goes on only at the first digit of a run: of "12" the '1' gives fix 12 and the '2'
            // is passed over.
            if (!IsDigit(grid.At(cell)) || IsDigit(grid.At({row, column - 1})))
                continue;
            std::string digits;
            for (Cell at = cell; IsDigit(grid.At(at)); ++at.column)
                digits += grid.At(at);
            // Four digits at most also keep std::stoul below from overflowing.
            if (digits.size() > 4)
                Refuse("fix " + digits + " has more than four digits", cell);
            const size_t number = std::stoul(digits);
            if (number == 0)
                Refuse("fix 0: fixes are numbered from 1", cell);
            if (!byNumber.emplace(number, PositionOf(picture, cell)).second)
                Refuse("fix " + digits + " is drawn twice", cell);
        }
    }
    std::vector<MapBuilder::GeoPoint> fixes;
    for (const auto& [number, position] : byNumber)
    {
        // The numbers ascend, so the next one has to be one more than the fixes taken so far. With
        // 1, 2 and 4 drawn, two are taken when 4 comes up, and fix 3 is reported. A missing fix
        // has no cell to name.
        if (number != fixes.size() + 1)
            throw std::invalid_argument("map picture: fix " + std::to_string(fixes.size() + 1) + " is not drawn");
        fixes.push_back(position);
    }
    return fixes;
}

// The column of the border, if the picture draws one.
std::optional<int> ReadBorder(const Grid& grid)
{
    std::optional<int> border;
    for (int row = 0; row < grid.Rows(); ++row)
    {
        for (int column = 0; column < grid.Columns(row); ++column)
        {
            if (grid.At({row, column}) != kBorder)
                continue;
            // The ':' may leave gaps between rows, for instance where a junction stands on the
            // border, but all of them share one column.
            if (border && *border != column)
                Refuse("a second border column", {row, column});
            border = column;
        }
    }
    return border;
}

// Puts each road in the map of its side of the border; a road that crosses it between junctions, or runs along
// it, is refused.
void PlaceRoads(Drawing& drawing, int border, const std::map<char, Cell>& cells)
{
    drawing.border = true;
    for (DrawnJunction& junction : drawing.junctions)
        junction.border = cells.at(junction.letter).column == border;
    for (DrawnRoad& road : drawing.roads)
    {
        const Cell from = cells.at(road.from);
        const int to = cells.at(road.to).column;
        // Roads are straight, so the columns of the two ends tell the side. With the border in
        // column 9, a road from column 0 to 9 is west, one from 9 to 12 is east, one from 0 to 12
        // is both and refused, and one with both ends in column 9 is neither and refused too.
        const bool west = from.column < border || to < border;
        const bool east = from.column > border || to > border;
        const std::string letters{road.from, road.to};
        if (west && east)
            Refuse("the road " + letters + " crosses the border between junctions", from);
        if (!west && !east)
            Refuse("the road " + letters + " runs along the border", from);
        road.map = east ? 1 : 0;
    }
}
}  // namespace

Drawing ReadPicture(const MapPicture& picture)
{
    const Grid grid(picture.picture);
    Drawing drawing;
    std::map<Cell, size_t> drawn;
    std::set<std::pair<char, char>> joined;
    std::map<char, Cell> letters;
    for (int row = 0; row < grid.Rows(); ++row)
    {
        for (int column = 0; column < grid.Columns(row); ++column)
        {
            const Cell cell{row, column};
            if (!IsJunction(grid.At(cell)))
                continue;
            if (!letters.emplace(grid.At(cell), cell).second)
                Refuse(std::string("junction ") + grid.At(cell) + " is drawn twice", cell);
            drawing.junctions.push_back({grid.At(cell), PositionOf(picture, cell)});
            for (const Line& line : kLines)
            {
                const std::optional<DrawnRoad> road = TraceRoad(grid, cell, line, drawn, drawing.roads.size());
                if (!road)
                    continue;
                // Putting the two letters in order makes AB and BA the same key.
                if (!joined.insert(std::minmax(road->from, road->to)).second)
                    Refuse(std::string("a second road between ") + road->from + " and " + road->to, cell);
                drawing.roads.push_back(*road);
            }
        }
    }
    for (int row = 0; row < grid.Rows(); ++row)
    {
        for (int column = 0; column < grid.Columns(row); ++column)
        {
            const char c = grid.At({row, column});
            // The notes are blank by now, so what remains outside the roads may be a space, a
            // border, a letter or a digit. A '-' that hangs on no junction is caught here.
            if (c != ' ' && c != kBorder && !IsJunction(c) && !IsDigit(c) && !drawn.contains({row, column}))
                Refuse(std::string("'") + c + "' belongs to no road", {row, column});
        }
    }
    ReadNotes(grid, drawn, drawing);
    // The roads keep their reading order: drawn refers to them by index, and so do the way ids
    // that the map builder's input gets from this drawing.
    std::sort(drawing.junctions.begin(), drawing.junctions.end(),
              [](const DrawnJunction& a, const DrawnJunction& b) { return a.letter < b.letter; });
    if (const std::optional<int> border = ReadBorder(grid))
        PlaceRoads(drawing, *border, letters);
    drawing.fixes = ReadFixes(picture, grid);
    return drawing;
}

MapBuilder::GeoPoint JunctionPosition(const Drawing& drawing, char letter)
{
    for (const DrawnJunction& junction : drawing.junctions)
    {
        if (junction.letter == letter)
            return junction.position;
    }
    throw std::invalid_argument(std::string("no junction ") + letter);
}

MapBuilder::GeoPoint FixPosition(const Drawing& drawing, size_t number)
{
    // Numbers start at 1 and the vector at 0, so 0 has to be refused before the subtraction.
    if (number == 0 || number > drawing.fixes.size())
        throw std::invalid_argument("no fix " + std::to_string(number));
    return drawing.fixes[number - 1];
}

MapBuilder::GeoPoint HousePosition(const Drawing& drawing, const PictureHouse& house)
{
    for (const DrawnRoad& road : drawing.roads)
    {
        const std::string letters{road.from, road.to};
        // A house may name its road in either order, but the fraction and the side count from the
        // drawn first junction: "BA" with along 0.2 is the same place as "AB" with 0.2.
        if (house.road != letters && house.road != std::string{road.to, road.from})
            continue;
        const MapBuilder::GeoPoint from = JunctionPosition(drawing, road.from);
        const MapBuilder::GeoPoint to = JunctionPosition(drawing, road.to);
        // In a plane of metres east and north around the road's start.
        const double east = kMetresPerUnit * std::cos(from.y / 1e5 * std::numbers::pi / 180.0);
        const double dx = (to.x - from.x) * east;
        const double dy = (to.y - from.y) * kMetresPerUnit;
        const double length = std::hypot(dx, dy);
        // Divided by the length, (-dy, dx) points one metre to the left. On a road 100 m due east,
        // a house 10 m to the left at one half has side 0.1 and lands at x = 50, y = 10, north of
        // the road; on the right side is -0.1 and y is -10.
        const double side = (house.left ? 1.0 : -1.0) * house.metresOff / length;
        const double x = dx * house.along - dy * side;
        const double y = dy * house.along + dx * side;
        return {from.x + static_cast<int32_t>(std::lround(x / east)),
                from.y + static_cast<int32_t>(std::lround(y / kMetresPerUnit))};
    }
    throw std::invalid_argument("the map picture draws no road \"" + house.road + "\" for the house " + house.number);
}
}  // namespace MorvaTest::BuiltMaps
