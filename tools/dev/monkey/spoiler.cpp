/*
 * Damages game files at random: saves as trees of values, tables as lines and fields of text. Each
 * file is either passed over or gets its own rate of damage, so some stay almost whole while
 * others are mostly nonsense. The results go into the given saves or into the replacements held by
 * the data folders, and the folder on disk is only read.
 */
#include "dev/monkey/spoiler.h"

#include "foundation/text/strings.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>

namespace garrison {
namespace {

using Limits = std::numeric_limits<double>;

constexpr std::array absurd_numbers{0.0,
                                    1.0,
                                    -1.0,
                                    2.0,
                                    3.0,
                                    7.0,
                                    31.0,
                                    101.0,
                                    0.5,
                                    1e-9,
                                    -1e6,
                                    1e6,
                                    1e9,
                                    -1e9,
                                    2147483648.0,
                                    1e18,
                                    -1e300,
                                    1e300,
                                    Limits::infinity(),
                                    Limits::quiet_NaN()};

constexpr std::array absurd_texts{"",      "0",         "-1",        "1",          "99999999999", "-99999999999",
                                  "1e308", "nan",       "0.0000001", "1000",       "%s%s%s",      "\xff\xc3",
                                  "####",  "tank_3",    "rocket",    "agent_loki", "lobby",       "storage",
                                  "ready", "officer_1", "cook",      "food",       "weapen",      "dismissed"};

/// Walks through a file. It remembers what it has seen under each key, since a neighbour's value is the likeliest to
/// get past the loader.
class ValueSpoiler {
public:
    ValueSpoiler(Random& random, double share) : random(random), share(share) {}

    void spoil(ValueMap& map) {
        // Losing an entry loses all that is under it, so it is rarer than a changed value: a share
        // of 0.3 drops under 4% of the entries.
        std::erase_if(map, [this](const auto&) { return random.chance(share / 8); });
        for (auto& [key, value] : map) spoil(value, key);
    }

private:
    void spoil(Value& value, const std::string& key) {
        if (ValueMap* map = value.map()) spoil(*map);
        // Elements are remembered under the key of their list with "[]" added, so they are
        // exchanged with one another and not with whole lists.
        if (ValueList* list = value.list()) spoil(*list, key + "[]");
        // Remembered before it may be replaced, so absurd_value finds at least this one value
        // under the key.
        seen[key].push_back(value);
        const bool is_container = value.map() || value.list();
        // A container is replaced a quarter as often, since everything inside goes with it.
        if (random.chance(is_container ? share / 4 : share)) value = absurd_value(key);
    }

    void spoil(ValueList& list, const std::string& key) {
        for (Value& element : list) spoil(element, key);
        // Cuts the list or fills it up with copies of its first element: 3 elements resized to 8
        // gain five copies. An empty list has nothing to copy and is left alone.
        if (!list.empty() && random.chance(share)) list.resize(random.whole(0, 20), Value(list.front()));
    }

    Value absurd_value(const std::string& key) {
        const double draw = random.unit();
        // Of the replacements 30% come from the same key, 10% from a key picked at random, 40% are
        // numbers, 15% texts, and the rest a small mixed list or a very long text.
        if (draw < 0.3) return random.pick(seen[key]);
        if (draw < 0.4) return random.pick(random.pick(seen).second);
        if (draw < 0.8) return random.pick(absurd_numbers);
        if (draw < 0.95) return random.pick(absurd_texts);
        return random.chance(0.5) ? Value(ValueList{1, "x"}) : Value(std::string(2000, 'W'));
    }

    Random& random;
    double share;
    std::map<std::string, std::vector<Value>> seen;
};

double random_share(Random& random) { return random.pick(std::array{0.01, 0.05, 0.3}); }

std::string spoiled_table(const std::string& table, char separator, Random& random) {
    const std::vector<std::string> lines = split_lines(table);
    const double share = random_share(random);
    // One column can be wrong in every line.
    const int bad_column = random.whole(0, 15);
    // A table with fewer columns than bad_column is spared this kind of damage: column 9 does
    // nothing to a table of six.
    const std::string bad_field = random.pick(absurd_texts);
    std::string spoiled;
    for (const std::string& line : lines) {
        if (random.chance(share)) continue;
        // Another line may stand in for this one, which is how lines come to be doubled or
        // misplaced.
        for (int column = 0;
             const std::string& field : string_split(random.chance(share) ? random.pick(lines) : line, separator)) {
            if (column > 0) spoiled += separator;
            // The comparison uses the column before it is counted on. With bad column 1, "a;b;c"
            // keeps a and c unless they are hit by chance, and b becomes the bad field.
            spoiled += column++ == bad_column ? bad_field : random.chance(share) ? random.pick(absurd_texts) : field;
        }
        spoiled += '\n';
    }
    return spoiled;
}

} // namespace

void spoil_saves(const SaveSet& save, SaveFiles& files, Random& random) {
    for (const auto& [name, content] : save) {
        if (random.chance(0.4)) continue;
        ValueMap spoiled = *content;
        ValueSpoiler(random, random_share(random)).spoil(spoiled);
        files.write(name, std::move(spoiled));
    }
}

void spoil_tables(DataFolders& data, const std::string& folder, Random& random) {
    // A directory is listed in no fixed order. The set sorts the names, so that the same seed
    // spoils the same tables.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    for (const std::string& name : names) {
        if (random.chance(0.75)) continue;
        const std::string table = data.read(name).value_or("");
        const auto frequency = [&table](char separator) { return std::ranges::count(table, separator); };
        // The more frequent of the two characters is taken for the separator, and a tie goes to
        // '|'.
        const char separator = frequency('|') >= frequency(';') ? '|' : ';';
        data.replaced[name] = random.chance(0.15) ? "" : spoiled_table(table, separator, random);
    }
}

} // namespace garrison
