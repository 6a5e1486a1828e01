#pragma once

#include <string>
#include <string_view>

struct CGpsDataEntry;

// Reads position fixes out of NMEA 0183 text: the recommended minimum sentence (RMC) and the fix data
// sentence (GGA) from any talker ($GPRMC, $GNRMC, $GLGGA...), each only when its checksum holds and it
// carries every field that is read. The first sentence of each kind in the text is read; a sentence that is
// rejected leaves the entry untouched, and fields a sentence leaves empty keep their value.
//
//   CGpsDataEntry fix;
//   if (NmeaParser::ParseData(line, fix) && fix.m_bPositionValid)
//       Use(fix.m_dLatitude / 100000.0, fix.m_dLongitude / 100000.0);
class NmeaParser
{
public:
    NmeaParser() = delete;

    enum class EFixSentence
    {
        None,
        RecommendedMinimum,  // RMC
        FixData,             // GGA
    };
    // The fix sentence whose address the text starts with, from any talker.
    static EFixSentence FixSentenceAt(std::string_view text);

    // Both readings always run; true when either accepted its sentence.
    static bool ParseData(const std::string& text, CGpsDataEntry& entry);

    // Time, status, position, speed (knots to km/h), course and date of the first RMC sentence; sets the
    // entry's tick. False without a sentence whose checksum holds, when the sentence ends before the date, or
    // when a number field holds no number (or one too large for its type).
    static bool _GetRMCData(const std::string& text, CGpsDataEntry& entry);
    // Position (valid when the fix quality is above 0), accuracy (from the horizontal dilution of precision) and
    // altitude of the first GGA sentence; false as for the RMC reading, and when the sentence ends before the
    // altitude.
    static bool _GetGGAData(const std::string& text, CGpsDataEntry& entry);

    // Exclusive-or of the characters after '$' up to the first '*' or the end, each as a signed 8-bit value;
    // 0 for a text shorter than two characters.
    static int _GetNmeaCheckSum(const std::string& sentence);
    // Whether the sentence's checksum equals the checksum text read as hexadecimal (reading stops at the
    // first character that is no hexadecimal digit).
    static bool _CheckCheckSum(const std::string& sentence, const std::string& checksum);
    // ddmm.mmmm (or dddmm.mmmm) to degrees.
    static double _ConvertPosition(double value);
};
