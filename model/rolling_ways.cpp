#include "model/rolling_ways.h"

#include <algorithm>

namespace {

// The rows of the knapsack as they lie in memory: row k holds the sums from lowest[k] on and
// begins at start[k].
struct Rows {
  double* ways;
  const int* start;
  const int* lowest;
  const int* values_below;  // by i: the i lowest values added up
};

// Values come from the lowest, so after the first `drawn` cards k of them reach from the k
// lowest added up to the k highest of those: the band of row k while those are counted.
int reach_end(const Rows& rows, int drawn, int k) {
  return rows.values_below[drawn] - rows.values_below[drawn - k] + 1;
}

// Sums worked out together, as whole vectors held in registers: each row's new values are
// gathered a tile at a time from the rows that give to it, so every sum is stored once per
// value rather than once per copy taken. Short loops of one shifted row after another into the
// same row were bound by the wait for each sum's last store and by the guessed end of each loop.
constexpr int LANES = 4;
constexpr int VECTORS = 8;
constexpr int TILE = LANES * VECTORS;
// Loaded and stored at any sum, not only at whole vectors from the start of the table.
using Lanes =
    double __attribute__((vector_size(LANES * sizeof(double)), aligned(sizeof(double)), may_alias));

// One value's `copies` cards added to the rows up to `top`, in place from the longest row down:
// row k gathers from the shorter rows k - taken, which still hold the cards before this value.
// One more card of this value moves both ends of the sums the rows give to, or keeps them, so
// the rows giving to a tile are a run of `taken` that only moves on as the tiles do. A tile
// reaches up to TILE - 1 sums past a band: the gaps between the rows, which stay zero.
__attribute__((target_clones("arch=x86-64-v3", "default"))) void add_value(const Rows& rows,
                                                                           int add, int copies,
                                                                           int drawn, int top,
                                                                           const double* choose) {
  for (int k = top; k >= 1; --k) {
    double* into = rows.ways + rows.start[k] - rows.lowest[k];
    // Rows the earlier values do not reach give nothing: take at least k - drawn.
    const int least = std::max(1, k - drawn);
    const int most = std::min(copies, k);
    int first = least;
    int last = least - 1;
    const int end = reach_end(rows, drawn + copies, k);
    for (int sum = rows.lowest[k]; sum < end; sum += TILE) {
      while (last < most && rows.lowest[k - last - 1] + (last + 1) * add < sum + TILE) ++last;
      while (first <= last && reach_end(rows, drawn, k - first) + first * add <= sum) ++first;
      Lanes tile[VECTORS];
      for (int v = 0; v < VECTORS; ++v)
        tile[v] = *reinterpret_cast<const Lanes*>(into + sum + v * LANES);
      for (int taken = first; taken <= last; ++taken) {
        const double* from =
            rows.ways + rows.start[k - taken] - rows.lowest[k - taken] + sum - taken * add;
        const double factor = choose[taken];
        for (int v = 0; v < VECTORS; ++v)
          tile[v] += factor * *reinterpret_cast<const Lanes*>(from + v * LANES);
      }
      for (int v = 0; v < VECTORS; ++v) *reinterpret_cast<Lanes*>(into + sum + v * LANES) = tile[v];
    }
  }
}

// A row added with a weight, read from the sums of `by_sum`, or from their mirror image: the
// rows past the middle are never written out for this.
struct WeightedRow {
  const double* by_sum;  // backwards: the sums of the row that mirrors it
  int lowest;
  int end;
  double factor;
  bool backwards;
};

// The rows added into `into`, which holds the sums from `lowest` to `end`, a tile at a time and
// in the order of the rows, as one after the other would; sums past `end` are left alone. A
// row backwards reads its mirror from `mirror_sum` down. No fused multiply-add: the sums stay
// as the plain additions made them, whichever processor counts.
__attribute__((target_clones("avx2", "default"))) void add_weighted_rows(
    const std::vector<WeightedRow>& rows, int mirror_sum, int lowest, int end, double* into) {
  for (int sum = lowest; sum < end; sum += TILE) {
    double* to = into + sum - lowest;
    const int valid = std::min(TILE, end - sum);
    double spare[TILE] = {};
    double* held = valid == TILE ? to : spare;
    if (held == spare) std::copy(to, to + valid, spare);
    Lanes tile[VECTORS];
    for (int v = 0; v < VECTORS; ++v) tile[v] = *reinterpret_cast<const Lanes*>(held + v * LANES);
    for (const WeightedRow& row : rows) {
      if (row.end <= sum || row.lowest >= sum + TILE) continue;
      for (int v = 0; v < VECTORS; ++v) {
        const int at = sum + v * LANES;
        if (!row.backwards) {
          tile[v] += row.factor * *reinterpret_cast<const Lanes*>(row.by_sum + at);
          continue;
        }
        const Lanes mirrored =
            *reinterpret_cast<const Lanes*>(row.by_sum + mirror_sum - at - (LANES - 1));
        // Turned lane by lane, which the compilers make one permutation, where each has a
        // builtin of its own.
        Lanes turned{};
        for (int lane = 0; lane < LANES; ++lane) turned[lane] = mirrored[LANES - 1 - lane];
        tile[v] += row.factor * turned;
      }
    }
    for (int v = 0; v < VECTORS; ++v) *reinterpret_cast<Lanes*>(held + v * LANES) = tile[v];
    if (held == spare) std::copy(spare, spare + valid, to);
  }
}

// The rows' memory, kept from one count to the next on the same thread: a new table of a
// quarter of a megabyte for every change of the deck would be handed back to the system and
// faulted in again each time, which costs more than the count. A second table alive at the same
// time on the thread simply takes memory of its own.
std::vector<double>& spare_rows() {
  thread_local std::vector<double> spare;
  return spare;
}

// C(n, k) for every k.
std::vector<double> binomials(int n) {
  std::vector<double> row(static_cast<std::size_t>(n + 1), 1.0);
  for (int k = 1; k <= n; ++k)
    row[static_cast<std::size_t>(k)] = row[static_cast<std::size_t>(k - 1)] * (n - k + 1) / k;
  return row;
}

}  // namespace

