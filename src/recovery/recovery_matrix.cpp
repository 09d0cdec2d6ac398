#include "recovery/recovery_matrix.h"

#include <bit>
#include <utility>

#include "recovery/galois16.h"
#include "recovery/gf16_region.h"

namespace quarvel::recovery {
namespace {

using Row = std::vector<uint16_t>;
using gf16::Divide;
using gf16::Multiply;

Row RowFor(const std::vector<uint16_t>& constants, uint32_t exponent) {
    Row row;
    for (uint16_t constant : constants) row.push_back(MatrixEntry(constant, exponent));
    return row;
}

// row -= factor * other (subtraction is addition in GF(2^16)), by the region multiply the
// rebuild uses: a row's entries lie in memory as the little-endian words it takes. The solve is
// cubic in the missing slices, and this is its inner loop.
static_assert(std::endian::native == std::endian::little);
void AddScaled(Row& row, const Row& other, uint16_t factor) {
    if (factor == 0) return;
    gf16::MultiplyAdd(gf16::PrepareFactor(factor), reinterpret_cast<const uint8_t*>(other.data()),
                      reinterpret_cast<uint8_t*>(row.data()), row.size() * sizeof(uint16_t));
}

// Rows already taken, each normalised to 1 at its own pivot column.
struct Echelon {
    std::vector<std::pair<size_t, Row>> rows;

    // Takes row when it is independent of those taken.
    bool take(Row row) {
        for (const auto& [pivot, taken] : rows) AddScaled(row, taken, row[pivot]);
        size_t pivot = 0;
        while (pivot < row.size() && row[pivot] == 0) ++pivot;
        if (pivot == row.size()) return false;
        const uint16_t scale = row[pivot];
        for (uint16_t& value : row) value = Divide(value, scale);
        rows.emplace_back(pivot, std::move(row));
        return true;
    }
};

// Gauss-Jordan with a search for a non-zero pivot in each column; the rows are independent.
std::vector<Row> Invert(std::vector<Row> matrix) {
    const size_t n = matrix.size();
    std::vector<Row> inverse(n, Row(n, 0));
    for (size_t k = 0; k < n; ++k) inverse[k][k] = 1;
    for (size_t column = 0; column < n; ++column) {
        size_t pivot = column;
        while (matrix[pivot][column] == 0) ++pivot;
        std::swap(matrix[pivot], matrix[column]);
        std::swap(inverse[pivot], inverse[column]);
        const uint16_t scale = matrix[column][column];
        for (size_t k = 0; k < n; ++k) {
            matrix[column][k] = Divide(matrix[column][k], scale);
            inverse[column][k] = Divide(inverse[column][k], scale);
        }
        for (size_t row = 0; row < n; ++row) {
            if (row == column) continue;
            const uint16_t factor = matrix[row][column];
            AddScaled(matrix[row], matrix[column], factor);
            AddScaled(inverse[row], inverse[column], factor);
        }
    }
    return inverse;
}

}  // namespace

uint16_t MatrixEntry(uint16_t inputConstant, uint32_t exponent) { return gf16::Power(inputConstant, exponent); }

uint16_t MatrixEntryOfSlice(uint32_t inputSlice, uint32_t exponent) {
    return MatrixEntry(gf16::InputConstant(inputSlice), exponent);
}

std::vector<uint16_t> RecoverySolution::weightsAtHand(uint16_t inputConstant, size_t from, size_t to) const {
    std::vector<uint16_t> entries;
    for (uint32_t exponent : exponents) entries.push_back(MatrixEntry(inputConstant, exponent));
    std::vector<uint16_t> weights;
    for (size_t j = from; j < to; ++j) {
        uint16_t weight = 0;
        for (size_t r = 0; r < entries.size(); ++r) weight ^= Multiply(inverse[j][r], entries[r]);
        weights.push_back(weight);
    }
    return weights;
}

std::optional<RecoverySolution> SolveForMissing(const std::vector<uint16_t>& missingConstants,
                                                const std::vector<uint32_t>& availableExponents) {
    RecoverySolution solution;
    Echelon echelon;
    std::vector<Row> matrix;
    for (uint32_t exponent : availableExponents) {
        if (solution.exponents.size() == missingConstants.size()) break;
        Row row = RowFor(missingConstants, exponent);
        if (!echelon.take(row)) continue;
        solution.exponents.push_back(exponent);
        matrix.push_back(std::move(row));
    }
    if (solution.exponents.size() < missingConstants.size()) return std::nullopt;
    // inverse[j][r]: matrix[r][j] is the weight of missing slice j in recovery slice r.
    solution.inverse = Invert(std::move(matrix));
    return solution;
}

}  // namespace quarvel::recovery
