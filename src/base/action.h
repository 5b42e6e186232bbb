#pragma once

// Actions are small structs grouped into one std::variant per feature; a store's action type is a variant of
// feature variants. liftAction wraps a feature action into the variant of the store that receives it.

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <variant>

namespace action_detail {

template <class V, class A>
struct Carries : std::is_same<V, A> {};

template <class... Ts, class A>
struct Carries<std::variant<Ts...>, A>
    : std::bool_constant<std::is_same_v<std::variant<Ts...>, A> || (Carries<Ts, A>::value || ...)> {};

template <class Root, class A>
constexpr std::size_t carrierIndex() {
    constexpr std::size_t count = std::variant_size_v<Root>;
    constexpr auto carries = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<bool, count>{Carries<std::variant_alternative_t<I, Root>, A>::value...};
    }(std::make_index_sequence<count>{});
    std::size_t found = count;
    std::size_t matches = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (carries[i]) {
            found = i;
            ++matches;
        }
    }
    return matches == 1 ? found : count;
}

} // namespace action_detail

template <class Root, class A>
constexpr bool carriesAction = action_detail::Carries<Root, std::decay_t<A>>::value;

template <class Root, class A>
Root liftAction(A&& action) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, Root>) {
        return std::forward<A>(action);
    } else {
        constexpr std::size_t index = action_detail::carrierIndex<Root, D>();
        static_assert(index < std::variant_size_v<Root>, "an action must belong to exactly one feature of the store");
        using Carrier = std::variant_alternative_t<index, Root>;
        return Root(std::in_place_index<index>, liftAction<Carrier>(std::forward<A>(action)));
    }
}

// Builds one visitor out of several lambdas, for the reducers' std::visit.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;
