/*
 * Turns a map of values into packed bytes with a checksum, and back. encode_save writes the values
 * depth first, packs them, and makes the head last, since the checksum covers all that follows it.
 * decode_save goes the other way and checks each layer before it uses the next. Writer and Reader
 * must agree on the order of fields and on how depth is counted. Damage that the Reader or unpack
 * finds is thrown as Malformed and ends as an empty result.
 */
#include "platform/saves/save_codec.h"

#include <zlib.h>

#include <bit>
#include <cstdint>
#include <stdexcept>

namespace garrison {
namespace {

constexpr std::string_view magic = "DGSV";
constexpr std::uint32_t format_version = 1;

// These positions are stored in the files, from number as 0 to map as 3, so their order must stay
// and a new kind belongs at the end.
enum class Tag : std::uint8_t { number, text, list, map };

struct Malformed {};

class Writer {
public:
    template <class Whole>
    void whole(Whole number) {
        // Shifting fixes the byte order whatever the machine's own is: 258 in four bytes becomes
        // 2, 1, 0, 0.
        for (std::size_t i = 0; i < sizeof number; ++i) bytes.push_back(static_cast<char>(number >> (8 * i)));
    }

    void map(const ValueMap& entries, int depth) {
        count(entries.size());
        for (const auto& [key, element] : entries) {
            text(key);
            value(element, depth + 1);
        }
    }

    std::string bytes;

private:
    void tag(Tag kind) { whole(static_cast<std::uint8_t>(kind)); }
    void count(std::size_t size) { whole(static_cast<std::uint32_t>(size)); }
    void text(std::string_view content) {
        count(content.size());
        bytes += content;
    }

    void value(const Value& element, int depth) {
        // Entries of the outermost map have depth 1, and each list or map inside adds one. The
        // Reader counts alike, so a depth that passes here passes there too.
        if (depth > max_save_depth) throw std::runtime_error("a save file is nested too deeply");
        if (const double* number = element.number()) {
            tag(Tag::number);
            whole(std::bit_cast<std::uint64_t>(*number));
        } else if (const std::string* content = element.text()) {
            tag(Tag::text);
            text(*content);
        } else if (const ValueList* list = element.list()) {
            tag(Tag::list);
            count(list->size());
            for (const Value& inner : *list) value(inner, depth + 1);
        } else {
            tag(Tag::map);
            map(*element.map(), depth);
        }
    }
};

/// Throws Malformed. It reserves nothing ahead, so a false count only runs into the end of the bytes.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    // The view points into the bytes given to the constructor, so those must outlive it.
    std::string_view take(std::size_t size) {
        if (size > rest.size()) throw Malformed{};
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }

    template <class Whole>
    Whole whole() {
        std::uint64_t number = 0;
        const std::string_view digits = take(sizeof(Whole));
        for (std::size_t i = 0; i < digits.size(); ++i) {
            number |= std::uint64_t{static_cast<std::uint8_t>(digits[i])} << (8 * i);
        }
        return static_cast<Whole>(number);
    }

    ValueMap map(int depth) {
        ValueMap entries;
        for (auto left = whole<std::uint32_t>(); left > 0; --left) {
            // Read in a statement of its own, because the arguments of the call below may be
            // evaluated in any order, and the key comes first in the bytes.
            const std::string_view key = text();
            entries.emplace_hint(entries.end(), key, value(depth + 1));
        }
        return entries;
    }

    std::string_view rest;

private:
    std::string_view text() { return take(whole<std::uint32_t>()); }

    ValueList list(int depth) {
        ValueList elements;
        for (auto left = whole<std::uint32_t>(); left > 0; --left) elements.push_back(value(depth + 1));
        return elements;
    }

    Value value(int depth) {
        if (depth > max_save_depth) throw Malformed{};
        switch (whole<Tag>()) {
        case Tag::number: return std::bit_cast<double>(whole<std::uint64_t>());
        case Tag::text: return text();
        case Tag::list: return list(depth);
        case Tag::map: return map(depth);
        }
        // Reached by a tag byte above 3.
        throw Malformed{};
    }
};

const Bytef* zlib_bytes(std::string_view bytes) { return reinterpret_cast<const Bytef*>(bytes.data()); }

std::uint32_t checksum(std::string_view bytes) { return crc32_z(0, zlib_bytes(bytes), bytes.size()); }

std::string pack(std::string_view plain) {
    // Goes in as the room for the worst case and comes out as the bytes used, to which the string
    // is then cut.
    uLongf size = compressBound(plain.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, zlib_bytes(plain), plain.size(), Z_BEST_SPEED) !=
        Z_OK) {
        throw std::runtime_error("a save file could not be packed");
    }
    packed.resize(size);
    return packed;
}

std::string unpack(std::string_view packed, uLongf size) {
    // Tested before the string is made, so that a false size cannot ask for more than
    // max_save_bytes.
    if (size > max_save_bytes) throw Malformed{};
    std::string plain(size, '\0');
    const int result = uncompress(reinterpret_cast<Bytef*>(plain.data()), &size, zlib_bytes(packed), packed.size());
    // uncompress has put the true count into `size`, so a stream that unpacks to fewer bytes than
    // declared is refused too.
    if (result != Z_OK || size != plain.size()) throw Malformed{};
    return plain;
}

} // namespace

std::string encode_save(const ValueMap& content) {
    Writer plain;
    plain.map(content, 0);
    if (plain.bytes.size() > max_save_bytes) throw std::runtime_error("a save file is too large");

    Writer body;
    body.whole(format_version);
    body.whole(static_cast<std::uint32_t>(plain.bytes.size()));
    body.bytes += pack(plain.bytes);

    Writer head{std::string(magic)};
    head.whole(checksum(body.bytes));
    return head.bytes + body.bytes;
}

std::optional<ValueMap> decode_save(std::string_view bytes) try {
    Reader file(bytes);
    if (file.take(magic.size()) != magic) return std::nullopt;
    // Comes before the version test, so that a damaged version number counts as damage and not as
    // a newer format.
    if (const auto stored = file.whole<std::uint32_t>(); stored != checksum(file.rest)) return std::nullopt;
    if (file.whole<std::uint32_t>() > format_version) {
        throw std::runtime_error("the saved game was written by a newer version of the game");
    }
    const auto size = file.whole<std::uint32_t>();
    const std::string plain = unpack(file.rest, size);

    Reader reader(plain);
    ValueMap content = reader.map(0);
    if (!reader.rest.empty()) return std::nullopt;
    return content;
} catch (const Malformed&) {
    return std::nullopt;
}

} // namespace garrison
