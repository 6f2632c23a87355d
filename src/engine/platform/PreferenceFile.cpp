/*
 * Turns preference entries into a checksummed file image and back. Encoding writes a header with
 * the version and entry count, then the length-prefixed entries, then a CRC-32 of everything
 * before it. Decoding walks the same layout with a cursor and returns entries only when every
 * field, the checksum and the end of the file agree, so a damaged file never gives a partial
 * result.
 */
#include "engine/platform/PreferenceFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

namespace engine {
namespace {

constexpr std::string_view kMagic = "horde-runner preferences ";
constexpr std::string_view kCrcTag = "crc32 ";

// Each slot holds the effect of shifting one byte through the reflected CRC-32 polynomial, so the
// checksum can advance a byte at a time.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[i] = c;
    }
    return table;
}
constexpr auto kCrcTable = MakeCrcTable();

// Reads the bytes of a file one field at a time; every step checks that the bytes are there.
class Cursor {
  public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    // The position never passes the end, so substr cannot throw; near the end it returns a shorter
    // piece, which fails the comparison.
    bool Literal(std::string_view text) {
        if (bytes_.substr(pos_, text.size()) != text) {
            return false;
        }
        pos_ += text.size();
        return true;
    }
    // A decimal number without sign or leading zeros, followed by `end`.
    bool Number(std::uint64_t& value, char end) {
        const char* first = bytes_.data() + pos_;
        const char* last = bytes_.data() + bytes_.size();
        // On failure the position stays put. The end check must precede reading *ptr. With a
        // newline as `end`, "0" passes but "07" does not, which leaves one spelling per number.
        auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec != std::errc{} || ptr == last || *ptr != end || (ptr - first > 1 && *first == '0')) {
            return false;
        }
        pos_ = static_cast<std::size_t>(ptr - bytes_.data()) + 1;
        return true;
    }
    // Comparing with the bytes left, rather than adding count to the position, keeps a huge length
    // from wrapping around.
    bool Take(std::uint64_t count, std::string& out) {
        if (count > bytes_.size() - pos_) {
            return false;
        }
        out.assign(bytes_.substr(pos_, count));
        pos_ += count;
        return true;
    }
    std::size_t position() const { return pos_; }
    std::size_t left() const { return bytes_.size() - pos_; }

  private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

// The usual CRC-32 with inverted start and result: "123456789" gives cbf43926, no bytes give 0.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c = kCrcTable[(c ^ b) & 0xFFu] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

// Compares only the bytes present, so a truncated header such as "horde" still matches, and so
// does an empty start.
bool PreferenceFile::LooksLikeAFile(std::string_view start) {
    const std::size_t n = std::min(start.size(), kMagic.size());
    return start.substr(0, n) == kMagic.substr(0, n);
}

std::string PreferenceFile::Encode(const PreferenceEntries& entries) {
    std::string out;
    EncodeInto(entries, out);
    return out;
}

void PreferenceFile::EncodeInto(const PreferenceEntries& entries, std::string& out) {
    out.clear();
    auto to = std::back_inserter(out);
    fmt::format_to(to, "{}{}\n{}\n", kMagic, kVersion, entries.size());
    // Lengths come first, so keys and values may hold spaces or newlines: key "vol" with value "7"
    // becomes "3 1", a newline, "vol7" and a newline.
    for (const auto& [key, value] : entries) {
        fmt::format_to(to, "{} {}\n", key.size(), value.size());
        out += key;
        out += value;
        out += '\n';
    }
    // Taken before the checksum line is appended, because that line is not part of the sum.
    const std::uint32_t crc = Crc32(out);
    fmt::format_to(std::back_inserter(out), "{}{:08x}\n", kCrcTag, crc);
}

std::optional<PreferenceEntries> PreferenceFile::Decode(std::string_view bytes, std::string& error) {
    Cursor in(bytes);
    std::uint64_t version = 0;
    if (!in.Literal(kMagic) || !in.Number(version, '\n')) {
        error = bytes.empty() ? "the file is empty" : "the file is not a preference file";
        return std::nullopt;
    }
    // Checked before the rest is parsed, so another format is reported as such and not as damage.
    if (version != static_cast<std::uint64_t>(kVersion)) {
        error = fmt::format("the file has format version {}, this program reads {}", version, kVersion);
        return std::nullopt;
    }
    // The bound stops an absurd count before the loop: with 12 bytes left, at most 2 entries are
    // accepted.
    std::uint64_t count = 0;
    // Every entry takes at least five bytes ("0 0\n" and the newline after it).
    if (!in.Number(count, '\n') || count > in.left() / 5) {
        error = "the entry count is damaged";
        return std::nullopt;
    }
    PreferenceEntries entries;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t keyLength = 0;
        std::uint64_t valueLength = 0;
        std::string key;
        std::string value;
        if (!in.Number(keyLength, ' ') || !in.Number(valueLength, '\n') || !in.Take(keyLength, key) ||
            !in.Take(valueLength, value) || !in.Literal("\n")) {
            error = fmt::format("entry {} of {} is cut short or damaged", i + 1, count);
            return std::nullopt;
        }
        if (!entries.emplace(std::move(key), std::move(value)).second) {
            error = fmt::format("entry {} repeats a key", i + 1);
            return std::nullopt;
        }
    }
    // Marks the end of the summed bytes, and so must be read before the cursor moves over the
    // checksum line.
    const std::size_t body = in.position();
    std::string crcText;
    if (!in.Literal(kCrcTag) || !in.Take(8, crcText) || !in.Literal("\n") || in.left() != 0) {
        error = "the file is cut short or has bytes after its end";
        return std::nullopt;
    }
    std::uint32_t stored = 0;
    // Parsing stops at the first character that is no hex digit, so the end pointer must show that
    // all eight were used.
    auto [ptr, ec] = std::from_chars(crcText.data(), crcText.data() + crcText.size(), stored, 16);
    if (ec != std::errc{} || ptr != crcText.data() + crcText.size() ||
        stored != Crc32(bytes.substr(0, body))) {
        error = "the check sum does not match the contents";
        return std::nullopt;
    }
    return entries;
}

}  // namespace engine
