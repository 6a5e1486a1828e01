#pragma once

namespace Audio
{
class CInstructionData;
}  // namespace Audio

namespace Navigation
{
// About how long a voice takes to say an announcement, in seconds, from the record alone: the parts the car
// instructions put into it (the phase's words, the distance, the junction's words, the road's name, the manoeuvre
// said after it, lanes, signposts) at the pace of the speech voices (about 15 characters a second, a little slower
// than they speak). Navigation plans its sentences by it, so that what it announces and when is the same with a
// voice heard or not, and the sound queue, which knows each sound's real length, never has to cut one.
double SpokenSeconds(const Audio::CInstructionData& data);
// The same of its manoeuvres' words alone: the junction's and the one after it, without distance, names or lanes.
double ManoeuvreSeconds(const Audio::CInstructionData& data);
}  // namespace Navigation