RollingWays::RollingWays(const std::array<int, ADD_VALUES>& rolling, int most)
    : most_(std::max(most, 0)) {
  find_bands(rolling);
  // k cards and the other total - k cards make the same choices, so the rows past the middle
  // are those before it read backwards: only the rows up to the middle are counted, and only
  // they and the rows past every card start from zero (the mirrored rows are written whole).
  const int counted = std::min(most_, total_ / 2);
  ways_ = std::move(spare_rows());
  if (ways_.size() < static_cast<std::size_t>(start_.back()))
    ways_.resize(static_cast<std::size_t>(start_.back()));
  std::fill(ways_.begin(), ways_.begin() + start_[static_cast<std::size_t>(counted + 1)], 0.0);
  const int past_every_card = std::min(most_, total_) + 1;
  std::fill(ways_.begin() + start_[static_cast<std::size_t>(past_every_card)],
            ways_.begin() + start_.back(), 0.0);
  ways_[static_cast<std::size_t>(start_[0])] = 1;
  const Rows rows{ways_.data(), start_.data(), lowest_.data(), values_below_.data()};
  int drawn = 0;
  for (int slot = 0; slot < ADD_VALUES; ++slot) {
    const int copies = rolling[static_cast<std::size_t>(slot)];
    if (copies <= 0) continue;
    add_value(rows, slot + LOWEST_ADD, copies, drawn, std::min(drawn + copies, counted),
              binomials(copies).data());
    drawn += copies;
  }
  counted_ = counted;
  mirrored_.assign(static_cast<std::size_t>(most_ + 1), false);
}

RollingWays::~RollingWays() {
  if (ways_.capacity() > spare_rows().capacity()) spare_rows() = std::move(ways_);
}

bool RollingWays::is_mirrored(int k) const {
  return k > counted_ && k <= total_;
}

void RollingWays::mirror_row(int k) const {
  if (!is_mirrored(k) || mirrored_[static_cast<std::size_t>(k)]) return;
  const double* from = row(total_ - k);
  const int length = end_sum(k) - lowest_sum(k);
  std::reverse_copy(from, from + length, ways_.data() + start_[static_cast<std::size_t>(k)]);
  mirrored_[static_cast<std::size_t>(k)] = true;
}

void RollingWays::find_bands(const std::array<int, ADD_VALUES>& rolling) {
  values_below_.assign(1, 0);
  for (int slot = 0; slot < ADD_VALUES; ++slot) {
    for (int copy = 0; copy < rolling[static_cast<std::size_t>(slot)]; ++copy)
      values_below_.push_back(values_below_.back() + slot + LOWEST_ADD);
  }
  total_ = static_cast<int>(values_below_.size()) - 1;
  // Past every card a row's band is that of every card.
  lowest_.assign(1, 0);
  end_.assign(1, 1);
  for (int k = 1; k <= most_; ++k) {
    const int taken = std::min(k, total_);
    lowest_.push_back(values_below_[static_cast<std::size_t>(taken)]);
    end_.push_back(values_below_.back() - values_below_[static_cast<std::size_t>(total_ - taken)] +
                   1);
  }
  // Zeros between the rows and around them, for the tiles that reach past a band.
  start_.assign(1, TILE - 1);
  for (int k = 0; k <= most_; ++k)
    start_.push_back(start_.back() + end_sum(k) - lowest_sum(k) + TILE - 1);
}

int RollingWays::lowest_of_all() const {
  return *std::min_element(lowest_.begin(), lowest_.end());
}

int RollingWays::end_of_all() const {
  return *std::max_element(end_.begin(), end_.end());
}

void RollingWays::add_rows(int first_k, int last_k, const double* factors, double* into) const {
  std::vector<WeightedRow> rows;
  int lowest = end_of_all();
  int end = lowest_of_all();
  // Past every card a row chooses nothing.
  for (int k = first_k; k <= std::min(last_k, total_); ++k) {
    const bool backwards = is_mirrored(k);
    const int counted_k = backwards ? total_ - k : k;
    rows.push_back(
        {ways_.data() + start_[static_cast<std::size_t>(counted_k)] - lowest_sum(counted_k),
         lowest_sum(k), end_sum(k), factors[k - first_k], backwards});
    lowest = std::min(lowest, lowest_sum(k));
    end = std::max(end, end_sum(k));
  }
  if (lowest >= end) return;
  add_weighted_rows(rows, values_below_.back(), lowest, end, into + lowest - lowest_of_all());
}

double RollingWays::ways(int k, int sum) const {
  if (k < 0 || k > most_ || sum < lowest_sum(k) || sum >= end_sum(k)) return 0;
  if (is_mirrored(k)) return ways_[at(total_ - k, values_below_.back() - sum)];
  return ways_[at(k, sum)];
}

const double* RollingWays::row(int k) const {
  mirror_row(k);
  return ways_.data() + start_[static_cast<std::size_t>(k)];
}
