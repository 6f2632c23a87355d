/*
 * Recognises a sound file by its leading bytes, decodes it with SDL or stb_vorbis, and passes the
 * raw samples through one shared conversion to the mixing format. DecodeAudio() picks the decoder,
 * and both decoders end in Convert(), which copies its result. The library's buffer can then be
 * freed before returning. Failures travel back as a reason in the result, not as exceptions or log
 * lines.
 */
#include "engine/audio/AudioDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {
namespace {

DecodeResult Fail(std::string why) {
    return {std::nullopt, std::move(why)};
}

// The size test comes first, so a file shorter than the magic is rejected without reading past its
// end.
bool HasMagic(std::span<const std::uint8_t> bytes, std::size_t offset, const char* magic) {
    std::size_t n = std::strlen(magic);
    return bytes.size() >= offset + n && std::memcmp(bytes.data() + offset, magic, n) == 0;
}

// Resamples and remixes any SDL sample format into the mixing format. (SDL_AudioCVT rather
// than SDL_AudioStream: the stream drops its last resampled block when flushed.)
DecodeResult Convert(const std::uint8_t* data, std::size_t length, SDL_AudioFormat format, int channels,
                     int frequency) {
    // Checked before the narrowing to Uint8 below, and it keeps frameBytes from being zero in the
    // modulo.
    if (channels <= 0 || channels > 8 || frequency <= 0) {
        return Fail("bad channel count or sample rate");
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), frequency, AUDIO_S16SYS,
                          AudioClip::kChannels, AudioClip::kFrequency) < 0) {
        return Fail(std::string("can't convert its sample format: ") + SDL_GetError());
    }
    // Only whole frames are converted: 16-bit stereo has 16 / 8 * 2 = 4 bytes a frame, so 10 bytes
    // are cut to 8.
    std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    length -= length % frameBytes;
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
    // times the input. Mono 8-bit sound at 22050 Hz, for instance, doubles in sample size,
    // channels and rate, so it needs at least eight times its length. The minimum of 1 keeps
    // data() a real pointer for empty input.
    std::vector<std::uint8_t> buffer(
        std::max<std::size_t>(length * static_cast<std::size_t>(cvt.len_mult), 1));
    std::memcpy(buffer.data(), data, length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        return Fail(std::string("can't convert its samples: ") + SDL_GetError());
    }
    // Input already in the mixing format skips the conversion, and len_cvt is then not filled in,
    // so the input length stands.
    std::size_t converted = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    std::vector<std::int16_t> out(converted / sizeof(std::int16_t));
    std::memcpy(out.data(), buffer.data(), out.size() * sizeof(std::int16_t));
    out.resize(out.size() - out.size() % AudioClip::kChannels);
    return {std::move(out), {}};
}

DecodeResult DecodeWav(std::span<const std::uint8_t> bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 tells SDL to close rw itself, on failure too, so it must not be closed here.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        return Fail(std::string("not a readable WAV file: ") + SDL_GetError());
    }
    DecodeResult result = Convert(buffer, length, spec.format, spec.channels, spec.freq);
    SDL_FreeWAV(buffer);
    return result;
}

DecodeResult DecodeOgg(std::span<const std::uint8_t> bytes) {
    int channels = 0;
    int frequency = 0;
    short* output = nullptr;
    int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &frequency,
                                          &output);
    if (frames < 0 || !output) {
        return Fail("not a readable Ogg Vorbis file");
    }
    // The frame count is per channel, so the byte length multiplies by channels: 100 stereo frames
    // are 400 bytes.
    std::size_t length =
        static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels) * sizeof(short);
    DecodeResult result =
        Convert(reinterpret_cast<const std::uint8_t*>(output), length, AUDIO_S16SYS, channels, frequency);
    // stb_vorbis allocates the output with malloc, hence free() and not delete.
    std::free(output);
    return result;
}

}  // namespace

DecodeResult DecodeAudio(std::span<const std::uint8_t> bytes) {
    // Both decoders take the size as an int; a larger one would not survive the casts.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        return Fail("file too large");
    }
    if (HasMagic(bytes, 0, "RIFF") && HasMagic(bytes, 8, "WAVE")) {
        return DecodeWav(bytes);
    }
    if (HasMagic(bytes, 0, "OggS")) {
        return DecodeOgg(bytes);
    }
    return Fail("neither a WAV nor an Ogg Vorbis file");
}

}  // namespace engine
