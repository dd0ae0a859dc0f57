// The entry of the music reader module: the only symbol it exports.
#include "music/MusicReaderModule.h"

extern "C" __attribute__((visibility("default"))) const MusicReaderModule*
sleevescribe_music_reader()
{
    static constexpr MusicReaderModule kModule{SLEEVESCRIBE_MUSIC_READER_VERSION, &ImportMusic};
    return &kModule;
}
