#include "music/AudioFileReader.h"

#include "music/KeptBlockStream.h"

#include <algorithm>
#include <charconv>
#include <string_view>
// TagLib 1.13's headers use the macros and types of taglib.h and tstring.h without including them.
#include <taglib/taglib.h>
#include <taglib/tstring.h>
// The formats' own stream information.
#include <taglib/aiffproperties.h>
#include <taglib/apeproperties.h>
#include <taglib/asfproperties.h>
#include <taglib/fileref.h>
#include <taglib/flacproperties.h>
#include <taglib/mp4properties.h>
#include <taglib/mpcproperties.h>
#include <taglib/mpegfile.h>
#include <taglib/mpegheader.h>
#include <taglib/mpegproperties.h>
#include <taglib/opusproperties.h>
#include <taglib/tpropertymap.h>
#include <taglib/trueaudioproperties.h>
#include <taglib/vorbisproperties.h>
#include <taglib/wavpackproperties.h>
#include <taglib/wavproperties.h>
#include <taglib/xingheader.h>

namespace {

// The first value of the first key present, as TagLib's unified names spell them.
std::string FirstValue(const TagLib::PropertyMap& tags, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        const auto found = tags.find(key);
        if (found != tags.end() && !found->second.isEmpty()) {
            std::string value = found->second.front().to8Bit(true);
            if (!value.empty()) {
                return value;
            }
        }
    }
    return {};
}

// "3/12" and "3" are track 3; anything that does not start with a positive number is none.
int LeadingNumber(std::string_view text)
{
    int value = 0;
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return 0;
    }
    const auto [end, error] =
        std::from_chars(text.data() + start, text.data() + text.size(), value);
    (void)end;
    return error == std::errc() && value > 0 ? value : 0;
}

// Whether the first frame of an MP3 is a VBR header. TagLib reads both kinds of the LAME frame
// ("Xing" for VBR, "Info" for CBR) into one XingHeader type and keeps no record of which it saw,
// so the frame's own four bytes decide.
bool HasVbrHeader(TagLib::MPEG::File& file, const TagLib::MPEG::Properties& properties)
{
    const TagLib::MPEG::XingHeader* xing = properties.xingHeader();
    if (xing == nullptr) {
        return false;
    }
    if (xing->type() == TagLib::MPEG::XingHeader::VBRI) {
        return true;
    }
    const long offset = file.firstFrameOffset();
    if (offset < 0) {
        return false;
    }
    const TagLib::MPEG::Header header(&file, offset, false);
    file.seek(offset);
    const TagLib::ByteVector frame =
        file.readBlock(static_cast<unsigned long>(std::clamp(header.frameLength(), 0, 2048)));
    return frame.find("Xing") >= 0;
}

AudioQuality Lossless(std::string codec, int bitsPerSample, int sampleRate)
{
    AudioQuality quality;
    quality.codec = std::move(codec);
    quality.lossless = true;
    quality.bitsPerSample = bitsPerSample;
    quality.sampleRate = sampleRate;
    return quality;
}

AudioQuality Lossy(std::string codec, const TagLib::AudioProperties& properties, bool variable)
{
    AudioQuality quality;
    quality.codec = std::move(codec);
    quality.variable = variable;
    quality.sampleRate = properties.sampleRate();
    quality.bitrate = properties.bitrate();
    return quality;
}

