#pragma once
// Small helpers of the SDK: dictionaries from pairs, merging, rounding and invariant float text.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/text/ordered_map.h"

namespace QuenloSDK::Module::Core {

struct SdkUtility {
    // Later pairs of the same key replace earlier ones; the first position is kept.
    template <class K, class V>
    static ::Engine::OrderedMap<K, V> ToDictionary(const std::vector<std::pair<K, V>>& pairs) {
        ::Engine::OrderedMap<K, V> out;
        for (const auto& [k, v] : pairs) out.Set(k, v);
        return out;
    }
    template <class K, class V, class Compare>
    static std::map<K, V, Compare> ToSortedDictionary(const std::vector<std::pair<K, V>>& pairs,
                                                      Compare comparer) {
        std::map<K, V, Compare> out(comparer);
        for (const auto& [k, v] : pairs) out.insert_or_assign(k, v);
        return out;
    }
    // Adds the entries of addition that destination lacks; replaces existing ones only when overwrite.
    template <class K, class V>
    static ::Engine::OrderedMap<K, V>& Add(::Engine::OrderedMap<K, V>& destination,
                                           const ::Engine::OrderedMap<K, V>& addition, bool overwrite) {
        for (const auto& [k, v] : addition) {
            if (!destination.ContainsKey(k) || overwrite) destination.Set(k, v);
        }
        return destination;
    }
    // Rounded to the given decimals, halves to even.
    static float RoundToDecimal(float value, int decimals);
    // Invariant text with the pattern "0." + decimals zeros ("0" for decimals < 1); rounded first when round.
    static std::string ToStringInvariant(float value, int decimals, bool round);
    // The text constants a constants class lists in its static Constants() (name, value), in order.
    template <class T>
    static std::vector<std::pair<std::string, std::string>> GetAllConstants() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& [name, value] : T::Constants()) out.emplace_back(name, value);
        return out;
    }
};

}  // namespace QuenloSDK::Module::Core
