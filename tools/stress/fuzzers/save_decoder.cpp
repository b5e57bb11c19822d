#include "platform/saves/save_codec.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {

std::string little_endian(std::uint32_t number) {
    std::string bytes;
    for (int place = 0; place < 4; ++place) bytes += static_cast<char>(number >> (8 * place));
    return bytes;
}

std::string with_checksum(const std::string& body) {
    return "DGSV" + little_endian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size())) + body;
}

/// Version, size and a zlib stream of one stored block, made by hand because that is many times faster.
std::string packed(const std::string& plain) {
    const auto size = static_cast<std::uint32_t>(plain.size());
    const std::string sum = little_endian(adler32_z(1, reinterpret_cast<const Bytef*>(plain.data()), size));
    return little_endian(1) + little_endian(size) + "\x78\x01\x01" + little_endian(size | ~size << 16) + plain +
           std::string(sum.rbegin(), sum.rend());
}

void decode(const std::string& file) {
    std::optional<garrison::ValueMap> content;
    try {
        content = garrison::decode_save(file);
    } catch (const std::runtime_error&) {
        return; // A newer format.
    }
    if (!content) return;
    const std::string again = garrison::encode_save(*content);
    if (garrison::encode_save(garrison::decode_save(again).value()) != again) std::abort();
}

} // namespace

/// Random bytes would never get past the checksum or zlib, so they are also tried behind each of these.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(data, data + size);
    decode(bytes);
    decode(with_checksum(bytes));
    decode(with_checksum(packed(bytes)));
    return 0;
}
