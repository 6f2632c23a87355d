#include "engine/audio/MappedWav.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// Assembled byte by byte, so the address needs no alignment: 44 AC 00 00 reads as 44100.
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// Whether a "fmt " chunk body says PCM, 16 bits, the mixing channels and rate.
bool MixFormat(const std::uint8_t* fmt, std::uint32_t size) {
    // The 16 bytes cover the fields read here: format tag at 0 (1 is PCM), channels at 2, rate at
    // 4 and bits per sample at 14.
    return size >= 16 && U16(fmt) == 1 && U16(fmt + 2) == AudioClip::kChannels &&
           U32(fmt + 4) == static_cast<std::uint32_t>(AudioClip::kFrequency) && U16(fmt + 14) == 16;
}

// Finds the samples of a mix-format WAV in the mapped bytes: their offset and length in bytes.
bool FindSamples(const std::uint8_t* bytes, std::size_t size, std::size_t& offset, std::size_t& length) {
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        return false;
    }
    bool formatOk = false;
    for (std::size_t at = 12; at + 8 <= size;) {
        const std::uint32_t chunk = U32(bytes + at + 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees body <= size, so the subtraction can't wrap, whereas body
        // + chunk might where size_t is 32 bits.
        if (chunk > size - body) {
            return false;
        }
        if (std::memcmp(bytes + at, "fmt ", 4) == 0) {
            formatOk = MixFormat(bytes + body, chunk);
        } else if (std::memcmp(bytes + at, "data", 4) == 0) {
            offset = body;
            // Cut to whole 4-byte stereo frames: 4098 bytes become 4096.
            length = chunk - chunk % (sizeof(std::int16_t) * AudioClip::kChannels);
            // The walk ends at the first data chunk, so the format chunk must have come before it.
            return formatOk;
        }
        // RIFF pads odd chunks to an even length: a 5-byte body is followed by one pad byte, so
        // the next header is 6 bytes on. If this steps past the end, the loop condition stops the
        // walk.
        at = body + chunk + (chunk & 1u);
    }
    return false;
}

}  // namespace

std::optional<MappedWav> MapMixFormatWav(const std::filesystem::path& file) {
    if constexpr (std::endian::native != std::endian::little) {
        return std::nullopt;  // WAV samples are little-endian
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat st {};
    void* base = MAP_FAILED;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        base = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    }
    if (base == MAP_FAILED) {
        ::close(fd);
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    std::shared_ptr<const void> mapping(base, [size, fd](const void* p) {
        ::munmap(const_cast<void*>(p), size);
        ::close(fd);
    });
    const auto* bytes = static_cast<const std::uint8_t*>(base);
    std::size_t offset = 0;
    std::size_t length = 0;
    // The data chunk starts at an even offset, so its samples are aligned for 16-bit reads.
    if (!FindSamples(bytes, size, offset, length) || offset % alignof(std::int16_t) != 0) {
        return std::nullopt;
    }
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes + offset);
#if !defined(__EMSCRIPTEN__)
    // Reading the header mapped its pages; the samples are read through the file, not the mapping.
    // Small pages, so that a reader of the mapping does not bring in two megabytes at a time.
    ::madvise(base, size, MADV_NOHUGEPAGE);
    ::madvise(base, size, MADV_DONTNEED);
#endif
    return MappedWav{std::move(mapping), {samples, length / sizeof(std::int16_t)}, fd, offset};
}

bool ReadFileBytes(int file, std::size_t offset, void* out, std::size_t count) {
    auto* to = static_cast<std::uint8_t*>(out);
    while (count > 0) {
        const ssize_t got = ::pread(file, to, count, static_cast<off_t>(offset));
        if (got <= 0) {
            if (got < 0 && errno == EINTR) {
                continue;
            }
            return false;
        }
        to += got;
        offset += static_cast<std::size_t>(got);
        count -= static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace engine