std::optional<AudioQuality> QualityOf(TagLib::File& file, const TagLib::AudioProperties& p)
{
    const int rate = p.sampleRate();
    if (const auto* flac = dynamic_cast<const TagLib::FLAC::Properties*>(&p)) {
        return Lossless("FLAC", flac->bitsPerSample(), rate);
    }
    if (const auto* mpeg = dynamic_cast<const TagLib::MPEG::Properties*>(&p)) {
        auto* mpegFile = dynamic_cast<TagLib::MPEG::File*>(&file);
        const bool vbr = mpegFile != nullptr && HasVbrHeader(*mpegFile, *mpeg);
        AudioQuality quality = Lossy(mpeg->layer() == 3 ? "MP3" : "MP2", p, vbr);
        quality.marksVbr = vbr;
        // TagLib looks for the first frame again each time it is asked.
        const long firstFrame = !vbr && mpegFile != nullptr ? mpegFile->firstFrameOffset() : -1;
        if (firstFrame >= 0) {
            // A CBR stream's rate is its frames' rate; TagLib's average counts the tags as well.
            const TagLib::MPEG::Header first(mpegFile, firstFrame, false);
            quality.bitrate = first.isValid() ? first.bitrate() : quality.bitrate;
        }
        return quality;
    }
    if (dynamic_cast<const TagLib::Vorbis::Properties*>(&p) != nullptr) {
        return Lossy("Ogg Vorbis", p, true);
    }
    if (dynamic_cast<const TagLib::Ogg::Opus::Properties*>(&p) != nullptr) {
        return Lossy("Opus", p, true);
    }
    if (const auto* mp4 = dynamic_cast<const TagLib::MP4::Properties*>(&p)) {
        if (mp4->codec() == TagLib::MP4::Properties::ALAC) {
            return Lossless("ALAC", mp4->bitsPerSample(), rate);
        }
        return Lossy("AAC", p, true);
    }
    if (const auto* wav = dynamic_cast<const TagLib::RIFF::WAV::Properties*>(&p)) {
        return Lossless("WAV", wav->bitsPerSample(), rate);
    }
    if (const auto* aiff = dynamic_cast<const TagLib::RIFF::AIFF::Properties*>(&p)) {
        return Lossless("AIFF", aiff->bitsPerSample(), rate);
    }
    if (const auto* ape = dynamic_cast<const TagLib::APE::Properties*>(&p)) {
        return Lossless("APE", ape->bitsPerSample(), rate);
    }
    if (const auto* wavPack = dynamic_cast<const TagLib::WavPack::Properties*>(&p)) {
        return wavPack->isLossless() ? Lossless("WavPack", wavPack->bitsPerSample(), rate)
                                     : Lossy("WavPack", p, true);
    }
    if (dynamic_cast<const TagLib::MPC::Properties*>(&p) != nullptr) {
        return Lossy("Musepack", p, true);
    }
    if (const auto* tta = dynamic_cast<const TagLib::TrueAudio::Properties*>(&p)) {
        return Lossless("TTA", tta->bitsPerSample(), rate);
    }
    if (const auto* asf = dynamic_cast<const TagLib::ASF::Properties*>(&p)) {
        if (asf->codec() == TagLib::ASF::Properties::WMA9Lossless) {
            return Lossless("WMA Lossless", asf->bitsPerSample(), rate);
        }
        return Lossy("WMA", p, false);
    }
    return std::nullopt;
}

} // namespace

struct AudioFileReader::KeptMemory
{
    TagLib::ByteVector block;
};

AudioFileReader::AudioFileReader() : kept_(std::make_unique<KeptMemory>()) {}

AudioFileReader::~AudioFileReader() = default;

AudioFileResult AudioFileReader::Read(const std::filesystem::path& file)
{
    // Declared before the file so that the file, and every block it holds, is gone first.
    KeptBlockStream stream(file, kept_->block);
    // Fast is exact for every format here: each takes its length from a header (FLAC STREAMINFO,
    // the MP3 VBR frame or the first frame and the size, MP4 mvhd, WAV/AIFF chunk sizes, ...) or
    // from the last Ogg page, which TagLib reads in every style.
    const TagLib::FileRef ref(&stream, true, TagLib::AudioProperties::Fast);
    if (ref.isNull()) {
        return {std::nullopt, "TagLib cannot read it (damaged, or not the format its name says)"};
    }
    const TagLib::AudioProperties* properties = ref.audioProperties();
    // TagLib gives MP3 properties of zeros to bytes in which it found no frame.
    if (properties == nullptr || properties->sampleRate() <= 0) {
        return {std::nullopt, "no audio stream found in it"};
    }
    std::optional<AudioQuality> quality = QualityOf(*ref.file(), *properties);
    if (!quality) {
        return {std::nullopt, "not a music format Sleevescribe imports"};
    }
    const TagLib::PropertyMap tags = ref.file()->properties();
    MusicTrack track;
    track.file = file;
    track.disc = LeadingNumber(FirstValue(tags, {"DISCNUMBER"}));
    track.number = LeadingNumber(FirstValue(tags, {"TRACKNUMBER"}));
    track.title = FirstValue(tags, {"TITLE"});
    track.artist = FirstValue(tags, {"ARTIST"});
    track.albumArtist = FirstValue(tags, {"ALBUMARTIST", "ALBUM ARTIST"});
    track.album = FirstValue(tags, {"ALBUM"});
    track.originalDate = FirstValue(tags, {"ORIGINALDATE"});
    track.date = FirstValue(tags, {"DATE"});
    track.recordingDate = FirstValue(tags, {"RECORDINGDATE"});
    track.label = FirstValue(tags, {"LABEL", "ORGANIZATION", "PUBLISHER"});
    track.lengthMs = properties->lengthInMilliseconds();
    track.quality = std::move(*quality);
    return {std::move(track), {}};
}
