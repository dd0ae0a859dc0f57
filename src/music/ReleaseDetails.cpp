/*
 * Turns an ordered set of tagged tracks into the short texts that describe a release: artist,
 * years, format, codecs, title and sizes. The tag functions scan the tracks in order and take the
 * first usable value, so the order of the span decides which of several differing tags wins. The
 * format text is built by sorting tracks into FormatPart groups, which gather totals while the
 * tracks are walked and turn into text only afterwards. No state is kept between calls, and a
 * value that cannot be found comes back as an empty string.
 */
#include "music/ReleaseDetails.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

constexpr std::string_view kVariousArtists = "Various Artists";

// The first non-empty value of a tag, in track order.
std::string FirstOf(std::span<const MusicTrack> tracks, std::string MusicTrack::*tag)
{
    for (const MusicTrack& track : tracks) {
        if (!(track.*tag).empty()) {
            return track.*tag;
        }
    }
    return {};
}

// Skips dates without four digits in a row, so an unusable date on the first track does not hide a
// good one on the second.
std::string FirstYearOf(std::span<const MusicTrack> tracks, std::string MusicTrack::*tag)
{
    for (const MusicTrack& track : tracks) {
        std::string year = YearOf(track.*tag);
        if (!year.empty()) {
            return year;
        }
    }
    return {};
}

// std::to_chars ignores the locale, so the decimal point is always '.'; SampleRateText depends on
// that when it trims.
std::string Fixed(double value, int decimals)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    return {buffer.data(), result.ptr};
}

// Streams that one part of the Format text describes, and the totals its average needs.
struct FormatPart
{
    AudioQuality quality;
    bool image = false;
    double bitLengthProduct = 0; // kbit/s times milliseconds
    std::int64_t lengthMs = 0;
    std::int64_t bitrateSum = 0;
    std::int64_t count = 0;

    // Decides whether a track joins this part or needs another. Lossless streams must agree in
    // sample size, rate and CUE origin. Variable lossy streams join whatever their bit rates are,
    // since the part shows an average. Constant ones must match exactly, so 320 and 192 kbps MP3
    // tracks give two parts.
    bool Takes(const MusicTrack& track) const
    {
        const AudioQuality& q = track.quality;
        if (q.codec != quality.codec || q.lossless != quality.lossless) {
            return false;
        }
        if (q.lossless) {
            return track.fromCueSheet == image && q.bitsPerSample == quality.bitsPerSample &&
                   q.sampleRate == quality.sampleRate;
        }
        if (q.variable || quality.variable) {
            return q.variable == quality.variable && q.marksVbr == quality.marksVbr;
        }
        return q.bitrate == quality.bitrate;
    }

    void Add(const MusicTrack& track)
    {
        bitLengthProduct +=
            static_cast<double>(track.quality.bitrate) * static_cast<double>(track.lengthMs);
        lengthMs += track.lengthMs;
        bitrateSum += track.quality.bitrate;
        ++count;
    }

    // Weights each bit rate by playing time: 200 kbps for 60,000 ms and 260 kbps for 180,000 ms
    // give 58,800,000 / 240,000 = 245, where a plain mean would give 230. When no length is known,
    // the plain mean in whole numbers stands in.
    std::int64_t AverageBitrate() const
    {
        if (lengthMs > 0) {
            return std::llround(bitLengthProduct / static_cast<double>(lengthMs));
        }
        return count > 0 ? bitrateSum / count : 0;
    }

    std::string Text() const
    {
        std::string text = quality.codec;
        if (quality.lossless) {
            text += image ? " (image + .cue)" : " (tracks)";
            std::string detail;
            if (quality.bitsPerSample > 0) {
                detail = std::to_string(quality.bitsPerSample) + " bit";
            }
            if (quality.sampleRate > 0) {
                detail += (detail.empty() ? "" : " / ") + SampleRateText(quality.sampleRate);
            }
            return detail.empty() ? text : text + ", " + detail;
        }
        const std::int64_t kbps = quality.variable ? AverageBitrate() : quality.bitrate;
        // With no known bit rate the codec name stands alone, rather than with "0 kbps".
        if (kbps <= 0) {
            return text;
        }
        const std::string prefix = quality.marksVbr ? "VBR ~" : (quality.variable ? "~" : "");
        return text + ", " + prefix + std::to_string(kbps) + " kbps";
    }
};

} // namespace

