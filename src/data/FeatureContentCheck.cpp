/*
 * Checks the spin and shop rows and returns the first problem as text. The maps iterate in key
 * order, so among bad rows the one with the lowest key is reported.
 */
#include "data/FeatureContentCheck.h"

#include "data/refs/RefShop.h"
#include "data/refs/RefSpin.h"

namespace Kiln {

namespace {
std::string Row(const char* table, int key) {
    return std::string("table ") + table + ", row " + std::to_string(key) + ": ";
}
}  // namespace

std::string CheckSpinContent(const std::map<int, std::shared_ptr<RefSpin>>& rows, int segments) {
    if (static_cast<int>(rows.size()) != segments)
        return "table refdata/spin has " + std::to_string(rows.size()) + " rows for a wheel of " +
               std::to_string(segments) + " segments";
    // Wider than int, so large weights cannot overflow the sum. Single weights may be 0 as long as
    // one is positive: 0, 0, 5 passes.
    long long total = 0;
    for (const auto& [index, row] : rows) {
        if (row->Probability < 0) return Row("refdata/spin", index) + "Probability is negative";
        if (row->Value < 0) return Row("refdata/spin", index) + "Value is negative";
        total += row->Probability;
    }
    return total > 0 ? std::string() : "table refdata/spin: no row has a positive Probability";
}

std::string CheckShopContent(const std::map<int, std::shared_ptr<RefShop>>& rows) {
    for (const auto& [id, row] : rows) {
        if (row->Param < 0) return Row("refdata/shop", id) + "Param (the price) is negative";
        // The -1 exception holds for Boost alone; any other item type with -1 fails the test
        // below.
        const bool standardBoost = row->ItemType == ItemType::Boost && row->Value == -1;
        if (row->Value < 1 && !standardBoost) return Row("refdata/shop", id) + "Value must be 1 or more";
    }
    return {};
}

}  // namespace Kiln
