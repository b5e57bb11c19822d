/*
 * Works out a sound's length from its headers, without decoding any samples. The first twelve
 * bytes choose the reader, which then goes from page to page or chunk to chunk, reading the sizes
 * and seeking past the contents. Damage that a reader notices gives nothing rather than a guess.
 */
#include "platform/headless/sound_length.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <numeric>

namespace garrison {
namespace {

std::uint64_t little_endian(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    // Starts at the last byte, the most significant: 44 ac 00 00 in hex becomes 0xac44, which is
    // 44100.
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

/// The granule position of a Vorbis page counts the samples decoded by its end, so the last page's is the length.
std::optional<double> vorbis_length(std::ifstream& file) {
    constexpr int page_head = 27;
    constexpr std::uint64_t no_position = ~std::uint64_t{0};
    std::optional<std::uint64_t> sample_rate;
    std::optional<std::uint64_t> samples;
    std::array<unsigned char, page_head> head{};
    while (file.read(reinterpret_cast<char*>(head.data()), page_head)) {
        if (std::memcmp(head.data(), "OggS", 4) != 0 || head[4] != 0) return std::nullopt;
        std::array<unsigned char, 255> lacing{};
        if (!file.read(reinterpret_cast<char*>(lacing.data()), head[26])) return std::nullopt;
        // Byte 26 of the head counts the lacing values, at most 255, so they fit the array. Their
        // sum is the size of the page's body: 255, 255 and 10 make 520 bytes.
        const int body = std::accumulate(lacing.begin(), lacing.begin() + head[26], 0);
        if (!sample_rate) {
            // The first page holds the identification header: type 1, "vorbis", version, channels, rate.
            std::array<unsigned char, 16> identification{};
            if (body < 16 || !file.read(reinterpret_cast<char*>(identification.data()), 16)) return std::nullopt;
            if (identification[0] != 1 || std::memcmp(&identification[1], "vorbis", 6) != 0) return std::nullopt;
            sample_rate = little_endian(&identification[12], 4);
            file.seekg(body - 16, std::ios::cur);
        } else {
            file.seekg(body, std::ios::cur);
        }
        // A page on which no packet ends carries all ones instead of a position; the last real one
        // is kept.
        if (const std::uint64_t position = little_endian(&head[6], 8); position != no_position) samples = position;
    }
    // Only a loop that ran to the end of the file has seen the last page. 88200 samples at a rate
    // of 44100 then give 2 seconds.
    if (!file.eof() || !sample_rate || *sample_rate == 0 || !samples) return std::nullopt;
    return static_cast<double>(*samples) / static_cast<double>(*sample_rate);
}

/// The bytes of the data chunk over the bytes a second that the format chunk gives.
std::optional<double> wave_length(std::ifstream& file) {
    std::optional<std::uint64_t> bytes_per_second;
    std::array<unsigned char, 8> chunk{};
    // Past "RIFF", the file's size and "WAVE", to the first chunk.
    file.seekg(12);
    while (file.read(reinterpret_cast<char*>(chunk.data()), 8)) {
        const std::uint64_t size = little_endian(&chunk[4], 4);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 16> format{};
            if (size < 16 || !file.read(reinterpret_cast<char*>(format.data()), 16)) return std::nullopt;
            bytes_per_second = little_endian(&format[8], 4);
            // Chunks are padded to an even length that their size leaves out: with a size of 17,
            // one byte of the format remains and one of padding, so 2 are skipped.
            file.seekg(static_cast<std::streamoff>(size - 16 + size % 2), std::ios::cur);
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            // The format chunk has to come before the data, or there is no rate to divide by.
            if (!bytes_per_second || *bytes_per_second == 0) return std::nullopt;
            return static_cast<double>(size) / static_cast<double>(*bytes_per_second);
        } else {
            file.seekg(static_cast<std::streamoff>(size + size % 2), std::ios::cur);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<double> sound_length(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<char, 12> start{};
    if (!file.read(start.data(), start.size())) return std::nullopt;
    if (std::memcmp(start.data(), "OggS", 4) == 0) {
        // The first page begins with the bytes just read, so its reader needs them again.
        file.seekg(0);
        return vorbis_length(file);
    }
    if (std::memcmp(start.data(), "RIFF", 4) == 0 && std::memcmp(&start[8], "WAVE", 4) == 0) return wave_length(file);
    return std::nullopt;
}

} // namespace garrison
