#include "elements/obstacles/ObstacleKinds.hpp"

#include "elements/obstacles/ObstacleOf.hpp"

#include <cmath>
#include <utility>

namespace game {

namespace {

using Maker = std::shared_ptr<ObstacleControl> (*)();

template <std::size_t Row>
std::shared_ptr<ObstacleControl> makeRow() {
    return std::make_shared<ObstacleOf<Row>>();
}

template <std::size_t... Rows>
constexpr std::array<Maker, sizeof...(Rows)> makersOf(std::index_sequence<Rows...>) {
    return {&makeRow<Rows>...};
}

constexpr auto makers = makersOf(std::make_index_sequence<ObstacleKinds::table.size()>{});

} // namespace

std::size_t ObstacleKinds::rowDrawn(double drawn) {
    // Whole shares: the draw lands on a weight unit, and units run through the rows in order.
    const int unit = static_cast<int>(std::floor(drawn * totalWeight()));
    int end = 0;
    for (std::size_t row = 0; row < table.size(); ++row) {
        end += table[row].weight;
        if (unit < end) return row;
    }
    return table.size() - 1;
}

std::shared_ptr<ObstacleControl> ObstacleKinds::make(std::size_t row) { return makers[row](); }

} // namespace game
