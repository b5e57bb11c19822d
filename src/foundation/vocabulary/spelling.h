#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace garrison {

/// How the values of a closed vocabulary are written in tables, saves and text keys. Specialise it beside the enum:
/// `template <> inline constexpr auto spellings<Side> = spelled_up_to<Side::right>("left", "right");`
template <class Enum>
inline constexpr std::nullptr_t spellings = nullptr;

/// One word for each value of an enum that counts from 0 to `Last`.
template <auto Last, class... Words>
constexpr auto spelled_up_to(Words... words) {
    static_assert(sizeof...(Words) == static_cast<std::size_t>(Last) + 1, "every value needs exactly one spelling");
    return std::array<std::string_view, sizeof...(Words)>{words...};
}

template <class Enum>
concept Vocabulary = requires {
    spellings<Enum>.size();
};

template <Vocabulary Enum>
constexpr std::string_view spelling(Enum value) {
    return spellings<Enum>[static_cast<std::size_t>(value)];
}

template <Vocabulary Enum>
constexpr std::optional<Enum> parse(std::string_view word) {
    for (std::size_t index = 0; index < spellings<Enum>.size(); ++index) {
        if (spellings<Enum>[index] == word) return static_cast<Enum>(index);
    }
    return std::nullopt;
}

/// All values in their order: `for (UnitName name : every<UnitName>)`.
template <Vocabulary Enum>
inline constexpr auto every = [] {
    std::array<Enum, spellings<Enum>.size()> values{};
    for (std::size_t index = 0; index < values.size(); ++index) values[index] = static_cast<Enum>(index);
    return values;
}();

/// One `T` for each value of a vocabulary.
template <Vocabulary Enum, class T>
struct EnumMap {
    std::array<T, spellings<Enum>.size()> values{};

    constexpr T& operator[](Enum key) { return values[static_cast<std::size_t>(key)]; }
    constexpr const T& operator[](Enum key) const { return values[static_cast<std::size_t>(key)]; }
};

} // namespace garrison