std::string AlbumArtistOf(std::span<const MusicTrack> tracks)
{
    std::string albumArtist = FirstOf(tracks, &MusicTrack::albumArtist);
    if (!albumArtist.empty()) {
        return albumArtist;
    }
    const std::string first = FirstOf(tracks, &MusicTrack::artist);
    if (first.empty()) {
        return {};
    }
    // A track without an artist also breaks the agreement: "A", "", "A" gives "Various Artists".
    const bool shared = std::all_of(tracks.begin(), tracks.end(),
                                    [&](const MusicTrack& t) { return t.artist == first; });
    return shared ? first : std::string(kVariousArtists);
}

std::string YearOf(std::string_view date)
{
    // Adding 4 to the index, rather than taking 4 from the size, keeps the unsigned arithmetic
    // from wrapping on texts shorter than four characters.
    for (std::size_t i = 0; i + 4 <= date.size(); ++i) {
        const std::string_view four = date.substr(i, 4);
        if (std::all_of(four.begin(), four.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return std::string(four);
        }
    }
    return {};
}

std::string IssueYearOf(std::span<const MusicTrack> tracks)
{
    std::string year = FirstYearOf(tracks, &MusicTrack::originalDate);
    return year.empty() ? FirstYearOf(tracks, &MusicTrack::date) : year;
}

std::string RecordingYearOf(std::span<const MusicTrack> tracks)
{
    return FirstYearOf(tracks, &MusicTrack::recordingDate);
}

std::string FormatTextOf(std::span<const MusicTrack> tracks, bool hasLog)
{
    std::vector<FormatPart> parts;
    for (const MusicTrack& track : tracks) {
        // The first part that takes the track gets it, so parts stay in the order their first
        // tracks appear, even when kinds of stream alternate.
        auto part = std::find_if(parts.begin(), parts.end(),
                                 [&](const FormatPart& p) { return p.Takes(track); });
        if (part == parts.end()) {
            parts.push_back({track.quality, track.fromCueSheet});
            // push_back may move the vector's storage, which makes the old iterator invalid, so it
            // is taken anew.
            part = parts.end() - 1;
        }
        part->Add(track);
    }
    std::string text;
    for (const FormatPart& part : parts) {
        text += (text.empty() ? "" : " + ") + part.Text();
    }
    if (hasLog && !text.empty()) {
        text += ", log";
    }
    return text;
}

std::string CodecNamesOf(std::span<const MusicTrack> tracks)
{
    // The views point into the tracks' own strings, which outlive this call.
    std::vector<std::string_view> codecs;
    for (const MusicTrack& track : tracks) {
        if (std::find(codecs.begin(), codecs.end(), track.quality.codec) == codecs.end()) {
            codecs.push_back(track.quality.codec);
        }
    }
    std::string text;
    for (const std::string_view codec : codecs) {
        text += (text.empty() ? "" : " + ") + std::string(codec);
    }
    return text;
}

std::string AlbumTitleOf(std::string_view artist, std::string_view album, std::string_view year,
                         std::string_view codecs)
{
    std::string title(artist);
    if (!album.empty()) {
        title += (title.empty() ? "" : " - ") + std::string(album);
    }
    if (!year.empty()) {
        // The leading space depends on what is already there: with no artist and no album, 1999
        // and FLAC give "(1999) [FLAC]".
        title += (title.empty() ? "(" : " (") + std::string(year) + ")";
    }
    if (!codecs.empty()) {
        title += (title.empty() ? "[" : " [") + std::string(codecs) + "]";
    }
    return title;
}

std::string ArchiveSizeText(std::uintmax_t bytes)
{
    constexpr double kMebibyte = 1024.0 * 1024.0;
    const double mebibytes = static_cast<double>(bytes) / kMebibyte;
    const double rounded = std::round(mebibytes);
    // The rounded value picks the unit, so "1024 MB" never appears: 1023.4 gives "1023 MB", while
    // 1023.6 rounds to 1024 and becomes "1.00 GB".
    if (rounded < 1024) {
        return Fixed(rounded, 0) + " MB";
    }
    return Fixed(mebibytes / 1024.0, 2) + " GB";
}

std::string SampleRateText(int hertz)
{
    // Three decimals hold every whole hertz. Trimming stops at the point at the latest, so zeros
    // of the whole part survive: "44.100" becomes "44.1", and "96.000" becomes "96." and then
    // "96".
    std::string text = Fixed(hertz / 1000.0, 3);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text + " kHz";
}
