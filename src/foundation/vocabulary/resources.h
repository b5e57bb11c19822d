/*
 * Defines the currencies, prices and supply resources, with spellings matched to the enumerators
 * by position.
 */
#pragma once

#include "foundation/vocabulary/spelling.h"

namespace garrison {

enum class Currency { coins, premium };
template <>
inline constexpr auto spellings<Currency> = spelled_up_to<Currency::premium>("coins", "premium");

struct Price {
    int amount = 0;
    Currency currency = Currency::coins;

    // Compares amount and currency, so 5 coins and 5 premium differ, and so do zero amounts in
    // different currencies.
    friend constexpr bool operator==(Price, Price) = default;
};

enum class SupplyResource { food, water, energy, oxygen };
template <>
inline constexpr auto spellings<SupplyResource> = spelled_up_to<SupplyResource::oxygen>("food", "water", "energy",
                                                                                        "oxygen");

} // namespace garrison
